#pragma once

#include <string_view>
#include <vector>

namespace daruvel {

// The pieces of `text` between separators, empty ones included: "a,,b" gives "a", "", "b";
// empty text gives one empty piece. The pieces view `text`.
std::vector<std::string_view> splitText(std::string_view text, char separator);

}  // namespace daruvel
