#pragma once

#include "emulator/dataset.hpp"
#include "model/expected.hpp"
#include "model/timestamp.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace daruvel {

// Datasets that follow one another in time, so that prices change while a client watches:
// each serves from its start until the next one's; the first also serves before its start.
// Immutable once built, like its datasets.
class Timeline {
public:
    struct Entry {
        Timestamp from;
        std::shared_ptr<const Dataset> dataset;
    };

    // A timeline of one dataset, served at every instant.
    explicit Timeline(std::shared_ptr<const Dataset> dataset);

    // `json` is an array of {"from": RFC 3339 date-time, "records": [records]}, in increasing
    // order of "from". Fails with an English message.
    static Expected<Timeline, std::string> fromJson(std::string_view json);

    const Dataset& at(Timestamp instant) const;

private:
    explicit Timeline(std::vector<Entry> entries) : entries_(std::move(entries)) {}

    std::vector<Entry> entries_;  // never empty
};

}  // namespace daruvel
