#include "storage/station_columns.hpp"

#include <nlohmann/json.hpp>

namespace daruvel {
namespace {

using nlohmann::json;

std::optional<json> parsed(std::string_view text)
{
    auto value = json::parse(text, nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

}  // namespace

std::string servicesColumn(const std::vector<std::string>& services)
{
    return json(services).dump();
}

std::vector<std::string> servicesFromColumn(std::string_view text)
{
    const auto value = parsed(text);
    std::vector<std::string> services;
    if (!value || !value->is_array()) return services;
    for (const auto& element : *value)
        if (element.is_string()) services.push_back(element.get<std::string>());
    return services;
}

std::string fuelSetColumn(FuelSet fuels)
{
    std::string text;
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
    while (!text.empty()) {
        const auto comma = text.find(',');
        if (auto fuel = fuelTypeFromRawValue(text.substr(0, comma))) fuels.insert(*fuel);
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    }
    return fuels;
}

std::string scheduleColumn(const WeekSchedule& schedule)
{
    json days = json::array();
    for (const DaySchedule& day : schedule.days) {
        json ranges = json::array();
        for (const MinuteRange& range : day.ranges) ranges.push_back({range.lower, range.upper});
        days.push_back(
            {{"weekday", day.weekday}, {"name", day.name}, {"closed", day.closed}, {"ranges", ranges}});
    }
    return days.dump();
}

std::optional<WeekSchedule> scheduleFromColumn(std::string_view text)
{
    const auto value = parsed(text);
    if (!value || !value->is_array() || value->empty()) return std::nullopt;
    WeekSchedule schedule;
    try {
        for (const auto& element : *value) {
            DaySchedule day{element.at("weekday").get<std::int64_t>(),
                            element.at("name").get<std::string>(),
                            element.at("closed").get<bool>(),
                            {}};
            for (const auto& range : element.at("ranges"))
                day.ranges.push_back({range.at(0).get<int>(), range.at(1).get<int>()});
            schedule.days.push_back(std::move(day));
        }
    } catch (const json::exception&) {
        return std::nullopt;
    }
    return schedule;
}

}  // namespace daruvel
