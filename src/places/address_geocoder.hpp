#pragma once

#include "net/curl_transport.hpp"
#include "places/place_suggestion.hpp"

#include <chrono>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

namespace daruvel {

inline constexpr std::string_view addressBaseUrl = "https://api-adresse.data.gouv.fr";

struct GeocoderConfiguration {
    // Kept to the URL policy (see urlRefusal); any other base makes every search empty.
    std::string baseUrl{addressBaseUrl};
    // Short, for the whole request: the answer is only worth having while the user is still
    // typing.
    std::chrono::milliseconds deadline{std::chrono::seconds(5)};

    friend bool operator==(const GeocoderConfiguration&, const GeocoderConfiguration&) = default;
};

// The autocomplete search of `text` (URL-encoded) at `baseUrl`, five answers at most;
// nothing when the text cannot be encoded.
std::optional<std::string> addressSearchUrl(std::string_view baseUrl, std::string_view text);

// The online source of place suggestions: the national address base's autocomplete search,
// over the programs' one HTTP layer (its TLS, redirect, proxy and size rules). Every failure (no
// network, a refused base URL, a server error, an unreadable or oversized answer, a stop
// request) gives an empty list: the offline index still answers.
class AddressGeocoder {
public:
    explicit AddressGeocoder(GeocoderConfiguration configuration = {});

    // Blocks for at most the deadline; a stop request ends it at once. Safe to call from
    // several threads at a time.
    std::vector<PlaceSuggestion> suggestions(std::string_view text, std::stop_token stop) const;

private:
    GeocoderConfiguration configuration_;
    bool usable_;
    std::unique_ptr<CurlTransport> transport_;
};

}  // namespace daruvel
