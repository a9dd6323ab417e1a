#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace daruvel {

// Standard alphabet with padding (RFC 4648 §4); bytes are chars of any value.
std::string base64Encode(std::string_view bytes);

// Absent unless the text is canonical padded base64.
std::optional<std::string> base64Decode(std::string_view text);

}  // namespace daruvel
