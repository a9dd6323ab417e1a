/*
 * Turns a dataset file into a running emulator and builds the arguments of a search pointed at it.
 * A step that fails reports a gtest failure and returns, so the emulator pointer is set only once
 * everything has worked.
 */
#include "support/emulated_feed.hpp"

#include "emulator/dataset.hpp"
#include "support/file_contents.hpp"

#include <gtest/gtest.h>

namespace daruvel::testing {

EmulatedFeed::EmulatedFeed(std::filesystem::path datasetFile)
    : datasetFile_(std::move(datasetFile))
{
    start();
}

void EmulatedFeed::start(std::vector<FaultRule> faults, int geocoderRefusals)
{
    // The old emulator goes first: if a step below fails, the URL getters return an empty string,
    // not the address of an emulator with the previous faults.
    emulator_.reset();
    auto dataset = Dataset::fromJson(readFile(datasetFile_));
    if (!dataset) {
        ADD_FAILURE() << datasetFile_ << ": " << dataset.error();
        return;
    }
    FeedEmulatorOptions options;
    options.faults = std::move(faults);
    options.geocoderRefusals = geocoderRefusals;
    auto started = FeedEmulator::start(
        std::make_shared<const Dataset>(std::move(dataset).value()), std::move(options));
    if (!started) {
        ADD_FAILURE() << started.error();
        return;
    }
    emulator_ = std::move(started).value();
}

std::vector<std::string> EmulatedFeed::searchArguments(const std::vector<std::string>& extra) const
{
    std::vector<std::string> arguments{"search", "--feed-url", recordsUrl(),           "--at",
                                       "47.2184,-1.5536", "--now", "2026-12-15T08:00:00Z"};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    return arguments;
}

}  // namespace daruvel::testing
