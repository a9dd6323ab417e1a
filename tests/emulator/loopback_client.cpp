/*
 * Makes one blocking GET through libcurl and gathers the outcome in a reply. Transport errors are
 * returned as a code, not thrown, so tests can assert on a broken connection.
 */
#include "loopback_client.hpp"

#include <memory>

namespace daruvel::test {
namespace {

// libcurl may call this several times per body. Returning a number other than the bytes given
// would abort the transfer.
std::size_t append(char* data, std::size_t size, std::size_t count, void* body)
{
    static_cast<std::string*>(body)->append(data, size * count);
    return size * count;
}

}  // namespace

Reply get(const std::string& url, const std::vector<std::pair<std::string, std::string>>& query,
          std::chrono::milliseconds timeout)
{
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(),
                                                                   &curl_easy_cleanup);
    std::string target = url;
    char separator = '?';
    for (const auto& [name, value] : query) {
        // Only values are escaped; names go in as they are. The buffer belongs to libcurl and
        // needs curl_free.
        char* escaped = curl_easy_escape(curl.get(), value.data(), static_cast<int>(value.size()));
        target += separator + name + "=" + escaped;
        curl_free(escaped);
        separator = '&';
    }
    Reply reply;
    curl_easy_setopt(curl.get(), CURLOPT_URL, target.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, &append);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &reply.body);
    reply.transport = curl_easy_perform(curl.get());
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &reply.status);
    // Points into memory owned by the handle, so it is copied into the reply before the handle is
    // cleaned up.
    const char* type = nullptr;
    if (curl_easy_getinfo(curl.get(), CURLINFO_CONTENT_TYPE, &type) == CURLE_OK && type)
        reply.contentType = type;
    return reply;
}

}  // namespace daruvel::test
