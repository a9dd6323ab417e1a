#pragma once

#include "feed/fuel_api.hpp"
#include "model/timestamp.hpp"
#include "cli/report.hpp"
#include "cli/search_command.hpp"

#include <functional>
#include <optional>
#include <string>

namespace daruvel::cli {

// Prints a usage problem on stderr; returns the usage exit status.
int usageError(const std::string& message);

// The instant a command ranks and ages prices against: --now, else the clock.
// Absent (after printing why) when --now does not read.
std::optional<Timestamp> commandNow(const std::optional<std::string>& now);

// Fetches, with a progress line on stderr when the output asks for one, then prints the
// report on stdout, or the feed's error on stderr; returns the exit status.
int fetchAndPrint(const std::function<FuelAPI::Result(FeedObserver*)>& fetch,
                  const std::function<Report(const std::vector<Station>&)>& report,
                  const OutputOptions& output);

}  // namespace daruvel::cli
