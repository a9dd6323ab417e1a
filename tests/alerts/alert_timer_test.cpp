// The drop-in that carries the folders of `alerts enable` into the timer's service: where it
// goes, and folder names systemd would otherwise read as specifiers, escapes or quotes.

#include "alerts/alert_timer.hpp"

#include <gtest/gtest.h>

namespace daruvel {
namespace {

TEST(AlertTimer, FolderNamesAreWrittenAsSystemdReadsThem)
{
    const std::pair<const char*, const char*> cases[] = {
        {"/home/a/données", "/home/a/données"},
        {"/home/a/100% sûr", "/home/a/100%% sûr"},
        {"/home/a/%h", "/home/a/%%h"},
        {"/home/a/\"x\"", "/home/a/\\\"x\\\""},
        {"/home/a/back\\slash", "/home/a/back\\\\slash"},
        {"/home/a/line\nbreak", "/home/a/line\\x0abreak"},
        {"/home/a/$HOME", "/home/a/$HOME"},
    };
    for (const auto& [folder, written] : cases) {
        EXPECT_EQ(alertFoldersDropInText({folder, std::nullopt}),
                  "# Written by daruvel-cli alerts enable (or the app's switch): the folders it "
                  "used.\n[Service]\nEnvironment=\"DARUVEL_DATA_DIR=" +
                      std::string(written) + "\"\n")
            << folder;
    }
}

TEST(AlertTimer, TheDropInLivesInTheUsersSystemdFolder)
{
    const std::string unit = "systemd/user/daruvel-alerts.service.d/daruvel-folders.conf";
    EXPECT_EQ(alertFoldersDropIn({std::nullopt, "/x/config", "/home/a"}),
              std::filesystem::path("/x/config/" + unit));
    EXPECT_EQ(alertFoldersDropIn({std::nullopt, std::nullopt, "/home/a"}),
              std::filesystem::path("/home/a/.config/" + unit));
    EXPECT_EQ(alertFoldersDropIn({}), std::nullopt);
}

}  // namespace
}  // namespace daruvel
