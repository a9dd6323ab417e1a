#pragma once

#include "model/expected.hpp"
#include "emulator/order_by.hpp"
#include "emulator/query_parameters.hpp"
#include "emulator/where_filter.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace daruvel {

// Why the portal refuses a query (HTTP 400), in its own words.
struct QueryError {
    std::string errorCode;
    std::string message;

    friend bool operator==(const QueryError&, const QueryError&) = default;
};

// One request to the records endpoint, checked. Results come in the order asked, ties and the
// rest in ascending id order.
struct RecordsQuery {
    static constexpr std::int64_t defaultLimit = 10;
    static constexpr std::int64_t maxLimit = 100;
    static constexpr std::int64_t maxWindow = 10000;  // offset + limit

    std::optional<std::vector<std::string>> select;  // absent: every key
    WhereFilter where;
    std::vector<OrderKey> orderBy;
    std::int64_t limit = defaultLimit;
    std::int64_t offset = 0;

    friend bool operator==(const RecordsQuery&, const RecordsQuery&) = default;
};

// Reads "select", "where", "order_by", "limit" and "offset"; other parameters are ignored.
Expected<RecordsQuery, QueryError> parseRecordsQuery(const QueryParameters& parameters);

}  // namespace daruvel
