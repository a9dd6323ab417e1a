// `daruvel-cli settings set` killed while it writes: the settings file is always whole.

#include "cli_process.hpp"
#include "support/file_contents.hpp"
#include "support/temporary_directory.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <thread>

namespace daruvel {
namespace {

using namespace std::chrono_literals;

// The saved tank size, or nothing when the file is missing, unreadable or lacks it.
std::optional<double> savedTank(const std::filesystem::path& file)
{
    const auto parsed = nlohmann::json::parse(testing::readFile(file), nullptr, false);
    if (!parsed.is_object() || !parsed.contains("tankLiters")) return std::nullopt;
    return parsed["tankLiters"].get<double>();
}

// The writer's temporary files, there from its creation until the rename, and left behind when
// it is killed in between.
std::size_t temporaryFilesIn(const std::filesystem::path& directory)
{
    std::size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(directory))
        count += entry.path().filename().string().starts_with("defaults.json.tmp-");
    return count;
}

struct Tally {
    int killedWriting = 0;
    int changed = 0;
    std::size_t leftovers = 0;
    std::string failure;  // empty while every round held
};

// `rounds` writes into a folder of its own, each killed at a random moment of its write.
Tally strike(int rounds, unsigned seed)
{
    const testing::TemporaryDirectory folder("daruvel-durability-");
    const std::filesystem::path& directory = folder.path();
    const auto file = directory / "defaults.json";
    const auto set = [&](int liters) {
        return std::vector<std::string>{
            "settings", "set", "tank", std::to_string(liters), "--config-dir", directory.string()};
    };
    Tally tally;
    if (test::runCli(set(40)).exitCode != 0) tally.failure = "the first write failed";

    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMicroseconds(0, 3000);
    double old = 40;
    for (int round = 0; round < rounds && tally.failure.empty(); ++round) {
        const int next = old == 40 ? 41 : 40;
        const auto leftBefore = temporaryFilesIn(directory);
        test::CliProcess writer(set(next));
        // Start-up takes most of the run: wait for the write to begin, then strike within it.
        const auto giveUp = std::chrono::steady_clock::now() + 10s;
        while (temporaryFilesIn(directory) == leftBefore && !writer.exited() &&
               std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(100us);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        writer.kill(SIGKILL);
        tally.killedWriting += writer.finish().signal == SIGKILL;

        const auto saved = savedTank(file);
        if (!saved || (*saved != old && *saved != next))
            tally.failure = "round " + std::to_string(round) + ": " + testing::readFile(file);
        else if (std::filesystem::status(file).permissions() !=
                 (std::filesystem::perms::owner_read | std::filesystem::perms::owner_write))
            tally.failure = "round " + std::to_string(round) + ": not private any more";
        tally.changed += saved && *saved != old;
        old = saved.value_or(old);
    }
    tally.leftovers = temporaryFilesIn(directory);
    return tally;
}

TEST(SettingsDurabilityTest, KilledWritesLeaveTheOldOrTheNewValue)
{
    // Four folders at once, so that the 200 start-ups overlap.
    constexpr int lanes = 4;
    std::vector<Tally> tallies(lanes);
    {
        std::vector<std::jthread> threads;
        for (int lane = 0; lane < lanes; ++lane)
            threads.emplace_back([&tallies, lane] {
                tallies[lane] = strike(200 / lanes, 20261216 + static_cast<unsigned>(lane));
            });
    }
    Tally total;
    for (const Tally& tally : tallies) {
        EXPECT_EQ(tally.failure, "");
        total.killedWriting += tally.killedWriting;
        total.changed += tally.changed;
        total.leftovers += tally.leftovers;
    }
    // Figures for docs/RELIABILITY.md.
    std::cout << "killed while writing: " << total.killedWriting
              << "/200, writes that got through: " << total.changed
              << ", temporary files left: " << total.leftovers << '\n';
    EXPECT_GT(total.killedWriting, 0);
}

// The saved favourites, or nothing when the file is missing, unreadable or lacks them.
std::optional<std::set<std::int64_t>> savedFavorites(const std::filesystem::path& file)
{
    const auto parsed = nlohmann::json::parse(testing::readFile(file), nullptr, false);
    if (!parsed.is_object() || !parsed.contains("favoriteStationIDs")) return std::nullopt;
    return parsed["favoriteStationIDs"].get<std::set<std::int64_t>>();
}

std::vector<std::string> favoritesAdd(std::int64_t id, const std::filesystem::path& folder)
{
    return {"favorites", "add", std::to_string(id), "--config-dir", folder.string()};
}

// Each add reads the set afresh under the lock: none of twenty at once is lost.
TEST(SettingsSharingTest, ParallelAddsKeepEveryId)
{
    const testing::TemporaryDirectory shared("daruvel-shared-");
    const std::filesystem::path& folder = shared.path();
    std::vector<std::unique_ptr<test::CliProcess>> adds;
    std::set<std::int64_t> expected;
    for (std::int64_t id = 1; id <= 20; ++id) {
        adds.push_back(std::make_unique<test::CliProcess>(favoritesAdd(id, folder)));
        expected.insert(id);
    }
    for (auto& add : adds) {
        const auto outcome = add->finish();
        EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
    }
    EXPECT_EQ(savedFavorites(folder / "defaults.json"), expected);
}

// Two writers into one folder, each add killed with SIGKILL at a random moment or let through:
// the file always parses, and every add that said "Ajoutée" stays.
TEST(SettingsSharingTest, KilledWritersNeverLoseAnAcknowledgedChange)
{
    const testing::TemporaryDirectory shared("daruvel-shared-");
    const std::filesystem::path& folder = shared.path();
    const auto file = folder / "defaults.json";
    constexpr int rounds = 60;
    std::mt19937 random(20261216);
    std::uniform_int_distribution<int> delayMicroseconds(0, 20000);
    std::set<std::int64_t> acknowledged;
    int killed = 0;
    for (int round = 0; round < rounds; ++round) {
        test::CliProcess first(favoritesAdd(2 * round + 1, folder));
        test::CliProcess second(favoritesAdd(2 * round + 2, folder));
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        // One of the two, in turn, is killed; the other ends by itself.
        (round % 2 == 0 ? first : second).kill(SIGKILL);
        for (auto* writer : {&first, &second}) {
            const auto outcome = writer->finish(60s);
            killed += outcome.signal == SIGKILL;
            if (outcome.exitCode == 0 && outcome.out.starts_with("Ajoutée aux favoris : "))
                acknowledged.insert(std::stoll(outcome.out.substr(outcome.out.find(": ") + 2)));
        }
        const auto saved = savedFavorites(file);
        if (!acknowledged.empty()) {
            ASSERT_TRUE(saved) << "round " << round << ": " << testing::readFile(file);
            for (const std::int64_t id : acknowledged)
                ASSERT_TRUE(saved->contains(id)) << "round " << round << ", id " << id;
        }
    }
    std::cout << "killed: " << killed << "/" << rounds
              << ", acknowledged adds: " << acknowledged.size() << "/" << 2 * rounds << '\n';
    EXPECT_GT(killed, 0);
    EXPECT_GE(acknowledged.size(), static_cast<std::size_t>(rounds));
}

}  // namespace
}  // namespace daruvel
