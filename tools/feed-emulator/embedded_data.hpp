#pragma once

#include <string_view>

namespace daruvel {

// data/towns.tsv and data/departements.tsv, built into the program so that a generated
// dataset needs no file at run time (--demo runs from anywhere).
std::string_view embeddedTownsTsv();
std::string_view embeddedDepartementsTsv();

}  // namespace daruvel
