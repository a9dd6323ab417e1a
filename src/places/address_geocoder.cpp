/*
 * Asks an online address service for suggestions and turns each way a request can fail into one of
 * four reasons, each with a French text. A search checks the text and the base URL, builds the
 * request, runs it in a transport session of its own and hands the body of a 200 answer to the
 * decoder. Only a 429 leads to a second try, after a pause. A stop request gives an empty list,
 * not a failure.
 */
#include "places/address_geocoder.hpp"

#include "net/url_policy.hpp"
#include "places/address_suggestions.hpp"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <utility>

namespace daruvel {

namespace {

constexpr long tooManyRequests = 429;

AddressSearchFailure failureOf(TransportFailure failure)
{
    switch (failure) {
        case TransportFailure::timedOut:
            return AddressSearchFailure::timedOut;
        case TransportFailure::other:  // an oversized answer among others
            return AddressSearchFailure::badAnswer;
        case TransportFailure::cannotConnect:
        case TransportFailure::tls:
        case TransportFailure::connectionLost:
        case TransportFailure::redirectRefused:
            break;
    }
    return AddressSearchFailure::unreachable;
}

// False when the stop came first.
bool pause(std::chrono::milliseconds duration, const std::stop_token& stop)
{
    std::mutex mutex;
    std::condition_variable_any woken;
    std::unique_lock lock(mutex);
    // Nothing notifies the condition and the predicate stays false, so the wait ends when the time
    // runs out or the stop comes. wait_for returns false in both cases, hence the separate look at
    // the token.
    return !woken.wait_for(lock, stop, duration, [] { return false; }) && !stop.stop_requested();
}

}  // namespace

std::string chosenGeocoderUrl(const std::optional<std::string>& variable,
                              const std::optional<std::string>& demo,
                              const std::optional<std::string>& saved)
{
    // Presence alone decides: a variable that is set wins whatever it holds.
    if (variable) return *variable;
    if (demo) return *demo;
    return saved.value_or(std::string(geocoderBaseUrl));
}

std::string_view addressSearchFailureText(AddressSearchFailure failure)
{
    switch (failure) {
        case AddressSearchFailure::unreachable:
            return "service d'adresses injoignable, réessayez";
        case AddressSearchFailure::timedOut:
            return "service d'adresses trop lent, réessayez";
        case AddressSearchFailure::saturated:
            return "service d'adresses saturé, réessayez";
        case AddressSearchFailure::badAnswer:
            break;
    }
    return "réponse illisible du service d'adresses";
}

std::optional<std::string> addressSearchUrl(std::string_view baseUrl, std::string_view text,
                                            std::size_t limit)
{
    const auto query = percentEncoded(text);
    if (!query) return std::nullopt;
    while (baseUrl.ends_with('/')) baseUrl.remove_suffix(1);
    return std::string(baseUrl) + "/search?q=" + *query + "&limit=" + std::to_string(limit) +
           "&autocomplete=1&index=address";
}

// The base URL is judged once, here. usable_ reads configuration_, which must therefore stay
// declared before it in the class.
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

AddressSearchResult AddressGeocoder::search(std::string_view text, std::stop_token stop) const
{
    // Tested before usable_, so blank text gives an empty list even when the base URL is refused.
    if (text.find_first_not_of(" \t\n") == std::string_view::npos) return std::vector<PlaceSuggestion>{};
    if (!usable_) return AddressSearchFailure::unreachable;
    const auto url = addressSearchUrl(configuration_.baseUrl, text, configuration_.limit);
    if (!url) return AddressSearchFailure::badAnswer;

    // attempt is 0, then 1: a first 429 pauses and goes round again, a second one returns
    // saturated, so two requests at most are sent.
    for (int attempt = 0;; ++attempt) {
        const auto session = transport_->openSession();
        // Declared after the session so that it is destroyed first: its destructor waits for a
        // callback running on another thread, which still uses the session. If the stop was
        // already requested, the callback runs right here, before start.
        const std::stop_callback wake(stop, [&session] { session->wake(); });
        session->start(*url);
        // Nothing comes back once woken by the stop: the session drops the request as it ends.
        const auto finished = session->wait(std::nullopt);
        // Looked at before the result, so that a wait cut short by the stop is not reported as a
        // timeout.
        if (stop.stop_requested()) return std::vector<PlaceSuggestion>{};
        if (!finished) return AddressSearchFailure::timedOut;
        if (const auto* failure = std::get_if<TransportFailure>(&finished->outcome))
            return failureOf(*failure);
        const auto& response = std::get<HttpResponse>(finished->outcome);
        if (response.status == tooManyRequests) {
            if (attempt > 0) return AddressSearchFailure::saturated;
            if (!pause(configuration_.saturationPause, stop)) return std::vector<PlaceSuggestion>{};
            continue;
        }
        if (response.status != 200) return AddressSearchFailure::badAnswer;
        auto suggestions = decodeAddressSuggestions(response.body);
        if (!suggestions) return AddressSearchFailure::badAnswer;
        return std::move(*suggestions);
    }
}

}  // namespace daruvel
