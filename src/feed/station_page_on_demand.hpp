#pragma once

#include "feed/feed_record.hpp"

#include <cstddef>
#include <optional>
#include <string>

namespace daruvel {

// decodeStationPage's usual case, read by simdjson's On-Demand front end without building a
// document: a page of exactly the shape the feed sends (its two keys once each, records of known
// keys only, each value of its type or null, nothing after the page). Nothing for any other
// page, which the DOM decoder then reads and, if it fails, words the error: On-Demand would skip
// the values of unknown keys unchecked, and it finds a fault only where it reads.
std::optional<StationPage> decodePlainStationPage(const std::string& body, std::size_t maxRecords);

}  // namespace daruvel
