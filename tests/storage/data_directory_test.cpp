/*
 * Runs dataDirectory over tables of inputs, passing the environment as a plain value so that the
 * tests never set the process's own variables.
 */
#include "storage/data_directory.hpp"

#include <gtest/gtest.h>

namespace daruvel {
namespace {

struct Case {
    const char* what;
    std::optional<std::filesystem::path> explicitDirectory;
    DataEnvironment environment;
    std::optional<std::filesystem::path> expected;
};

TEST(DataDirectory, FollowsTheFlagThenTheVariablesThenXdgThenHome)
{
    // Rows go down the order of precedence, dropping the source that won before. The flag and the
    // first variable are used as they stand, while "/xdg" gains "daruvel" and the home directory
    // gains ".local/share/daruvel".
    const Case cases[] = {
        {"flag first", "/flag", {"/env", "/xdg", "/home/ana"}, "/flag"},
        {"empty flag ignored", "", {"/env", "/xdg", "/home/ana"}, "/env"},
        {"DARUVEL_DATA_DIR next", std::nullopt, {"/env", "/xdg", "/home/ana"}, "/env"},
        {"XDG data home", std::nullopt, {std::nullopt, "/xdg", "/home/ana"}, "/xdg/daruvel"},
        {"relative XDG ignored", std::nullopt, {std::nullopt, "xdg", "/home/ana"},
         "/home/ana/.local/share/daruvel"},
        {"home", std::nullopt, {std::nullopt, std::nullopt, "/home/ana"},
         "/home/ana/.local/share/daruvel"},
        {"nothing known", std::nullopt, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dataDirectory(c.explicitDirectory, c.environment), c.expected) << c.what;
    }
}

TEST(DataDirectory, KeepsTheDemoFeedsPricesApart)
{
    // The demo subdirectory goes under whichever directory was chosen, even an explicit one. With
    // nothing chosen the result stays empty, not a bare relative "demo".
    const DataEnvironment environment{"/env", "/xdg", "/home/ana"};
    EXPECT_EQ(dataDirectory("/flag", environment, true), std::filesystem::path("/flag/demo"));
    EXPECT_EQ(dataDirectory(std::nullopt, environment, false), std::filesystem::path("/env"));
    EXPECT_EQ(dataDirectory(std::nullopt, DataEnvironment{}, true), std::nullopt);
}

}  // namespace
}  // namespace daruvel
