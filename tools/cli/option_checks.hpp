#pragma once

#include "cli/cli_arguments.hpp"

#include <CLI/CLI.hpp>

namespace daruvel::cli {

// Every number is checked here, before CLI11 converts it: its own conversion takes "0x10",
// saturates 20-digit values, lets "nan" through and explains itself in English.
CLI::Validator within(NumberRange range);

// A station's identifier: decimal digits, within the feed's range.
CLI::Validator stationId();

// An alert's number: a whole number from 1.
CLI::Validator alertNumber();

}  // namespace daruvel::cli
