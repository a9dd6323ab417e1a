// The feed's "horaires" text: a JSON document of day objects, read into a WeekSchedule.
#include "feed/horaires_parser.hpp"

#include "model/signed_decimal.hpp"

#include <simdjson.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <unordered_map>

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
    // are kept per thread with their schedule, which the stations that publish them share, up
    // to a bound, and then forgotten all at once.
    struct TextHash {
        using is_transparent = void;
        // Four words a step in lanes of their own, mixed at the end: the texts run to hundreds
        // of bytes, which std::hash reads byte by byte at several times the cost.
        std::size_t operator()(std::string_view key) const
        {
            constexpr std::uint64_t multiplier = 0x9E3779B97F4A7C15;
            std::array<std::uint64_t, 4> lanes{key.size(), 1, 2, 3};
            const auto step = [&lanes](const char* block) {
                for (std::uint64_t& lane : lanes) {
                    std::uint64_t word = 0;
                    std::memcpy(&word, block, sizeof word);
                    lane = (lane ^ word) * multiplier;
                    block += sizeof word;
                }
            };
            std::size_t at = 0;
            for (; at + sizeof lanes <= key.size(); at += sizeof lanes) step(key.data() + at);
            char tail[sizeof lanes] = {};
            std::memcpy(tail, key.data() + at, key.size() - at);
            step(tail);
            std::uint64_t hash = 0;
            for (const std::uint64_t lane : lanes) {
                hash = (hash ^ lane) * multiplier;
                hash ^= hash >> 29;
            }
            return static_cast<std::size_t>(hash);
        }
    };
    constexpr std::size_t keptTexts = 512;
    thread_local std::unordered_map<std::string, std::optional<WeekSchedule>, TextHash,
                                    std::equal_to<>>
        read;
    auto found = read.find(*text);
    if (found == read.end()) {
        if (read.size() == keptTexts) read.clear();
        found = read.emplace(*text, readHoraires(*text)).first;
    }
    return found->second;
}

}  // namespace daruvel
