/*
 * Keeps datasets in order of their start and finds the one to serve at a given instant. fromJson
 * checks each entry as it reads it and stops at the first bad one; at relies on the strictly
 * increasing starts and the non-empty list established there.
 */
#include "emulator/timeline.hpp"

#include "model/internet_date_time.hpp"

#include <simdjson.h>

#include <algorithm>

namespace daruvel {

// The earliest possible start makes the only entry cover all of time.
Timeline::Timeline(std::shared_ptr<const Dataset> dataset)
    : entries_{{Timestamp::min(), std::move(dataset)}}
{
}

Expected<Timeline, std::string> Timeline::fromJson(std::string_view json)
{
    simdjson::ondemand::parser parser;
    const simdjson::padded_string padded(json);
    auto document = parser.iterate(padded);
    simdjson::ondemand::array array;
    if (document.get_array().get(array)) return std::string("the timeline is not a JSON array");

    std::vector<Entry> entries;
    for (auto element : array) {
        // Numbers entries from 0, since accepted ones are already in the vector.
        const auto where = "timeline entry " + std::to_string(entries.size());
        simdjson::ondemand::object object;
        std::string_view fromText;
        if (element.get_object().get(object) || object["from"].get_string().get(fromText))
            return where + " has no \"from\" date";
        const auto from = parseInternetDateTime(fromText);
        if (!from) return where + " has a bad \"from\" date";
        if (!entries.empty() && *from <= entries.back().from)
            return where + " does not come after the one before";
        simdjson::ondemand::array records;
        std::string_view recordsJson;
        if (object["records"].get_array().get(records) || records.raw_json().get(recordsJson))
            return where + " has no \"records\" array";
        auto dataset = Dataset::fromJson(recordsJson);
        if (!dataset) return where + ": " + dataset.error();
        entries.push_back({*from, std::make_shared<const Dataset>(std::move(dataset).value())});
    }
    if (entries.empty()) return std::string("the timeline has no entry");
    return Timeline(std::move(entries));
}

const Dataset& Timeline::at(Timestamp instant) const
{
    // The search skips the first entry, so std::prev always has one to return. With starts 10 and
    // 20, instants 5 and 19 get the first dataset and 20 gets the second.
    const auto after = std::upper_bound(entries_.begin() + 1, entries_.end(), instant,
                                        [](Timestamp t, const Entry& entry) { return t < entry.from; });
    return *std::prev(after)->dataset;
}

}  // namespace daruvel
