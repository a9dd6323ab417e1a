#pragma once

#include "model/timestamp.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace daruvel {

// RFC 3339 internet date-time in the one form the feed uses, 2024-05-13T06:41:00+00:00:
// seconds required, no fractional seconds, zone Z or ±hh:mm. Anything else is absent, and so
// is an instant a Timestamp cannot hold (before 1677 or after 2262).
std::optional<Timestamp> parseInternetDateTime(std::string_view text);

// The same form in UTC, to the second: 2024-05-13T06:41:00Z.
std::string formatInternetDateTime(Timestamp instant);

}  // namespace daruvel
