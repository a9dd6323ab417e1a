/*
 * Turns typed text into one HTTP request and its answer into place suggestions. The constructor
 * checks the base address once and keeps the verdict; each search then opens its own session on
 * the shared transport, so concurrent searches do not share requests.
 */
#include "places/address_geocoder.hpp"

#include "net/url_policy.hpp"
#include "places/address_suggestions.hpp"

#include <memory>
#include <utility>

namespace daruvel {

std::optional<std::string> addressSearchUrl(std::string_view baseUrl, std::string_view text)
{
    const auto query = percentEncoded(text);
    if (!query) return std::nullopt;
    while (baseUrl.ends_with('/')) baseUrl.remove_suffix(1);
    return std::string(baseUrl) + "/search/?q=" + *query + "&limit=5&autocomplete=1";
}

// The deadline serves as timeout too, because the transport never gives up before its timeout: the
// default 20 s would override a deadline of 5 s. configuration_ is declared first in the class, so
// the other members can read it here.
AddressGeocoder::AddressGeocoder(GeocoderConfiguration configuration)
    : configuration_(std::move(configuration)),
      usable_(!urlRefusal(configuration_.baseUrl)),
      transport_(std::make_unique<CurlTransport>(TransportOptions{
          .timeout = configuration_.deadline,
          .deadline = configuration_.deadline,
          .userAgent = TransportOptions::defaultUserAgent(),
      }))
{
}

std::vector<PlaceSuggestion> AddressGeocoder::suggestions(std::string_view text,
                                                          std::stop_token stop) const
{
    if (!usable_ || text.find_first_not_of(" \t\n") == std::string_view::npos) return {};
    auto url = addressSearchUrl(configuration_.baseUrl, text);
    if (!url) return {};

    const auto session = transport_->openSession();
    // If the stop came earlier, the callback runs right here and the next wait returns at once.
    // Declared after the session, it is destroyed first, so it cannot wake a session that is gone.
    const std::stop_callback wake(stop, [&session] { session->wake(); });
    session->start(std::move(*url));
    // Nothing comes back once woken by the stop: the session drops the request as it ends.
    const auto finished = session->wait(std::nullopt);
    if (!finished || stop.stop_requested()) return {};
    const auto* response = std::get_if<HttpResponse>(&finished->outcome);
    if (!response || response->status != 200) return {};
    return decodeAddressSuggestions(response->body);
}

}  // namespace daruvel
