/*
 * Asks an Overpass server for the fuel stations of a box. The endpoint is chosen by precedence,
 * the query is built from the box and added to the URL, and one request is sent over the shared
 * transport. Cancellation, transport failure and a refusing status each become a French message; a
 * successful body goes to the answer reader, which can still fail it.
 */
#include "names/overpass_client.hpp"

#include "names/overpass_answer.hpp"
#include "net/failure_text.hpp"
#include "net/single_request.hpp"
#include "net/url_policy.hpp"

#include <array>
#include <charconv>

namespace daruvel {

namespace {

// to_chars ignores the locale, so the decimal mark stays a point and cannot be confused with the
// commas between bounds. 47.2 gives "47.20000"; five decimals are about a metre of latitude.
std::string decimal(double value)
{
    std::array<char, 32> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                   std::chars_format::fixed, 5)
                         .ptr;
    return std::string(buffer.data(), end);
}

}  // namespace

std::string overpassEndpoint(const std::optional<std::string>& fromEnvironment,
                             const std::optional<std::string>& demo,
                             const std::optional<std::string>& saved)
{
    // The first one present wins: the environment, then the demo, then the saved setting, with the
    // public server last.
    if (fromEnvironment) return *fromEnvironment;
    if (demo) return *demo;
    return saved.value_or(std::string(publicOverpassUrl));
}

std::string overpassRequestUrl(std::string_view endpoint, const GeoBox& area)
{
    // Overpass takes a box as south, west, north, east; another order would describe a different
    // area.
    const std::string query = "[out:json][timeout:25];nwr[\"amenity\"=\"fuel\"](" +
                              decimal(area.south) + "," + decimal(area.west) + "," +
                              decimal(area.north) + "," + decimal(area.east) +
                              ");out center tags;";
    std::string url(endpoint);
    // An endpoint that already has a query string gets "&", so its own parameters are kept.
    url += url.find('?') == std::string::npos ? '?' : '&';
    return url + "data=" + percentEncoded(query).value_or(std::string());
}

OverpassClient::OverpassClient(std::string endpoint, std::shared_ptr<Transport> transport)
    : endpoint_(std::move(endpoint)), transport_(std::move(transport))
{
}

Expected<std::vector<OsmFuelStation>, std::string> OverpassClient::fuelStations(
    const GeoBox& area, std::stop_token stop) const
{
    const auto outcome =
        requestOnce(*transport_, overpassRequestUrl(endpoint_, area), std::move(stop));
    // An absent outcome means the request was stopped, which is separate from a transport failure.
    if (!outcome) return std::string("annulé");
    if (const auto* failure = std::get_if<TransportFailure>(&*outcome))
        return failureReason(*failure, "service des noms de stations");
    const auto& response = std::get<HttpResponse>(*outcome);
    // 429 and 504 are how Overpass says it is at capacity.
    if (response.status / 100 != 2)
        return "le service des noms de stations a refusé la requête (" +
               std::to_string(response.status) + ")";
    return readOverpassAnswer(response.body);
}

}  // namespace daruvel
