#pragma once

#include "model/expected.hpp"
#include "net/curl_transport.hpp"
#include "places/place_suggestion.hpp"

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

namespace daruvel {

// The Géoplateforme's geocoding service; requests go to its /search.
inline constexpr std::string_view geocoderBaseUrl = "https://data.geopf.fr/geocodage";
// Names the geocoder's base for a run, over the saved one and the demo's stand-in.
inline constexpr char geocoderUrlVariable[] = "DARUVEL_GEOCODER_URL";

// The base a program asks: the variable's, else the demo's stand-in, else the saved one, else
// the Géoplateforme.
std::string chosenGeocoderUrl(const std::optional<std::string>& variable,
                              const std::optional<std::string>& demo,
                              const std::optional<std::string>& saved);

// Why an address search has no answer, as the user is told.
enum class AddressSearchFailure {
    unreachable,  // no network, refused, reset, or a base URL the policy refuses
    timedOut,     // no whole answer within the deadline
    saturated,    // the service still said 429 after one pause and a second try
    badAnswer,    // another status, an oversized body, or not a GeoCodeJSON collection
};

// "service d'adresses saturé, réessayez" and the like.
std::string_view addressSearchFailureText(AddressSearchFailure failure);

// The suggestions found, or why there are none to show (an empty list is an answer: nothing
// matched).
using AddressSearchResult = Expected<std::vector<PlaceSuggestion>, AddressSearchFailure>;

struct GeocoderConfiguration {
    // Kept to the URL policy (see urlRefusal).
    std::string baseUrl{geocoderBaseUrl};
    // Short, for each request: the answer is only worth having while the user is still typing.
    std::chrono::milliseconds deadline{std::chrono::seconds(5)};
    // The service allows 50 requests a second per client: past it, a 429 asks to wait before
    // the one retry.
    std::chrono::milliseconds saturationPause{std::chrono::seconds(1)};
    std::size_t limit = 5;

    friend bool operator==(const GeocoderConfiguration&, const GeocoderConfiguration&) = default;
};

// The autocomplete search of `text` (URL-encoded) in the addresses at `baseUrl`, `limit`
// answers at most; nothing when the text cannot be encoded.
std::optional<std::string> addressSearchUrl(std::string_view baseUrl, std::string_view text,
                                            std::size_t limit);

// The online source of place suggestions: the Géoplateforme's address search (GeoCodeJSON),
// over the programs' one HTTP layer (its TLS, redirect, proxy and size rules).
class AddressGeocoder {
public:
    explicit AddressGeocoder(GeocoderConfiguration configuration = {});

    // Blocks for at most two deadlines and the pause; a stop request ends it at once with an
    // empty list, as does blank text. Safe to call from several threads at a time.
    AddressSearchResult search(std::string_view text, std::stop_token stop) const;

private:
    GeocoderConfiguration configuration_;
    bool usable_;
    std::unique_ptr<CurlTransport> transport_;
};

}  // namespace daruvel
