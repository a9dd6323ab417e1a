#include "cli_arguments.hpp"

#include <charconv>
#include <cmath>

namespace daruvel::cli {

namespace {

template <class Number>
std::optional<Number> parseWhole(std::string_view text)
{
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<double> parseDecimal(std::string_view text)
{
    if (text.empty() || text.front() == '+') return std::nullopt;
    const auto value = parseWhole<double>(text);
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

std::optional<Coordinate> parseCoordinate(std::string_view text)
{
    const auto comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const auto latitude = parseDecimal(text.substr(0, comma));
    const auto longitude = parseDecimal(text.substr(comma + 1));
    if (!latitude || !longitude) return std::nullopt;
    if (std::abs(*latitude) > 90 || std::abs(*longitude) > 180) return std::nullopt;
    return Coordinate{*latitude, *longitude};
}

std::optional<std::vector<std::int64_t>> parseIdList(std::string_view text)
{
    std::vector<std::int64_t> ids;
    while (true) {
        const auto comma = text.find(',');
        const auto id = parseWhole<std::int64_t>(text.substr(0, comma));
        if (!id) return std::nullopt;
        ids.push_back(*id);
        if (comma == std::string_view::npos) return ids;
        text.remove_prefix(comma + 1);
    }
}

}  // namespace daruvel::cli
