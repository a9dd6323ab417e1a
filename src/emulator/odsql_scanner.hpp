#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace daruvel {

// A cursor over a text of the portal's query language; every method skips the blanks before
// its token, and a literal or word that does not match is not consumed.
class OdsqlScanner {
public:
    explicit OdsqlScanner(std::string_view text) : text_(text) {}

    bool atEnd();
    // Case-insensitive literal.
    bool accept(std::string_view literal);
    // A keyword, which must not run on into a longer word ("ORid", "ascending").
    bool acceptWord(std::string_view word);
    std::optional<double> number();
    std::optional<std::int64_t> integer();

private:
    void skipBlanks();

    std::string_view text_;
};

struct GeoPoint {
    double longitude = 0;
    double latitude = 0;

    friend bool operator==(const GeoPoint&, const GeoPoint&) = default;
};

// geom'POINT(lon lat)', longitude first as in WKT.
std::optional<GeoPoint> geomPoint(OdsqlScanner& in);

}  // namespace daruvel
