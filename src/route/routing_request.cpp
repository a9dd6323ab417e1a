/*
 * Writes the request and reads the answer for two routing protocols. The base URL decides the form
 * of the request, while the answer is told apart by its own content: a textual "code" marks OSRM.
 * Both forms end in the same route decoding, which receives the factors to kilometres and seconds,
 * and failures come back as French text.
 */
#include "route/routing_request.hpp"

#include "net/failure_text.hpp"
#include "route/route_plausibility.hpp"

#include <simdjson.h>

#include <array>
#include <charconv>
#include <cmath>

namespace daruvel {

namespace {

using simdjson::dom::array;
using simdjson::dom::element;
using simdjson::dom::object;

const std::string unreadable = "réponse illisible du " + std::string(routingService);
const std::string noRoute = "aucune route entre ces deux points";

std::string decimal(double value)
{
    // to_chars ignores the locale, so the decimal mark stays a point and cannot be confused with
    // the comma between coordinates. Six decimals are about 0.1 m of latitude.
    std::array<char, 32> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                   std::chars_format::fixed, 6)
                         .ptr;
    return std::string(buffer.data(), end);
}

std::string lonLat(Coordinate point)
{
    // Longitude goes first, the reverse of Coordinate's order: latitude 48.85 and longitude 2.35
    // give "2.350000,48.850000".
    return decimal(point.longitude) + "," + decimal(point.latitude);
}

// The units the Géoplateforme may answer in, as kilometres and seconds.
std::optional<double> kilometresPer(std::string_view unit)
{
    if (unit == "kilometer") return 1.0;
    if (unit == "meter") return 0.001;
    return std::nullopt;
}

std::optional<double> secondsPer(std::string_view unit)
{
    if (unit == "second") return 1.0;
    if (unit == "minute") return 60.0;
    if (unit == "hour") return 3600.0;
    return std::nullopt;
}

std::optional<std::string_view> textAt(const object& parent, std::string_view key)
{
    std::string_view text;
    // A missing key and a value that is not a string both count as absent.
    if (parent[key].get(text) != simdjson::SUCCESS) return std::nullopt;
    return text;
}

// The line, distance and duration of one route object, in the given units.
Expected<Route, std::string> routeOf(const object& route, double kmPerUnit, double secondsPerUnit)
{
    array coordinates;
    double distance = 0;
    double duration = 0;
    if (route["geometry"]["coordinates"].get(coordinates) != simdjson::SUCCESS ||
        route["distance"].get(distance) != simdjson::SUCCESS ||
        route["duration"].get(duration) != simdjson::SUCCESS)
        return unreadable;
    Route result;
    for (const element point : coordinates) {
        array pair;
        double lon = 0;
        double lat = 0;
        // Longitude comes first here as well; values after the second, such as an elevation, are
        // ignored.
        if (point.get(pair) != simdjson::SUCCESS || pair.size() < 2 ||
            pair.at(0).get(lon) != simdjson::SUCCESS || pair.at(1).get(lat) != simdjson::SUCCESS)
            return unreadable;
        if (std::abs(lat) > 90 || std::abs(lon) > 180) return unreadable;
        result.line.push_back({lat, lon});
    }
    // A Route promises at least two points, and the length check below needs a line that is not
    // empty.
    if (result.line.size() < 2) return unreadable;
    result.lengthKm = distance * kmPerUnit;
    const double seconds = duration * secondsPerUnit;
    // Checked before rounding, so lround only sees a positive duration bounded by the longest road
    // at the slowest speed.
    if (auto why = implausibleRoad(result.line, result.lengthKm, seconds)) return std::move(*why);
    result.duration = std::chrono::seconds(std::lround(seconds));
    return result;
}

// Why the service found no route, whatever the status it came with: OSRM's code other than
// "Ok" (sent with a 400), or the Géoplateforme's {"error": {"message": " No path found "}}
// (with a 404).
std::optional<std::string> noRouteReason(const object& answer)
{
    if (const auto code = textAt(answer, "code")) {
        if (*code == "Ok") return std::nullopt;
        if (*code == "NoRoute") return noRoute;
        // Other codes stay visible to the user, as in "aucune route entre ces deux points
        // (NoSegment)".
        return noRoute + " (" + std::string(*code) + ")";
    }
    std::string_view message;
    if (answer["error"]["message"].get(message) != simdjson::SUCCESS) return std::nullopt;
    const auto first = message.find_first_not_of(' ');
    const auto last = message.find_last_not_of(' ');
    if (first == std::string_view::npos) return std::nullopt;
    // " No path found " has its first letter at 1 and its last at 13, so 13 characters are
    // compared. Other messages give no reason here and leave the verdict to the status.
    if (message.substr(first, last - first + 1) != "No path found") return std::nullopt;
    return noRoute;
}

}  // namespace

RoutingProtocol routingProtocol(std::string_view baseUrl)
{
    const auto query = baseUrl.find('?');
    // Only the part before the query is searched, so a parameter containing the same text does not
    // select OSRM. Without a '?', the whole URL is searched.
    return baseUrl.substr(0, query).find("/route/v1/") != std::string_view::npos
               ? RoutingProtocol::osrm
               : RoutingProtocol::geoplateforme;
}

std::string routeRequestUrl(std::string_view baseUrl, Coordinate from, Coordinate to)
{
    std::string url(baseUrl);
    if (routingProtocol(baseUrl) == RoutingProtocol::osrm) {
        while (url.ends_with('/')) url.pop_back();
        return url + "/" + lonLat(from) + ";" + lonLat(to) +
               "?overview=full&geometries=geojson&steps=false";
    }
    // A base URL that already has parameters keeps them, and the new ones follow.
    url += url.find('?') == std::string::npos ? '?' : '&';
    return url + "resource=bdtopo-osrm&profile=car&optimization=fastest&start=" + lonLat(from) +
           "&end=" + lonLat(to) +
           "&geometryFormat=geojson&getSteps=false&getBbox=false&distanceUnit=kilometer"
           "&timeUnit=second";
}

Expected<Route, std::string> decodeRouteAnswer(long status, std::string_view body)
{
    const auto failed = [status] { return statusReason(status, routingService); };
    const bool ok = status / 100 == 2;
    // The parsed elements point into the parser's memory, so it must outlive them; routeOf copies
    // what it keeps into the Route.
    simdjson::dom::parser parser;
    object answer;
    if (parser.parse(body.data(), body.size()).get(answer) != simdjson::SUCCESS)
        return ok ? unreadable : failed();
    // Comes before the status check: a 400 with the code "NoRoute" would otherwise be reported as
    // a mere status failure.
    if (auto reason = noRouteReason(answer)) return std::move(*reason);
    if (!ok) return failed();

    // Only "Ok" is left among the codes at this point. OSRM gives metres and seconds, so a
    // distance of 12500 becomes 12.5 km.
    if (textAt(answer, "code")) {
        array routes;
        object first;
        if (answer["routes"].get(routes) != simdjson::SUCCESS || routes.size() == 0 ||
            routes.at(0).get(first) != simdjson::SUCCESS)
            return noRoute;
        return routeOf(first, 0.001, 1);
    }
    // An absent unit is taken to be the one the request asked for; an unknown one makes the answer
    // unreadable, since its numbers could not be scaled.
    const auto km = kilometresPer(textAt(answer, "distanceUnit").value_or("kilometer"));
    const auto seconds = secondsPer(textAt(answer, "timeUnit").value_or("second"));
    if (!km || !seconds) return unreadable;
    return routeOf(answer, *km, *seconds);
}

}  // namespace daruvel
