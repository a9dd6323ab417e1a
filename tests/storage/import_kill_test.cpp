#include "storage/history_import.hpp"

#include "emulator/history_file_generator.hpp"
#include "support/temporary_directory.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace daruvel {
namespace {

using testing::TemporaryDirectory;

const Timestamp importedAt = std::chrono::sys_days(std::chrono::year(2026) / 12 / 16);
constexpr double anywhere = 20100;  // km: half the Earth's circumference, and more
constexpr std::size_t batchPrices = 2000;  // a few batches of a small file

// An import killed with SIGKILL between two batches: the database opens, holds every batch
// the child reported committed, and a new run of the file completes it to what a run that
// was never killed stores.
TEST(HistoryImport, AKilledImportKeepsEveryCommittedBatch)
{
    TemporaryDirectory directory;
    const auto file = directory.path() / "annuel.xml";
    {
        std::ofstream out(file, std::ios::binary);
        writeHistoryFile({.stations = 3000, .days = 5, .seed = 3}, out);
    }
    int reports[2];
    ASSERT_EQ(::pipe(reports), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(reports[0]);
        StationDatabase database(directory.path() / "killed");
        int batches = 0;
        const auto reportBatch = [&](const ImportProgress& progress) {
            // Tell the parent how far the committed batches go, then wait to be killed.
            const std::size_t stations = progress.stations;
            if (::write(reports[1], &stations, sizeof stations) != sizeof stations) ::_exit(3);
            if (++batches == 2) ::pause();
        };
        importHistory(database, file, importedAt, reportBatch, batchPrices);
        ::_exit(2);  // never reached while the kill comes
    }
    ::close(reports[1]);
    std::size_t committed = 0;
    for (int batch = 0; batch < 2; ++batch) {
        ASSERT_EQ(::read(reports[0], &committed, sizeof committed),
                  static_cast<ssize_t>(sizeof committed));
    }
    ::close(reports[0]);
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));

    StationDatabase killed(directory.path() / "killed");
    EXPECT_EQ(killed.stationsNear({46.6, 2.4}, anywhere).size(), committed);
    const ImportProgress resumed = importHistory(killed, file, importedAt, {}, batchPrices);

    StationDatabase whole(directory.path() / "whole");
    const ImportProgress once = importHistory(whole, file, importedAt);
    EXPECT_GT(resumed.pricesAdded, 0U);
    EXPECT_LT(resumed.pricesAdded, once.pricesAdded);
    const auto killedStations = killed.stationsNear({46.6, 2.4}, anywhere);
    const auto wholeStations = whole.stationsNear({46.6, 2.4}, anywhere);
    ASSERT_EQ(killedStations.size(), wholeStations.size());
    for (std::size_t i = 0; i < wholeStations.size(); ++i) {
        const std::int64_t id = wholeStations[i].station.id;
        for (FuelType fuel : allFuelTypes) {
            ASSERT_EQ(killed.priceSeries(id, fuel, Timestamp()),
                      whole.priceSeries(id, fuel, Timestamp()))
                << id;
        }
    }
}

}  // namespace
}  // namespace daruvel
