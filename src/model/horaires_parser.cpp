// The feed's "horaires" text: a JSON document of day objects, read into a WeekSchedule.
#include "model/signed_decimal.hpp"
#include "model/week_schedule.hpp"

#include <simdjson.h>

#include <algorithm>

namespace daruvel {

namespace {

using simdjson::dom::array;
using simdjson::dom::element;
using simdjson::dom::object;

std::optional<std::string_view> stringAt(object entry, std::string_view key)
{
    std::string_view text;
    if (entry.at_key(key).get_string().get(text) != simdjson::SUCCESS) return std::nullopt;
    return text;
}

std::optional<int> clockAt(object period, std::string_view key)
{
    const auto text = stringAt(period, key);
    return text ? parseClockMinutes(*text) : std::nullopt;
}

// Invokes `visit` on each object of `value` when it is an object or an array of objects only.
template <class Visit>
bool forEachObject(element value, Visit&& visit)
{
    object single;
    if (value.get_object().get(single) == simdjson::SUCCESS) {
        visit(single);
        return true;
    }
    array list;
    if (value.get_array().get(list) != simdjson::SUCCESS) return false;
    for (element item : list) {
        if (!item.is_object()) return false;
    }
    for (element item : list) visit(item.get_object().value_unsafe());
    return true;
}

// One day object; absent when its "@id" is not a decimal integer held in a string.
std::optional<DaySchedule> daySchedule(object entry)
{
    const auto idText = stringAt(entry, "@id");
    const auto weekday = idText ? parseSignedDecimal(*idText) : std::nullopt;
    if (!weekday) return std::nullopt;

    DaySchedule day;
    day.weekday = *weekday;
    day.name = stringAt(entry, "@nom").value_or("");
    day.closed = stringAt(entry, "@ferme") == "1";

    element periods;
    if (entry.at_key("horaire").get(periods) == simdjson::SUCCESS) {
        forEachObject(periods, [&](object period) {
            const auto opening = clockAt(period, "@ouverture");
            if (!opening) return;
            const auto closing = clockAt(period, "@fermeture");
            if (!closing) return;
            // Periods past midnight come out with their bounds swapped.
            day.ranges.push_back({std::min(*opening, *closing), std::max(*opening, *closing)});
        });
    }
    return day;
}

}  // namespace

std::optional<WeekSchedule> WeekSchedule::fromHorairesJSON(std::optional<std::string_view> text)
{
    if (!text) return std::nullopt;

    // Decoding runs on several fetch threads at once; each keeps its own parser and buffers.
    thread_local simdjson::dom::parser parser;
    object root;
    if (parser.parse(text->data(), text->size()).get_object().get(root) != simdjson::SUCCESS) {
        return std::nullopt;
    }
    array jour;
    if (root.at_key("jour").get_array().get(jour) != simdjson::SUCCESS) return std::nullopt;
    for (element item : jour) {
        if (!item.is_object()) return std::nullopt;
    }

    WeekSchedule week;
    week.days.reserve(jour.size());
    for (element item : jour) {
        if (auto day = daySchedule(item.get_object().value_unsafe()))
            week.days.push_back(std::move(*day));
    }
    if (week.days.empty()) return std::nullopt;
    std::stable_sort(
        week.days.begin(), week.days.end(),
        [](const DaySchedule& a, const DaySchedule& b) { return a.weekday < b.weekday; });
    return week;
}

}  // namespace daruvel
