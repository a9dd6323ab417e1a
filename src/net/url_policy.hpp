#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace daruvel {

// Why no request may go to `url`, in French; nothing when it may. A request goes over https,
// or as plain http to a loopback host only, and its URL carries no fragment (it may carry a
// query).
std::optional<std::string_view> urlRefusal(const std::string& url);

// Whether a request to `from` may follow a redirect to `to`: to https, or plain http to a
// loopback host, and never from https down to http.
bool mayRedirect(const std::string& from, const std::string& to);

// `text` percent-encoded for a query component: every byte outside A-Z a-z 0-9 - . _ ~, so a
// space is %20 and "+" is %2B. Absent only when memory runs out.
std::optional<std::string> percentEncoded(std::string_view text);

}  // namespace daruvel
