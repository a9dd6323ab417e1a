#pragma once

#include "model/timestamp.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace daruvel {

// The portal's update date-times. It labels them UTC ("+00:00" or "Z") but writes the digits of
// Paris wall-clock time, so those are read in Europe/Paris: in the hour repeated at the autumn
// change the first one counts, and a time inside the spring gap moves forward by the gap's
// length. Any other offset is honoured as written. Absent as parseInternetDateTime is.
std::optional<Timestamp> parseFeedDateTime(std::string_view text);

// An instant written the portal's way: the Paris digits to the second, then "+00:00".
std::string formatFeedDateTime(Timestamp instant);

}  // namespace daruvel
