/*
 * Cuts a text by shrinking a view past each separator in turn.
 */
#include "model/text_split.hpp"

namespace daruvel {

std::vector<std::string_view> splitText(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    while (true) {
        const auto at = text.find(separator);
        // When no separator is left, `at` is npos and substr takes the whole rest.
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos) return parts;
        text.remove_prefix(at + 1);
    }
}

}  // namespace daruvel
