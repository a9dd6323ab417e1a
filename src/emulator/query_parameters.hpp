#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace daruvel {

// The decoded parameters of a URL query, in the order they came.
class QueryParameters {
public:
    using Entry = std::pair<std::string, std::string>;

    // Reads "a=1&b=x%20y" the way the portal does: %XX escapes are decoded and "+" is a space.
    // A broken escape (bad hex digits, "%" too near the end) makes the whole query unreadable.
    static std::optional<QueryParameters> decode(std::string_view query);

    // The value of the first parameter with that name.
    std::optional<std::string_view> find(std::string_view name) const;

    const std::vector<Entry>& entries() const { return entries_; }

    friend bool operator==(const QueryParameters&, const QueryParameters&) = default;

private:
    std::vector<Entry> entries_;
};

}  // namespace daruvel
