#pragma once

#include "places/gazetteer.hpp"

#include <chrono>
#include <cstdint>
#include <ostream>
#include <string>

namespace daruvel {

struct HistoryFileOptions {
    std::int64_t stations = 100;
    std::chrono::sys_days firstDay{std::chrono::year(2024) / 1 / 1};  // a Paris calendar day
    int days = 1;
    std::uint64_t seed = 1;
    // The form of the files before 2022: prices in thousandths of a euro ("1579") and a space
    // between date and time; later files give euros ("1.579") and a "T".
    bool thousandths = false;

    friend bool operator==(const HistoryFileOptions&, const HistoryFileOptions&) = default;
};

// A made-up history file in the ministry's published form: XML in ISO-8859-1, root
// pdv_liste, a pdv per station around real towns (coordinates ×100000) with its address,
// town, opening hours and services, and a prix element for each price change of each day
// in Paris local time. Written as it is made, so a year takes no more memory than a day.
// The same options and gazetteer always give the same bytes.
void writeHistoryFile(const HistoryFileOptions& options, std::ostream& out,
                      const Gazetteer& gazetteer = Gazetteer::bundled());

std::string generateHistoryFile(const HistoryFileOptions& options,
                                const Gazetteer& gazetteer = Gazetteer::bundled());

}  // namespace daruvel
