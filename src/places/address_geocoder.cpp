#include "places/address_geocoder.hpp"

#include "feed/feed_configuration.hpp"
#include "places/address_suggestions.hpp"

#include <memory>
#include <utility>

namespace daruvel {

namespace {

struct CurlStringDeleter {
    void operator()(char* text) const { curl_free(text); }
};

std::size_t appendBody(char* data, std::size_t size, std::size_t count, void* body)
{
    static_cast<std::string*>(body)->append(data, size * count);
    return size * count;
}

// The bound on each wait, should a wake-up be missed.
constexpr int pollMilliseconds = 1000;

}  // namespace

std::optional<std::string> addressSearchUrl(std::string_view baseUrl, std::string_view text)
{
    const std::unique_ptr<char, CurlStringDeleter> query(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())));
    if (!query) return std::nullopt;
    while (baseUrl.ends_with('/')) baseUrl.remove_suffix(1);
    return std::string(baseUrl) + "/search/?q=" + query.get() + "&limit=5&autocomplete=1";
}

AddressGeocoder::AddressGeocoder(GeocoderConfiguration configuration)
    : configuration_(std::move(configuration)),
      // The feed's rule for its own server: TLS, or clear text that never leaves the machine.
      usable_(!validate(FeedConfiguration{.baseUrl = configuration_.baseUrl}))
{
}

std::vector<PlaceSuggestion> AddressGeocoder::suggestions(std::string_view text,
                                                          std::stop_token stop) const
{
    if (!usable_ || text.find_first_not_of(" \t\n") == std::string_view::npos) return {};
    const auto url = addressSearchUrl(configuration_.baseUrl, text);
    CurlMulti multi(curl_multi_init());
    CurlEasy easy(curl_easy_init());
    if (!url || !multi || !easy) return {};

    std::string body;
    CURL* handle = easy.get();
    curl_easy_setopt(handle, CURLOPT_URL, url->c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_USERAGENT, FeedConfiguration::defaultUserAgent().c_str());
    curl_easy_setopt(handle, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(configuration_.timeout.count()));
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, appendBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &body);
    if (curl_multi_add_handle(multi.get(), handle) != CURLM_OK) return {};

    CURLcode result = CURLE_AGAIN;
    {
        const std::stop_callback wake(stop, [&multi] { curl_multi_wakeup(multi.get()); });
        int running = 1;
        while (running > 0 && !stop.stop_requested()) {
            if (curl_multi_perform(multi.get(), &running) != CURLM_OK) break;
            if (running > 0) curl_multi_poll(multi.get(), nullptr, 0, pollMilliseconds, nullptr);
        }
        int queued = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi.get(), &queued)) {
            if (message->msg == CURLMSG_DONE) result = message->data.result;
        }
    }
    curl_multi_remove_handle(multi.get(), handle);

    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    if (stop.stop_requested() || result != CURLE_OK || status != 200) return {};
    return decodeAddressSuggestions(body);
}

}  // namespace daruvel
