#pragma once

#include "cli/output_options.hpp"
#include "cli/report.hpp"
#include "feed/fuel_api.hpp"
#include "model/timestamp.hpp"
#include "storage/station_database.hpp"

#include <functional>
#include <optional>
#include <string>

namespace daruvel::cli {

// Prints a usage problem on stderr; returns the usage exit status.
int usageError(const std::string& message);

// The instant a command ranks and ages prices against: --now, else the clock.
// Absent (after printing why) when --now does not read.
std::optional<Timestamp> commandNow(const std::optional<std::string>& now);

using MakeReport = std::function<Report(const std::vector<Station>&)>;
// The stations the local database can show when the feed fails.
using StoredFallback = std::function<std::optional<StoredArea>()>;

// Fetches, with a progress line on stderr when the output asks for one, then prints the
// report on stdout. When the feed fails, prints its error on stderr, then the fallback's
// stations if it has any (exit 0), else fails.
int fetchAndPrint(const std::function<FuelAPI::Result(FeedObserver*)>& fetch,
                  const MakeReport& report, const OutputOptions& output,
                  const StoredFallback& fallback = {});

// Prints stored stations as the report of a command, saying on stderr when they were stored
// and how old the oldest price shown is.
int printStored(const StoredArea& area, const MakeReport& report, const OutputOptions& output);

}  // namespace daruvel::cli
