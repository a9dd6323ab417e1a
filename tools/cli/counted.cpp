/*
 * Joins a number to its noun: 0 and 1 take the singular.
 */
#include "cli/counted.hpp"

namespace daruvel::cli {

std::string counted(std::size_t count, std::string_view singular, std::string_view plural)
{
    return std::to_string(count) + ' ' + std::string(count < 2 ? singular : plural);
}

}  // namespace daruvel::cli
