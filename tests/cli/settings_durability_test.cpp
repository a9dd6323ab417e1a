// `daruvel-cli settings set` killed while it writes: the settings file is always whole.

#include "cli_process.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <optional>
#include <random>
#include <thread>

namespace daruvel {
namespace {

using namespace std::chrono_literals;

// The saved tank size, or nothing when the file is missing, unreadable or lacks it.
std::optional<double> savedTank(const std::filesystem::path& file)
{
    const auto parsed = nlohmann::json::parse(test::readFile(file), nullptr, false);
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
    std::string pattern = testing::TempDir() + "daruvel-durability-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) return {.failure = "no temporary folder"};
    const std::filesystem::path directory = pattern;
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
            tally.failure = "round " + std::to_string(round) + ": " + test::readFile(file);
        else if (std::filesystem::status(file).permissions() !=
                 (std::filesystem::perms::owner_read | std::filesystem::perms::owner_write))
            tally.failure = "round " + std::to_string(round) + ": not private any more";
        tally.changed += saved && *saved != old;
        old = saved.value_or(old);
    }
    tally.leftovers = temporaryFilesIn(directory);
    std::filesystem::remove_all(directory);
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

}  // namespace
}  // namespace daruvel
