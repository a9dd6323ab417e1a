/*
 * Checks the plain-text station table: colours, row counts and the cleaning of feed text. The
 * fixture builds three priced stations and a report whose rows point at them, so a test can change
 * a station or a row and render again. Rendering takes a row limit, where 0 means no limit, and a
 * colour depth. The text filter is also tested by itself.
 */
#include "cli/table_output.hpp"

#include "cli/terminal_text.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>

namespace daruvel::cli {
namespace {

using testing::HasSubstr;

// Strips only the sequences that end in "m", which set colours and styles; other escapes would
// stay and show up in a comparison.
std::string withoutEscapes(const std::string& text)
{
    return std::regex_replace(text, std::regex("\x1b\\[[0-9;]*m"), "");
}

// Three stations at 1.70, 1.80 and 1.90, so that the prices cover the low end, the middle and the
// high end of the spread.
class TableOutputTest : public testing::Test {
protected:
    void SetUp() override
    {
        for (const double price : {1.70, 1.80, 1.90}) {
            Station station;
            station.id = static_cast<std::int64_t>(price * 100);
            station.address = "1 rue de la gare";
            station.city = "nantes";
            station.postalCode = "44000";
            station.prices.set({FuelType::gazole, price, std::nullopt});
            stations_.push_back(station);
        }
        report_.stats = PriceStats{.min = 1.70, .max = 1.90, .average = 1.80, .count = 3};
        // Rows are made in a second loop because they hold addresses of vector elements: a
        // push_back into stations_ after this point could move the stations and leave the rows
        // dangling.
        for (const Station& station : stations_) {
            ReportRow row;
            row.station = &station;
            row.price = station.price(FuelType::gazole);
            // The size is read before the row is added, so ranks run 1, 2, 3.
            row.rank = static_cast<int>(report_.rows.size()) + 1;
            report_.rows.push_back(row);
        }
    }

    // Owns the stations that the rows of report_ point to. Tests may edit an element in place but
    // must not grow the vector.
    std::vector<Station> stations_;
    Report report_;
};

TEST_F(TableOutputTest, PricesTakeTheirColourWithoutMovingTheColumns)
{
    const std::string plain = toTable(report_, 0, ColorDepth::none);
    const std::string coloured = toTable(report_, 0, ColorDepth::trueColor);
    EXPECT_EQ(plain.find('\x1b'), std::string::npos);
    // Equality after stripping shows that the escape bytes are not counted as column width.
    EXPECT_EQ(withoutEscapes(coloured), plain);
    // The cheapest price is green, the middle one yellowish and the dearest red. Code 39 resets
    // the foreground colour alone.
    EXPECT_NE(coloured.find("\x1b[38;2;31;209;60m1,700 €\x1b[39m"), std::string::npos);
    EXPECT_NE(coloured.find("\x1b[38;2;195;209;31m1,800 €\x1b[39m"), std::string::npos);
    EXPECT_NE(coloured.find("\x1b[38;2;209;31;31m1,900 €\x1b[39m"), std::string::npos);
}

TEST_F(TableOutputTest, OnlyPricesArePainted)
{
    // Row 2 loses its price and so has nothing to paint; its line must come out without an escape.
    report_.rows[1].price.reset();
    std::istringstream lines(toTable(report_, 0, ColorDepth::palette256));
    std::vector<std::string> painted;
    for (std::string line; std::getline(lines, line);) {
        if (line.find('\x1b') != std::string::npos) painted.push_back(withoutEscapes(line));
    }
    ASSERT_EQ(painted.size(), 3u);  // the spread, then the two priced rows
    EXPECT_TRUE(painted[0].starts_with("Min 1,700 €")) << painted[0];
    EXPECT_TRUE(painted[1].starts_with("1  1,700 €")) << painted[1];
    EXPECT_TRUE(painted[2].starts_with("3  1,900 €")) << painted[2];
}

// Feed text reaches the terminal as text: no escape sequence, no forged row, no reordering.
TEST(TerminalText, ControlsAndBidirectionalOverridesAreTakenOut)
{
    // Controls and bidirectional marks are dropped while the printable rest of a sequence stays;
    // newline and tab become a space, and an invalid byte becomes U+FFFD. Some literals are split
    // because a hex escape would otherwise swallow the following letters or digits, and "a\0b"
    // needs its length given because a C string ends at the NUL.
    const struct {
        std::string feed;
        std::string shown;
    } cases[] = {
        {"1 rue \x1b]0;pwned\x07"
         "de la gare",
         "1 rue ]0;pwnedde la gare"},
        {"\x1b[8mcach\xc3\xa9\x1b[0m", "[8mcaché[0m"},
        {"gare\n1  0,999 €  −99 cts  Fake Station", "gare 1  0,999 €  −99 cts  Fake Station"},
        {std::string("a\0b", 3), "ab"},
        {"\xe2\x80\xae"
         "evil\xe2\x80\xac txt",
         "evil txt"},                            // U+202E … U+202C
        {"\xe2\x81\xa6iso\xe2\x81\xa9", "iso"},  // U+2066 … U+2069
        {"csi\xc2\x9b"
         "31m",
         "csi31m"},  // U+009B, C1
        {"del\x7f", "del"},
        {"tab\there", "tab here"},
        {"bad \xff byte", "bad \xef\xbf\xbd byte"},
        {"Saint-Étienne – 24/24", "Saint-Étienne – 24/24"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.feed);
        EXPECT_EQ(terminalSafe(c.feed), c.shown);
    }
}

TEST_F(TableOutputTest, FeedTextCannotForgeARow)
{
    // The first row points at this station, so the report picks up the new address without being
    // rebuilt.
    stations_[0].address = "1 rue\n1  0,999 €  −99 cts  il y a 1 h  \x1b[31mFake Station";
    const std::string table = toTable(report_, 0, ColorDepth::none);
    EXPECT_EQ(table.find('\x1b'), std::string::npos) << table;
    // The summary, the spread, a blank line, the titles and three rows.
    EXPECT_EQ(std::count(table.begin(), table.end(), '\n'), 7) << table;
}

TEST_F(TableOutputTest, CountsAreSingularBelowTwo)
{
    // The heading counts all the rows, not the ones shown: limit 2 still says 3 stations and
    // leaves 1 over, limit 1 leaves 2.
    EXPECT_THAT(toTable(report_, 2, ColorDepth::none), HasSubstr("Gazole · 3 stations\n"));
    EXPECT_THAT(toTable(report_, 2, ColorDepth::none),
                HasSubstr("… 1 autre station (--limit 0 pour tout afficher)\n"));
    EXPECT_THAT(toTable(report_, 1, ColorDepth::none), HasSubstr("… 2 autres stations"));
    report_.rows.resize(1);
    EXPECT_THAT(toTable(report_, 0, ColorDepth::none), HasSubstr("Gazole · 1 station\n"));
    // French uses the singular for zero as well, hence "0 station".
    report_.rows.clear();
    EXPECT_THAT(toTable(report_, 0, ColorDepth::none), HasSubstr("Gazole · 0 station\n"));
}

}  // namespace
}  // namespace daruvel::cli
