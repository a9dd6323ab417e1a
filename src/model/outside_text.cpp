#include "model/outside_text.hpp"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <cstdint>

namespace daruvel {
namespace {

constexpr std::string_view replacement = "\xEF\xBF\xBD";

bool isLineBreak(UChar32 c)
{
    return c == '\n' || c == '\v' || c == '\f' || c == '\r' || c == 0x85 || c == 0x2028 ||
           c == 0x2029;
}

// Calls `visit(codePoint, itsBytes)` for each code point of `text`, with a negative code
// point and the replacement character for a sequence that is not UTF-8.
template <class Visit>
void forEachCodePoint(std::string_view text, Visit visit)
{
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    for (std::int32_t i = 0; i < length;) {
        const std::int32_t start = i;
        UChar32 c = 0;
        U8_NEXT(bytes, i, length, c);
        visit(c, c < 0 ? replacement
                       : text.substr(static_cast<std::size_t>(start),
                                     static_cast<std::size_t>(i - start)));
    }
}

}  // namespace

std::string validUtf8(std::string_view text)
{
    std::string valid;
    valid.reserve(text.size());
    forEachCodePoint(text, [&](UChar32, std::string_view bytes) { valid += bytes; });
    return valid;
}

std::string displayText(std::string_view text, LineBreaks lineBreaks)
{
    std::string safe;
    safe.reserve(text.size());
    UChar32 previous = 0;
    forEachCodePoint(text, [&](UChar32 c, std::string_view bytes) {
        if (isLineBreak(c)) {
            // A CR LF is one break, as the lines it ends are.
            if (!(c == '\n' && previous == '\r'))
                safe += lineBreaks == LineBreaks::toSpace ? ' ' : '\n';
        } else if (c == '\t') {
            safe += ' ';
        } else if (c < 0 || (u_charType(c) != U_CONTROL_CHAR &&
                             !u_hasBinaryProperty(c, UCHAR_BIDI_CONTROL))) {
            safe += bytes;
        }
        previous = c;
    });
    return safe;
}

}  // namespace daruvel
