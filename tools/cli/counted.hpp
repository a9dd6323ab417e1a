#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace daruvel::cli {

// A count and its noun phrase, singular below two as French has it: "0 station",
// "1 autre station", "2 stations".
std::string counted(std::size_t count, std::string_view singular, std::string_view plural);

}  // namespace daruvel::cli
