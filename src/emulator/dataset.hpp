#pragma once

#include "model/expected.hpp"
#include "emulator/records_query.hpp"
#include "model/geo_box.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace daruvel {

// The records the emulator serves, kept as the exact JSON text they came in so that odd
// values (wrong types, strange numbers) reach clients untouched. Immutable once built, so
// any number of request threads may read it.
struct LocatedStation {
    std::int64_t id = 0;
    Coordinate position;
};

class Dataset {
public:
    // `json` is a JSON array of record objects, as the portal returns them in "results".
    static Expected<Dataset, std::string> fromJson(std::string_view json);

    std::size_t size() const { return records_.size(); }

    // The portal's answer body: {"total_count": N, "results": [...]}.
    std::string answer(const RecordsQuery& query) const;

    // The stations with an id and a position inside the box, by ascending id.
    std::vector<LocatedStation> stationsIn(const GeoBox& box) const;

private:
    struct Position {
        double latitude = 0;
        double longitude = 0;
    };
    struct Field {
        std::string key;     // unescaped
        std::string member;  // "key":value, as written in the source
    };
    struct Record {
        std::optional<std::int64_t> id;    // only when "id" is a JSON integer
        std::optional<Position> position;  // only when "geom" has numeric lon and lat
        std::string text;
        std::vector<Field> fields;
    };

    std::vector<std::size_t> matching(const WhereFilter& where) const;
    // Sorts indices (in id order) by the keys, equal keys staying in id order.
    void order(std::vector<std::size_t>& indices, const std::vector<OrderKey>& keys) const;
    void appendRecord(std::string& out, const Record& record,
                      const std::optional<std::vector<std::string>>& select) const;

    std::vector<Record> records_;  // by ascending id; records without an integer id last
};

}  // namespace daruvel
