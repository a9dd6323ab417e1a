#pragma once

#include <string>
#include <string_view>

namespace daruvel {

// A notification's summary as the service shows it: plain text on one line.
std::string notificationSummary(std::string_view text);

// A notification's body for a service that may read it as markup (those advertising
// "body-markup" do): line breaks kept, controls taken out, and "&", "<", ">" escaped so that
// outside text shows as written and never as a link, an image or a cut-off body.
std::string notificationBody(std::string_view text);

}  // namespace daruvel
