#pragma once

#include "emulator/history_file_generator.hpp"

#include <optional>
#include <string_view>

namespace daruvel {

// The ministry's history files where it publishes them: /opendata/jour/YYYYMMDD (one day)
// and /opendata/annee/YYYY (a year), each made up for `stations` stations (prices in
// thousandths before 2022, in euros after). Absent for any other path.
std::optional<HistoryFileOptions> historyFileAt(std::string_view path, std::int64_t stations);

}  // namespace daruvel
