/*
 * Pins the French progress text and the exact bytes used to redraw it on one terminal line. The
 * pure text function is checked case by case. The line object is then driven through its calls
 * against a string stream, where every carriage return marks a redraw.
 */
#include "cli/progress_line.hpp"

#include <gtest/gtest.h>

#include <sstream>

namespace daruvel::cli {
namespace {

TEST(ProgressLine, TextFollowsPagesThenStations)
{
    // A kept-station count replaces the page text. The total is shown once it is known and not
    // below the pages received.
    const struct {
        FetchProgress progress;
        const char* text;
    } cases[] = {
        {{0, 0, std::nullopt}, "Flux : interrogation…"},
        {{1, 0, std::nullopt}, "Flux : 1 page reçue"},
        {{1, 5, std::nullopt}, "Flux : 1 page reçue sur 5"},
        {{5, 5, std::nullopt}, "Flux : 5 pages reçues sur 5"},
        {{6, 5, std::nullopt}, "Flux : 6 pages reçues"},  // a further chunk not yet counted
        {{5, 5, 42}, "42 stations retenues"},
        {{1, 1, 1}, "1 station retenue"},
        {{1, 1, 0}, "Aucune station retenue"},
    };
    for (const auto& c : cases) EXPECT_EQ(progressText(c.progress), c.text);
}

TEST(ProgressLine, RedrawsInPlaceAndLeavesACleanLine)
{
    std::ostringstream out;
    {
        // Construction already draws the first text. Padding counts characters, not UTF-8 bytes:
        // 21 columns, then 19 plus two spaces. The inner block ends before the check because
        // destruction blanks the last 19 columns.
        ProgressLine line(&out);
        line.pageReceived();
        line.pagesExpected(2);
        line.pageReceived();
        line.stationsKept(7);
    }
    // Each redraw returns to the start of the line and blanks what a longer text left.
    EXPECT_EQ(out.str(),
              "\rFlux : interrogation…"
              "\rFlux : 1 page reçue  "
              "\rFlux : 1 page reçue sur 2"
              "\rFlux : 2 pages reçues sur 2"
              "\r7 stations retenues        "
              "\r                   \r");
}

TEST(ProgressLine, ChunkedLookupsAddUpTheirPages)
{
    std::ostringstream out;
    ProgressLine line(&out);
    // Expected pages accumulate over lookups: 2, then 2 + 1 = 3. The third page arrives while the
    // total is still 2, so that redraw drops "sur".
    for (const int pages : {2, 1}) {
        line.pageReceived();
        line.pagesExpected(pages);
        for (int more = 1; more < pages; ++more) line.pageReceived();
    }
    EXPECT_TRUE(out.str().ends_with("\rFlux : 2 pages reçues sur 2"
                                    "\rFlux : 3 pages reçues      "
                                    "\rFlux : 3 pages reçues sur 3"))
        << out.str();
}

}  // namespace
}  // namespace daruvel::cli
