/*
 * Decides which addresses a request may go to, and encodes text for a query. urlRefusal and
 * mayRedirect both split an address through partsOf, with libcurl's own parser, and put the parts
 * to schemeRefusal. On top of that, urlRefusal bans fragments and mayRedirect bans a step from
 * https down to http. The refusals are string literals, so the returned views stay valid for as
 * long as the program runs.
 */
#include "net/url_policy.hpp"

#include <curl/curl.h>

#include <arpa/inet.h>
#include <memory>
#include <strings.h>

namespace daruvel {

namespace {

struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
struct CurlStringDeleter {
    void operator()(char* text) const { curl_free(text); }
};
using CurlString = std::unique_ptr<char, CurlStringDeleter>;

std::optional<std::string> urlPart(CURLU* url, CURLUPart part)
{
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK) return std::nullopt;
    // The temporary owner lives until the end of the statement, so the text is copied before
    // curl_free releases it.
    return std::string(CurlString(text).get());
}

bool isLoopbackHost(const std::string& host)
{
    if (strcasecmp(host.c_str(), "localhost") == 0) return true;
    in_addr v4{};
    if (inet_pton(AF_INET, host.c_str(), &v4) == 1)
        return (ntohl(v4.s_addr) >> 24) == 127;  // 127.0.0.0/8
    // curl reports an IPv6 host in its brackets, which inet_pton does not accept: "[::1]" has to
    // become "::1".
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') {
        in6_addr v6{};
        const std::string bare = host.substr(1, host.size() - 2);
        return inet_pton(AF_INET6, bare.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
    }
    return false;
}

struct UrlParts {
    std::string scheme;
    std::string host;
};

std::optional<UrlParts> partsOf(const std::string& text)
{
    std::unique_ptr<CURLU, UrlDeleter> url(curl_url());
    // With no flags set, curl neither guesses nor supplies a missing scheme, so "example.org"
    // alone counts as invalid.
    if (!url || curl_url_set(url.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK)
        return std::nullopt;
    auto scheme = urlPart(url.get(), CURLUPART_SCHEME);
    auto host = urlPart(url.get(), CURLUPART_HOST);
    if (!scheme || !host) return std::nullopt;
    return UrlParts{std::move(*scheme), std::move(*host)};
}

// Nothing for https, or plain http to a loopback host: clear text never leaves the machine.
std::optional<std::string_view> schemeRefusal(const UrlParts& url)
{
    if (url.scheme == "https") return std::nullopt;
    if (url.scheme != "http") return "seuls https et http sont acceptés.";
    if (!isLoopbackHost(url.host))
        return "http sans chiffrement n’est accepté que vers cette machine.";
    return std::nullopt;
}

}  // namespace

std::optional<std::string_view> urlRefusal(const std::string& url)
{
    const auto parts = partsOf(url);
    if (!parts) return "ce n’est pas une adresse web valide.";
    // Callers append their query to the address; behind a "#", even an empty one, the server
    // would never see it.
    if (url.find('#') != std::string::npos) return "une adresse avec un fragment (#) est ambiguë.";
    return schemeRefusal(*parts);
}

bool mayRedirect(const std::string& from, const std::string& to)
{
    const auto source = partsOf(from);
    const auto target = partsOf(to);
    if (!source || !target || schemeRefusal(*target)) return false;
    return source->scheme != "https" || target->scheme == "https";
}

std::optional<std::string> percentEncoded(std::string_view text)
{
    const CurlString escaped(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())));
    if (!escaped) return std::nullopt;
    return std::string(escaped.get());
}

}  // namespace daruvel
