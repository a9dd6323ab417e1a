/*
 * These tests drive DefaultsStore against real files, since what matters is what a later process
 * finds on disk. Most write through one store and read through a second one opened on the same
 * folder, which separates saved values from those held only in memory. Setters return an error
 * code, so EXPECT_FALSE means the value was saved. Others prepare a damaged file, a blocked folder
 * or a competing writer first, and two fork a child process so that a size limit or a kill strikes
 * the writer alone.
 */
#include "settings/defaults_store.hpp"

#include "support/file_contents.hpp"
#include "support/temporary_directory.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <regex>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace daruvel {
namespace {

using ::testing::ElementsAre;
using testing::fileNames;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using testing::readFile;
using testing::TemporaryDirectory;
using testing::writeFile;

// The explicit length keeps the bytes after the embedded null, and 20 takes in the literal's final
// null as well. The invalid UTF-8 cannot stand in a JSON string as it is, so the store has to
// encode it.
const std::string kOddBytes("{\"a\":1}\0\xff\xfe\x80 caf\xc3\xa9 \xc3", 20);

// Members are initialised in the order written, so root must stay first. The daruvel folder itself
// is not created here: tests that put a file in it make it themselves, the others leave that to
// the store.
class DefaultsStoreTest : public ::testing::Test {
protected:
    TemporaryDirectory root;
    std::filesystem::path directory = root.path() / "daruvel";
    std::filesystem::path file = directory / "defaults.json";
};

TEST_F(DefaultsStoreTest, EveryTypeRoundTripsAcrossAReopen)
{
    // The two extreme values would lose digits if the numbers passed through a double on the way.
    const std::vector<std::int64_t> ids{3, -1, 75008001, INT64_MAX, INT64_MIN};
    {
        // The inner scope destroys this store before the file is opened again, so the values below
        // can only come from disk.
        DefaultsStore store(directory);
        EXPECT_FALSE(store.setString("defaultFuel", "SP95-E10"));
        EXPECT_FALSE(store.setDouble("tankLiters", 47.3));
        // 0.1 has no exact binary form, and the checks compare for equality, so the saved text
        // must carry enough digits to give back the same double.
        EXPECT_FALSE(store.setDouble("consumption", 0.1));
        EXPECT_FALSE(store.setIntegerArray("favoriteStationIDs", ids));
        // A saved empty array is distinct from a missing key: it reads as an empty vector, not as
        // nullopt.
        EXPECT_FALSE(store.setIntegerArray("empty", {}));
        EXPECT_FALSE(store.setBytes("recentPlaces", kOddBytes));
        EXPECT_FALSE(store.setString("defaultFuel", "Gazole"));  // replaces

        EXPECT_EQ(store.stringValue("defaultFuel"), "Gazole");
        EXPECT_EQ(store.bytes("recentPlaces"), kOddBytes);
    }
    const DefaultsStore reopened(directory);
    EXPECT_EQ(reopened.stringValue("defaultFuel"), "Gazole");
    EXPECT_EQ(reopened.doubleValue("tankLiters"), 47.3);
    EXPECT_EQ(reopened.doubleValue("consumption"), 0.1);
    EXPECT_EQ(reopened.integerArray("favoriteStationIDs"), ids);
    EXPECT_EQ(reopened.integerArray("empty"), std::vector<std::int64_t>{});
    EXPECT_EQ(reopened.bytes("recentPlaces"), kOddBytes);
}

TEST_F(DefaultsStoreTest, MissingKeysReadAbsentAndConstructionWritesNothing)
{
    const DefaultsStore store(directory);
    EXPECT_EQ(store.stringValue("defaultFuel"), std::nullopt);
    EXPECT_EQ(store.doubleValue("tankLiters"), std::nullopt);
    EXPECT_EQ(store.integerArray("favoriteStationIDs"), std::nullopt);
    // Bytes have no absent state: a missing key reads as an empty string, unlike the other three
    // getters, which return nullopt.
    EXPECT_EQ(store.bytes("recentPlaces"), "");
    // Merely opening a store must leave the disk alone; the folder appears with the first write.
    EXPECT_FALSE(std::filesystem::exists(directory));
}

TEST_F(DefaultsStoreTest, ValuesOfAnotherTypeReadAbsent)
{
    std::filesystem::create_directory(directory);
    // Bytes are stored as an object whose single member is $bytes, holding padded Base64: AP8=
    // stands for 00 ff, and without its padding it is refused. The value in "too big" is INT64_MAX
    // plus one, which does not fit the element type.
    writeFile(file, R"({
        "string": "Gazole", "float": 6.5, "integer": 60, "negative": -2, "true": true,
        "null": null, "object": {}, "ints": [1, -2], "bytes": {"$bytes": "AP8="},
        "mixed": [1, 2.5], "text in array": [1, "2"], "bool in array": [1, true],
        "too big": [9223372036854775808], "smallest": [-9223372036854775808],
        "nested": [[1]], "bad base64": {"$bytes": "AP8"}, "tag and more": {"$bytes": "", "x": 1},
        "tag not text": {"$bytes": [0]}
    })");
    const DefaultsStore store(directory);

    // Each row gives what the four getters return for one key. No row has more than one usable
    // value, so a getter that converts between types, such as true to 1, fails here.
    const struct {
        std::string_view key;
        std::optional<std::string> string;
        std::optional<double> number;
        std::optional<std::vector<std::int64_t>> integers;
        std::string bytes;
    } cases[] = {
        {"string", "Gazole", {}, {}, ""},
        {"float", {}, 6.5, {}, ""},
        {"integer", {}, 60.0, {}, ""},  // a number written by hand is still a number
        {"negative", {}, -2.0, {}, ""},
        {"true", {}, {}, {}, ""},
        {"null", {}, {}, {}, ""},
        {"object", {}, {}, {}, ""},
        {"ints", {}, {}, std::vector<std::int64_t>{1, -2}, ""},
        {"bytes", {}, {}, {}, std::string("\0\xff", 2)},
        {"mixed", {}, {}, {}, ""},
        {"text in array", {}, {}, {}, ""},
        {"bool in array", {}, {}, {}, ""},
        {"too big", {}, {}, {}, ""},
        {"smallest", {}, {}, std::vector<std::int64_t>{INT64_MIN}, ""},
        {"nested", {}, {}, {}, ""},
        {"bad base64", {}, {}, {}, ""},
        {"tag and more", {}, {}, {}, ""},
        {"tag not text", {}, {}, {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(store.stringValue(c.key), c.string);
        EXPECT_EQ(store.doubleValue(c.key), c.number);
        EXPECT_EQ(store.integerArray(c.key), c.integers);
        // For bytes a value of the wrong type cannot be told from an empty one, since both give an
        // empty string.
        EXPECT_EQ(store.bytes(c.key), c.bytes);
    }
}

TEST_F(DefaultsStoreTest, WritesAPrivateFileInAPrivateFolderAndNoTemporaryFile)
{
    DefaultsStore store(directory);
    EXPECT_FALSE(store.setDouble("tankLiters", 50.0));
    EXPECT_FALSE(store.setBytes("recentPlaces", "[]"));

    EXPECT_EQ(testing::permissions(file), 0600U);
    // The lock is a file of its own beside the data and stays after the write, so it belongs in
    // the expected listing below.
    EXPECT_EQ(testing::permissions(directory / "defaults.json.lock"), 0600U);
    EXPECT_EQ(testing::permissions(directory), 0700U);
    EXPECT_THAT(fileNames(directory), ElementsAre("defaults.json", "defaults.json.lock"));
}

TEST_F(DefaultsStoreTest, UnusableFileIsMovedAsideAndTheStoreStartsEmpty)
{
    // The third and last are valid JSON, but the top level is not an object, so they are as
    // unusable as the empty, cut-off and badly encoded ones.
    const std::string contents[] = {"", "{\"tankLiters\": 50", "[50]", "\"\xff\"", "null"};
    // The suffix is a date and time of the form 8 digits, T, 6 digits, Z.
    const std::regex asideName(R"(defaults\.json\.corrupt-\d{8}T\d{6}Z)");
    for (const auto& content : contents) {
        SCOPED_TRACE(content);
        // Each round needs an empty folder, or files set aside earlier would upset the count of
        // names below.
        std::filesystem::remove_all(directory);
        std::filesystem::create_directory(directory);
        writeFile(file, content);

        DefaultsStore store(directory);
        EXPECT_EQ(store.doubleValue("tankLiters"), std::nullopt);
        // A notice is given only when the file could not be moved away; here the move worked.
        EXPECT_EQ(store.damageNotice(), std::nullopt);
        const auto names = fileNames(directory);
        // The names come sorted, so the .corrupt- file precedes the .lock file. Opening the store
        // created the lock, as nothing has been saved yet.
        ASSERT_EQ(names.size(), 2U);
        EXPECT_TRUE(std::regex_match(names[0], asideName)) << names[0];
        EXPECT_EQ(names[1], "defaults.json.lock");
        // The damaged contents are kept byte for byte, so a user can still recover something from
        // them.
        EXPECT_EQ(readFile(directory / names[0]), content);

        EXPECT_FALSE(store.setDouble("tankLiters", 55.0));
        EXPECT_EQ(DefaultsStore(directory).doubleValue("tankLiters"), 55.0);
    }
}

// What is not a small regular file is never read: opening the store neither blocks (a FIFO
// with no writer), reads without end (/dev/zero) nor throws (a folder); the thing is set aside
// and the defaults apply.
TEST_F(DefaultsStoreTest, WhatIsNotASmallRegularFileIsSetAsideUnread)
{
    // Each make function puts its obstacle at the path of the settings file. An ASSERT inside one
    // leaves only that function, not the test.
    const struct {
        const char* name;
        std::function<void()> make;
    } cases[] = {
        {"folder", [&] { std::filesystem::create_directories(file / "inside"); }},
        {"FIFO", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
        {"/dev/zero", [&] { std::filesystem::create_symlink("/dev/zero", file); }},
        {"too big",
         [&] {
             // The text is valid JSON, so only its size can rule it out: maxFileBytes of filler
             // plus the characters around it exceed the limit.
             writeFile(file, "{\"a\": \"" + std::string(DefaultsStore::maxFileBytes, 'x') + "\"}");
         }},
        {"unreadable",
         [&] {
             writeFile(file, R"({"tankLiters": 60})");
             std::filesystem::permissions(file, std::filesystem::perms::none);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(directory);
        std::filesystem::create_directory(directory);
        c.make();
        // Root reads a file whatever its mode.
        if (std::string_view(c.name) == "unreadable" && ::geteuid() == 0) continue;

        DefaultsStore store(directory);
        EXPECT_EQ(store.doubleValue("tankLiters"), std::nullopt);
        EXPECT_EQ(store.damageNotice(), std::nullopt);
        // symlink_status looks at the link itself. A plain exists would follow a link to /dev/zero
        // and report on the device.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(file)));
        EXPECT_FALSE(store.setDouble("tankLiters", 55.0));
        EXPECT_EQ(DefaultsStore(directory).doubleValue("tankLiters"), 55.0);
    }
}

// A damaged file in a folder that cannot be changed stays where it is, ignored with a message.
TEST_F(DefaultsStoreTest, ADamagedFileThatCannotBeMovedIsIgnoredWithAMessage)
{
    // Root ignores folder permissions, so the move would succeed and there would be no notice to
    // check.
    if (::geteuid() == 0) GTEST_SKIP() << "root may change any folder";
    std::filesystem::create_directory(directory);
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    // Renaming an entry needs write permission on its folder; with read and search alone the store
    // can find the file but not move it.
    std::filesystem::permissions(
        directory, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);

    const DefaultsStore store(directory);
    // Write permission comes back before the first check, because a failed ASSERT leaves the test
    // at once and the fixture must still be able to delete the folder.
    std::filesystem::permissions(directory, std::filesystem::perms::owner_all);
    EXPECT_EQ(store.doubleValue("tankLiters"), std::nullopt);
    ASSERT_TRUE(store.damageNotice());
    EXPECT_THAT(*store.damageNotice(), HasSubstr(file.string()));
    EXPECT_THAT(*store.damageNotice(), HasSubstr("ce n'est pas un fichier ordinaire"));
}

// A write that cannot reach the disk says so; the value stays for this run only.
TEST_F(DefaultsStoreTest, WritesThatCannotReachTheDiskFail)
{
    const auto plainFile = root.path() / "plain";
    writeFile(plainFile, "");
    // Both folders have something other than a directory in their path, so no folder can be
    // created there, whoever runs the test.
    const struct {
        const char* name;
        std::filesystem::path folder;
        std::errc error;
    } cases[] = {
        {"under a plain file", plainFile / "daruvel", std::errc::not_a_directory},
        {"/dev/null", "/dev/null", std::errc::not_a_directory},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DefaultsStore store(c.folder);
        EXPECT_EQ(store.setDouble("tankLiters", 60.0), c.error);
        // The failed value is still served by this store, while a second store on the same folder
        // finds nothing.
        EXPECT_EQ(store.doubleValue("tankLiters"), 60.0);
        EXPECT_EQ(DefaultsStore(c.folder).doubleValue("tankLiters"), std::nullopt);
    }
}

// A full disk, as a file size limit makes it: the write fails and the old file stays whole.
TEST_F(DefaultsStoreTest, AWriteThatRunsOutOfRoomFailsAndKeepsTheOldFile)
{
    ASSERT_FALSE(DefaultsStore(directory).setDouble("tankLiters", 40.0));
    // The file size limit lasts for the rest of a process and would hit later tests too, so it is
    // set in a child.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Both the soft and the hard limit are 4096 bytes. Going past it normally kills the
        // process with SIGXFSZ; with that signal ignored, the write fails with an error that the
        // store can report.
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::signal(SIGXFSZ, SIG_IGN);
        DefaultsStore store(directory);
        // 8192 bytes are twice the limit even before Base64 makes them longer. The child reports
        // through its exit code and leaves with _exit, which skips the fixture's cleanup;
        // otherwise it would delete the folder the parent still needs.
        const auto error = store.setBytes("recentPlaces", std::string(8192, 'x'));
        ::_exit(error == std::errc::file_too_large ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // WIFEXITED comes first because the exit code means nothing if a signal ended the child.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const DefaultsStore reopened(directory);
    EXPECT_EQ(reopened.doubleValue("tankLiters"), 40.0);
    EXPECT_EQ(reopened.bytes("recentPlaces"), "");
}

TEST_F(DefaultsStoreTest, FailedWriteKeepsTheValueForThisRunAndTheNextWrite)
{
    DefaultsStore store(directory);
    // A lock file that cannot be opened stops every write.
    std::filesystem::create_directories(directory / "defaults.json.lock" / "blocker");

    // Here a true result is the expected error.
    EXPECT_TRUE(store.setDouble("tankLiters", 42.0));
    EXPECT_EQ(store.doubleValue("tankLiters"), 42.0);
    EXPECT_THAT(fileNames(directory), ElementsAre("defaults.json.lock"));

    // With the lock path free again, the next write must also save the earlier tankLiters,
    // although only consumption is being set.
    std::filesystem::remove_all(directory / "defaults.json.lock");
    EXPECT_FALSE(store.setDouble("consumption", 5.0));
    const DefaultsStore reopened(directory);
    EXPECT_EQ(reopened.doubleValue("tankLiters"), 42.0);
    EXPECT_EQ(reopened.doubleValue("consumption"), 5.0);
}

TEST_F(DefaultsStoreTest, RefusesValuesJsonCannotHoldAndKeepsThePreviousOne)
{
    DefaultsStore store(directory);
    EXPECT_FALSE(store.setString("defaultFuel", "E85"));
    EXPECT_FALSE(store.setDouble("tankLiters", 50.0));

    // The byte ff never occurs in UTF-8, and c3 below is a lead byte with nothing after it. Keys
    // are checked as well as values.
    EXPECT_EQ(store.setString("defaultFuel", "\xff"), std::errc::illegal_byte_sequence);
    EXPECT_EQ(store.setString("\xc3", "E85"), std::errc::illegal_byte_sequence);
    EXPECT_EQ(store.setDouble("tankLiters", NAN), std::errc::invalid_argument);
    EXPECT_EQ(store.setDouble("tankLiters", INFINITY), std::errc::invalid_argument);

    const DefaultsStore reopened(directory);
    // as_const gives both pointers the same type, which the braced list needs. Checking both shows
    // that a refused value changes neither memory nor disk.
    for (const DefaultsStore* s : {&std::as_const(store), &reopened}) {
        EXPECT_EQ(s->stringValue("defaultFuel"), "E85");
        EXPECT_EQ(s->doubleValue("tankLiters"), 50.0);
    }
}

// Another process's change is read on reload, never lost by this store's next write, and an
// unusable file on reload changes nothing.
TEST_F(DefaultsStoreTest, ReloadReadsWhatAnotherWriterSaved)
{
    // Both stores open before anything is saved, so each starts empty and has its own copy in
    // memory.
    DefaultsStore mine(directory);
    DefaultsStore other(directory);
    ASSERT_FALSE(other.setDouble("tankLiters", 60.0));
    EXPECT_EQ(mine.doubleValue("tankLiters"), std::nullopt);
    // reload returns true only if it brought in a change, which is why the second call returns
    // false.
    EXPECT_TRUE(mine.reload());
    EXPECT_EQ(mine.doubleValue("tankLiters"), 60.0);
    EXPECT_FALSE(mine.reload()) << "nothing new";

    ASSERT_FALSE(other.setDouble("consumption", 5.0));
    // The write merges this key into what is on disk now. Saving only the copy in memory would
    // erase the consumption value the other store has just written.
    ASSERT_FALSE(mine.setString("defaultFuel", "e10"));  // without reading it first
    EXPECT_EQ(mine.doubleValue("consumption"), 5.0);

    // The half-written text bypasses the store. reload keeps the values it already holds instead
    // of falling back to an empty set.
    writeFile(file, "{ half");
    EXPECT_FALSE(mine.reload());
    EXPECT_EQ(mine.stringValue("defaultFuel"), "e10");
}

// A writer killed at random moments must always leave a whole file, old or new.
TEST_F(DefaultsStoreTest, KilledWriterLeavesTheOldOrTheNewFile)
{
    // A large payload makes each write take longer, so that more of the kills land in the middle
    // of one.
    const std::string payload(64 * 1024, 'x');
    // The round number in front makes every payload different, so the parent can tell which round
    // it came from.
    auto bytesFor = [&](std::int64_t round) { return std::to_string(round) + payload; };
    {
        // Round 0 is saved in full first, so even a child killed before its first write leaves
        // something to read.
        DefaultsStore store(directory);
        ASSERT_FALSE(store.setIntegerArray("round", std::vector<std::int64_t>{0}));
        ASSERT_FALSE(store.setBytes("payload", bytesFor(0)));
    }
    // The fixed seed repeats the same delays in each run, though where a kill lands still depends
    // on scheduling.
    std::mt19937 random(20261216);
    std::uniform_int_distribution<int> delayMicroseconds(0, 3000);
    std::int64_t lastSeen = 0;
    for (int kill = 0; kill < 25; ++kill) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            DefaultsStore store(directory);
            // The child goes on from the last round the parent saw, so the numbers keep rising
            // from one kill to the next. The upper bound only stops it from running forever.
            for (std::int64_t round = lastSeen + 1; round < lastSeen + 100000; ++round) {
                (void)store.setBytes("payload", bytesFor(round));
                (void)store.setIntegerArray("round", std::vector<std::int64_t>{round});
            }
            ::_exit(0);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        ::kill(child, SIGKILL);
        // Waiting makes sure the child is gone, so nothing writes while the parent reads.
        ASSERT_EQ(::waitpid(child, nullptr, 0), child);

        const DefaultsStore store(directory);
        const auto round = store.integerArray("round");
        ASSERT_TRUE(round.has_value()) << "after kill " << kill;
        ASSERT_EQ(round->size(), 1U);
        // A lower number would mean that a finished write had been undone.
        ASSERT_GE(round->front(), lastSeen);
        // The payload of a round is written just before its number.
        const auto payloadBytes = store.bytes("payload");
        // If round 7 is on disk, the payload is that of 7, or that of 8 when the kill came between
        // the two writes. Anything else is a mixed or lost write.
        EXPECT_TRUE(payloadBytes == bytesFor(round->front()) ||
                    payloadBytes == bytesFor(round->front() + 1))
            << "after kill " << kill;
        lastSeen = round->front();
    }
    // A file set aside would show that some store had met a damaged one. Other leftover names are
    // accepted here.
    for (const auto& name : fileNames(directory)) {
        EXPECT_EQ(name.find(".corrupt-"), std::string::npos) << name;
    }
}

}  // namespace
}  // namespace daruvel
