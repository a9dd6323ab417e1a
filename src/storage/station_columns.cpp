/*
 * Turns a station's services, fuels and weekly schedule into joined texts and back. Each writer
 * puts a separator between items and its reader splits on the same one, so the two have to change
 * together. The fuel reader skips names it does not know, while the schedule reader gives up on
 * the whole text at the first malformed line or range.
 */
#include "storage/station_columns.hpp"

#include "model/raw_value.hpp"
#include "model/signed_decimal.hpp"
#include "model/text_split.hpp"

#include <array>
#include <charconv>

namespace daruvel {
namespace {

// These columns are written on every load, so they are plain joined texts rather than
// JSON, which took a fifth of the time of storing a load.
constexpr char daySeparator = '\n';
constexpr char fieldSeparator = '\t';

void appendNumber(std::string& text, std::int64_t number)
{
    // The longest 64-bit value, -9223372036854775808, takes exactly 20 characters, so the number
    // always fits and to_chars's error is not looked at.
    std::array<char, 20> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
    text.append(digits.data(), end);
}

}  // namespace

std::string servicesColumn(const ServiceList& services)
{
    std::string text;
    for (const std::string_view service : services) {
        if (!text.empty()) text += '\n';
        text += service;
    }
    return text;
}

ServiceList servicesFromColumn(std::string_view text)
{
    ServiceList services;
    // An empty list is written as an empty text, so that is read back as no service at all.
    if (text.empty()) return services;
    for (std::string_view service : splitText(text, '\n')) services.push_back(service);
    return services;
}

std::string fuelSetColumn(FuelSet fuels)
{
    std::string text;
    // Walking allFuelTypes fixes the order, so equal sets give equal texts.
    for (FuelType fuel : allFuelTypes) {
        if (!fuels.contains(fuel)) continue;
        if (!text.empty()) text += ',';
        text += rawValue(fuel);
    }
    return text;
}

FuelSet fuelSetFromColumn(std::string_view text)
{
    FuelSet fuels;
    for (std::string_view raw : splitText(text, ','))
        if (auto fuel = fromRawValue(allFuelTypes, raw)) fuels.insert(*fuel);
    return fuels;
}

// A line a day: weekday, name, closed (0 or 1) and ranges "420-720,840-1170", tab-separated.
std::string scheduleColumn(const WeekSchedule& schedule)
{
    std::string text;
    for (const DaySchedule& day : schedule.days()) {
        if (!text.empty()) text += daySeparator;
        appendNumber(text, day.weekday);
        text += fieldSeparator;
        text += day.name;
        text += fieldSeparator;
        text += day.closed ? '1' : '0';
        // Written even when no range follows: the line of a closed day without ranges ends in "1"
        // and a tab, and still has its four fields.
        text += fieldSeparator;
        for (std::size_t i = 0; i < day.ranges.size(); ++i) {
            if (i > 0) text += ',';
            appendNumber(text, day.ranges[i].opening);
            text += '-';
            appendNumber(text, day.ranges[i].closing);
        }
    }
    return text;
}

std::optional<WeekSchedule> scheduleFromColumn(std::string_view text)
{
    if (text.empty()) return std::nullopt;
    std::vector<DaySchedule> days;
    for (std::string_view line : splitText(text, daySeparator)) {
        const auto fields = splitText(line, fieldSeparator);
        if (fields.size() != 4) return std::nullopt;
        const auto weekday = parseSignedDecimal(fields[0]);
        if (!weekday) return std::nullopt;
        DaySchedule day{*weekday, std::string(fields[1]), fields[2] == "1", {}};
        if (!fields[3].empty()) {
            for (std::string_view range : splitText(fields[3], ',')) {
                const auto bounds = splitText(range, '-');
                // A range such as "420" has one part: both bounds stay empty and the schedule is
                // refused, where indexing a second part would read past the end.
                const auto opening = bounds.size() == 2 ? parseSignedDecimal(bounds[0]) : std::nullopt;
                const auto closing = bounds.size() == 2 ? parseSignedDecimal(bounds[1]) : std::nullopt;
                if (!opening || !closing) return std::nullopt;
                day.ranges.push_back({static_cast<int>(*opening), static_cast<int>(*closing)});
            }
        }
        days.push_back(std::move(day));
    }
    return WeekSchedule(std::move(days));
}

}  // namespace daruvel
