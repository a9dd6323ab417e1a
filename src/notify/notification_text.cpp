/*
 * Turns outside text into the summary and body of a desktop notification, passing both through
 * displayText.
 */
#include "notify/notification_text.hpp"

#include "model/outside_text.hpp"

namespace daruvel {

std::string notificationSummary(std::string_view text)
{
    return displayText(text, LineBreaks::toSpace);
}

std::string notificationBody(std::string_view text)
{
    std::string markup;
    // Escaping follows displayText in one pass, so the "&" of an added "&lt;" is not escaped
    // again.
    for (const char c : displayText(text, LineBreaks::keep)) {
        switch (c) {
        case '&': markup += "&amp;"; break;
        case '<': markup += "&lt;"; break;
        case '>': markup += "&gt;"; break;
        default: markup += c;
        }
    }
    return markup;
}

}  // namespace daruvel
