// The ministry's history files as the emulator serves them.
#include "emulator/dataset.hpp"
#include "emulator/feed_emulator.hpp"
#include "emulator/history_endpoint.hpp"
#include "loopback_client.hpp"

#include <gtest/gtest.h>

namespace daruvel {
namespace {

using namespace std::chrono;

TEST(HistoryEndpoint, ReadsTheMinistrysPaths)
{
    // An empty file marks a path that must be refused. The 5 passed to each call comes back as the
    // station count. A year path starts on 1 January and spans the whole year: 366 days for 2024,
    // a leap year, and 365 for 2019.
    const struct {
        const char* path;
        std::optional<HistoryFileOptions> file;
    } cases[] = {
        {"/opendata/jour/20240513",
         HistoryFileOptions{.stations = 5, .firstDay = sys_days(2024y / May / 13)}},
        {"/opendata/jour/20210228",  // before 2022: thousandths
         HistoryFileOptions{
             .stations = 5, .firstDay = sys_days(2021y / February / 28), .thousandths = true}},
        {"/opendata/annee/2024",
         HistoryFileOptions{.stations = 5, .firstDay = sys_days(2024y / January / 1), .days = 366}},
        {"/opendata/annee/2019", HistoryFileOptions{.stations = 5,
                                                    .firstDay = sys_days(2019y / January / 1),
                                                    .days = 365,
                                                    .thousandths = true}},
        {"/opendata/jour/20240230", std::nullopt},  // no such day
        {"/opendata/jour/2024051", std::nullopt},
        {"/opendata/jour/2024-05-13", std::nullopt},
        {"/opendata/annee/24", std::nullopt},
        {"/opendata/instantane", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(historyFileAt(c.path, 5), c.file) << c.path;
}

TEST(HistoryEndpoint, ServesTheGeneratedFileInLatin1)
{
    FeedEmulatorOptions options;
    // Must equal the count given to historyFileAt below, or the two bodies would differ. The
    // dataset itself is empty, since history files are generated without its records.
    options.historyStations = 3;
    auto emulator =
        FeedEmulator::start(std::make_shared<const Dataset>(Dataset::fromJson("[]").value()),
                            options)
            .value();

    const auto day = test::get(emulator->historyUrl("jour/20240513"), {});
    ASSERT_EQ(day.status, 200);
    EXPECT_EQ(day.contentType, "text/xml; charset=ISO-8859-1");
    // Compares whole bodies, which relies on the generator giving the same bytes for the same
    // options each time.
    EXPECT_EQ(day.body, generateHistoryFile(*historyFileAt("/opendata/jour/20240513", 3)));

    // Month 13, day 32: a path with eight digits that names no date is answered as not found.
    EXPECT_EQ(test::get(emulator->historyUrl("jour/20241332"), {}).status, 404);
}

}  // namespace
}  // namespace daruvel
