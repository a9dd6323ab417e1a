// The feed's "horaires" text: a JSON document of day objects, read into a WeekSchedule.
#include "feed/horaires_parser.hpp"

#include "feed/kept_texts.hpp"
#include "model/signed_decimal.hpp"

#include <simdjson.h>

#include <algorithm>

namespace daruvel {

namespace {

using simdjson::SUCCESS;
using simdjson::dom::array;
using simdjson::dom::element;
using simdjson::dom::object;

std::optional<std::string_view> textIn(element value)
{
    std::string_view text;
    if (value.get_string().get(text) != SUCCESS) return std::nullopt;
    return text;
}

std::optional<int> clockIn(element value)
{
    const auto text = textIn(value);
    return text ? parseClockMinutes(*text) : std::nullopt;
}

bool isArrayOfObjects(array list)
{
    return std::all_of(list.begin(), list.end(), [](element item) { return item.is_object(); });
}

// One period object; nothing when either time is missing or unreadable.
// Keys are read in one pass rather than looked up: this runs for every period of every station.
std::optional<MinuteRange> rangeOf(object period)
{
    std::optional<int> opening;
    std::optional<int> closing;
    for (const auto [key, value] : period) {
        if (key == "@ouverture")
            opening = clockIn(value);
        else if (key == "@fermeture")
            closing = clockIn(value);
    }
    if (!opening || !closing) return std::nullopt;
    return MinuteRange{*opening, *closing};
}

// "horaire" is one period object or an array of them; anything else gives no periods.
std::vector<MinuteRange> rangesOf(element periods)
{
    std::vector<MinuteRange> ranges;
    object single;
    if (periods.get_object().get(single) == SUCCESS) {
        if (const auto range = rangeOf(single)) ranges.push_back(*range);
        return ranges;
    }
    array list;
    if (periods.get_array().get(list) != SUCCESS || !isArrayOfObjects(list)) return ranges;
    ranges.reserve(list.size());
    for (element item : list) {
        if (const auto range = rangeOf(item.get_object().value_unsafe())) ranges.push_back(*range);
    }
    return ranges;
}

// One day object; absent when its "@id" is not a decimal integer held in a string.
std::optional<DaySchedule> daySchedule(object entry)
{
    std::optional<std::int64_t> weekday;
    DaySchedule day;
    for (const auto [key, value] : entry) {
        if (key == "@id") {
            const auto text = textIn(value);
            weekday = text ? parseSignedDecimal(*text) : std::nullopt;
        } else if (key == "@nom") {
            day.name = textIn(value).value_or("");
        } else if (key == "@ferme") {
            day.closed = textIn(value) == "1";
        } else if (key == "horaire") {
            day.ranges = rangesOf(value);
        }
    }
    if (!weekday) return std::nullopt;
    day.weekday = *weekday;
    return day;
}

bool byWeekday(const DaySchedule& a, const DaySchedule& b)
{
    return a.weekday < b.weekday;
}

}  // namespace

namespace {

std::optional<WeekSchedule> readHoraires(std::string_view text)
{
    // Decoding runs on several fetch threads at once; each keeps its own parser and buffers.
    thread_local simdjson::dom::parser parser;
    object root;
    if (parser.parse(text.data(), text.size()).get_object().get(root) != SUCCESS) {
        return std::nullopt;
    }
    array jour;
    if (root.at_key("jour").get_array().get(jour) != SUCCESS || !isArrayOfObjects(jour)) {
        return std::nullopt;
    }

    std::vector<DaySchedule> days;
    days.reserve(jour.size());
    for (element item : jour) {
        if (auto day = daySchedule(item.get_object().value_unsafe())) {
            days.push_back(std::move(*day));
        }
    }
    if (days.empty()) return std::nullopt;
    // The feed lists Monday first; sorting only when needed spares the merge buffer.
    if (!std::is_sorted(days.begin(), days.end(), byWeekday)) {
        std::stable_sort(days.begin(), days.end(), byWeekday);
    }
    return WeekSchedule(std::move(days));
}

}  // namespace

std::optional<WeekSchedule> parseHoraires(std::optional<std::string_view> text)
{
    if (!text) return std::nullopt;
    // Many stations publish the same text (round the clock, a chain's hours): the texts read
    // are kept per thread with their schedule, which the stations that publish them share.
    thread_local KeptTexts<std::optional<WeekSchedule>> read;
    if (const auto* schedule = read.find(*text)) return *schedule;
    return read.keep(*text, readHoraires(*text));
}

}  // namespace daruvel
