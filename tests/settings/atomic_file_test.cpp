/*
 * These tests check writeFileAtomically and removeAbandonedWrites against a real folder that is
 * new for each test. A write is judged by what it leaves behind: the contents, the permission bits
 * and the exact list of names, so a stray temporary file fails the test. The write function
 * returns an error code, which is why EXPECT_FALSE means success throughout.
 */
#include "settings/atomic_file.hpp"

#include "support/file_contents.hpp"
#include "support/temporary_directory.hpp"

#include <gtest/gtest.h>

namespace daruvel {
namespace {

using testing::fileNames;
using testing::permissions;
using testing::readFile;
using testing::TemporaryDirectory;

TEST(WriteFileAtomically, CreatesPrivateFoldersAndFile)
{
    const TemporaryDirectory root;
    const auto file = root.path() / "a" / "b" / "defaults.json";

    // The first call has to create both missing folders; the second finds them in place and must
    // replace the file, not append to it.
    EXPECT_FALSE(writeFileAtomically(file, "first"));
    EXPECT_FALSE(writeFileAtomically(file, "second"));

    EXPECT_EQ(readFile(file), "second");
    EXPECT_EQ(permissions(file), 0600U);
    EXPECT_EQ(permissions(root.path() / "a"), 0700U);
    EXPECT_EQ(permissions(root.path() / "a" / "b"), 0700U);
    EXPECT_EQ(fileNames(file.parent_path()), std::vector<std::string>{"defaults.json"});
}

TEST(WriteFileAtomically, KeepsThePrivateModeUnderAPermissiveFile)
{
    const TemporaryDirectory root;
    const auto file = root.path() / "defaults.json";
    testing::writeFile(file, "old");
    // The old file is opened to everyone, so 0600 afterwards proves that the new file does not
    // inherit the mode of the one it replaces.
    std::filesystem::permissions(file, std::filesystem::perms::all);

    EXPECT_FALSE(writeFileAtomically(file, "new"));
    EXPECT_EQ(permissions(file), 0600U);
}

TEST(WriteFileAtomically, FailedRenameLeavesNoTemporaryFile)
{
    const TemporaryDirectory root;
    const auto file = root.path() / "defaults.json";
    // A folder that is not empty at the target path cannot be replaced by a file, which makes the
    // last step of the write fail.
    std::filesystem::create_directories(file / "occupied");

    EXPECT_EQ(writeFileAtomically(file, "new"), std::errc::is_a_directory);
    EXPECT_EQ(fileNames(root.path()), std::vector<std::string>{"defaults.json"});
    EXPECT_TRUE(std::filesystem::is_directory(file / "occupied"));
}

TEST(WriteFileAtomically, RemovesOnlyTheOldTemporaryFilesOfItsFile)
{
    const TemporaryDirectory root;
    const auto file = root.path() / "defaults.json";
    // Five minutes is well past the one-minute limit passed below, so only the file left with its
    // fresh time counts as still in use.
    const auto longAgo = std::filesystem::file_time_type::clock::now() - std::chrono::minutes(5);
    for (const char* name : {"defaults.json", "defaults.json.tmp-killed",
                             "defaults.json.tmp-live00", "other.json.tmp-killed"}) {
        testing::writeFile(root.path() / name, "");
        if (std::string_view(name) != "defaults.json.tmp-live00")
            std::filesystem::last_write_time(root.path() / name, longAgo);
    }

    // Of the three old files one goes: the target itself has no temporary suffix, and the other
    // belongs to other.json.
    removeAbandonedWrites(file, std::chrono::minutes(1));

    EXPECT_EQ(fileNames(root.path()),
              (std::vector<std::string>{"defaults.json", "defaults.json.tmp-live00",
                                        "other.json.tmp-killed"}));
}

TEST(WriteFileAtomically, ReportsAFolderThatCannotBeMade)
{
    const TemporaryDirectory root;
    testing::writeFile(root.path() / "plain", "");

    EXPECT_EQ(writeFileAtomically(root.path() / "plain" / "sub" / "defaults.json", "new"),
              std::errc::not_a_directory);
}

}  // namespace
}  // namespace daruvel
