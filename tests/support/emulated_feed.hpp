#pragma once

#include "emulator/fault_rule.hpp"
#include "emulator/feed_emulator.hpp"
#include "support/temporary_directory.hpp"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace daruvel::testing {

// The emulator on loopback over a dataset file (the feed's JSON records), beside a settings
// folder of the test's own so that nothing saved elsewhere leaks in: what a test of the CLI
// runs against.
class EmulatedFeed {
public:
    explicit EmulatedFeed(std::filesystem::path datasetFile);

    // (Re)starts the emulator with these faults, its address search answering 429 to the first
    // `geocoderRefusals` requests; the settings folder stays. A failure to start fails the
    // running test and leaves no emulator.
    void start(std::vector<FaultRule> faults = {}, int geocoderRefusals = 0);

    std::string recordsUrl() const { return emulator_ ? emulator_->recordsUrl() : std::string(); }
    std::string routeUrl() const { return emulator_ ? emulator_->routeUrl() : std::string(); }
    std::string geocoderUrl() const
    {
        return emulator_ ? emulator_->geocoderUrl() : std::string();
    }
    const std::filesystem::path& configDir() const { return configDir_.path(); }

    // A search of this feed from central Nantes at a fixed time, then `extra`: the CLI's
    // arguments without the program name.
    std::vector<std::string> searchArguments(const std::vector<std::string>& extra) const;

private:
    std::filesystem::path datasetFile_;
    TemporaryDirectory configDir_{"daruvel-cli-"};
    std::unique_ptr<FeedEmulator> emulator_;
};

}  // namespace daruvel::testing
