/*
 * Filters text one code point at a time, so that a multi-byte character is judged whole and, when
 * kept, copied byte for byte.
 */
#include "cli/terminal_text.hpp"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace daruvel::cli {

namespace {

bool isLayoutSpace(UChar32 c)
{
    return c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r' || c == 0x85 ||
           c == 0x2028 || c == 0x2029;
}

}  // namespace

std::string terminalSafe(std::string_view text)
{
    std::string safe;
    safe.reserve(text.size());
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    for (std::int32_t i = 0; i < length;) {
        const std::int32_t start = i;
        UChar32 c = 0;
        // Moves i past the sequence read and makes c negative if it is ill-formed; start and i
        // then bound the bytes to copy, two for "é".
        U8_NEXT(bytes, i, length, c);
        if (c < 0) {
            safe += "\xEF\xBF\xBD";
        } else if (isLayoutSpace(c)) {
            // Decided ahead of the control-character test, which would drop a tab and join the
            // words around it.
            safe += ' ';
        } else if (u_charType(c) != U_CONTROL_CHAR && !u_hasBinaryProperty(c, UCHAR_BIDI_CONTROL)) {
            safe.append(
                text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(i - start)));
        }
    }
    return safe;
}

}  // namespace daruvel::cli
