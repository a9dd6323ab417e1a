// The local database under the commands as a careless user and a hostile machine use it: a
// write that fails, a damaged file, a new file opened by many processes at once, folders of
// every mode, imports running side by side and imports cut short.

#include "cli_process.hpp"
#include "emulator/history_file_generator.hpp"
#include "storage/sqlite_connection.hpp"
#include "support/file_contents.hpp"
#include "support/temporary_directory.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <regex>
#include <sys/stat.h>

namespace daruvel {
namespace {

namespace fs = std::filesystem;
using test::CliProcess;
using test::Outcome;
using test::runCli;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

// A new alert each: the same one added twice is kept once.
std::vector<std::string> addAlert(std::size_t station = 1)
{
    return {"alerts", "add", "station", std::to_string(44000000 + station), "--fuel", "e10",
            "--below", "1.75"};
}

std::vector<std::string> in(const fs::path& data, std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), {"--data-dir", data.string()});
    return arguments;
}

std::size_t alertCount(const fs::path& data)
{
    const Outcome listed = runCli(in(data, {"alerts", "list", "--json"}));
    EXPECT_EQ(listed.exitCode, 0) << listed.err;
    return listed.exitCode == 0 ? nlohmann::json::parse(listed.out).size() : 0;
}

std::vector<std::string> asideFiles(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("daruvel.sqlite.corrupt-")) names.push_back(name);
    }
    return names;
}

class LocalDatabaseCliTest : public ::testing::Test {
protected:
    void SetUp() override { ::setenv("DARUVEL_CONFIG_DIR", (folder_.path() / "config").c_str(), 1); }
    void TearDown() override { ::unsetenv("DARUVEL_CONFIG_DIR"); }

    testing::TemporaryDirectory folder_{"daruvel-database-"};
};

// A disk that takes no more bytes: the alert is not claimed, the user is told why, and the
// alerts before it are still there. The file size limit makes every write past 4 KiB fail;
// the test's own open connection keeps the shared-memory index and the log in place, so the
// command opens the database and fails on the insert itself.
TEST_F(LocalDatabaseCliTest, AFailedWriteIsNeverClaimed)
{
    const fs::path data = folder_.path() / "data";
    ASSERT_EQ(runCli(in(data, addAlert(1))).exitCode, 0);
    SqliteConnection holder(data / "daruvel.sqlite");
    auto count = holder.prepare("SELECT count(*) FROM alert");
    ASSERT_TRUE(count.step());
    count.reset();
    // Past the limit a write fails with EFBIG rather than stopping the process.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    const Outcome full =
        CliProcess(in(data, addAlert(2)), {"/usr/bin/prlimit", "--fsize=4096", "--"}).finish();
    std::signal(SIGXFSZ, previous);

    EXPECT_EQ(full.exitCode, 1) << full.err;
    EXPECT_THAT(full.out, IsEmpty());
    EXPECT_THAT(full.err, StartsWith("Alerte non enregistrée : "));
    const Outcome listed = runCli(in(data, {"alerts", "list"}));
    EXPECT_EQ(listed.exitCode, 0) << listed.err;
    EXPECT_THAT(listed.out, StartsWith("1  "));
    EXPECT_THAT(listed.out, ::testing::Not(HasSubstr("\n2  ")));
}

// Page 1 overwritten, the file cut, random bytes: the damaged file is set aside and said so,
// on stderr, by the run that set it aside and by no later one.
TEST_F(LocalDatabaseCliTest, ADamagedDatabaseIsSetAsideAndSaidOnce)
{
    struct Damage {
        const char* what;
        std::string (*damage)(std::string file);
    };
    const Damage damages[] = {
        {"page 1 overwritten",
         [](std::string file) { return std::string(4096, '\x5a') + file.substr(4096); }},
        {"file cut", [](std::string file) { return file.substr(0, file.size() / 2); }},
        {"random bytes",
         [](std::string file) {
             std::minstd_rand random(7);
             for (char& byte : file) byte = static_cast<char>(random());
             return file;
         }},
    };
    for (const Damage& damage : damages) {
        const fs::path data = folder_.path() / damage.what;
        ASSERT_EQ(runCli(in(data, addAlert())).exitCode, 0);
        const fs::path file = data / "daruvel.sqlite";
        const std::string damaged = damage.damage(testing::readFile(file));
        testing::writeFile(file, damaged);

        const Outcome first = runCli(in(data, {"alerts", "list"}));
        EXPECT_EQ(first.exitCode, 0) << damage.what << first.err;
        EXPECT_EQ(first.out, "Aucune alerte\n") << damage.what;
        const auto aside = asideFiles(data);
        ASSERT_EQ(aside.size(), 1U) << damage.what;
        EXPECT_EQ(testing::readFile(data / aside.front()), damaged) << damage.what;
        EXPECT_EQ(first.err, "La base locale " + file.string() +
                                 " était endommagée : elle est mise de côté sous " +
                                 (data / aside.front()).string() +
                                 ". Les alertes et l'historique des prix repartent de zéro.\n")
            << damage.what;

        const Outcome second = runCli(in(data, {"alerts", "list"}));
        EXPECT_EQ(second.exitCode, 0) << damage.what;
        EXPECT_THAT(second.err, IsEmpty()) << damage.what;
    }
}

// Ten commands at once on a folder with no database yet: one makes the schema, the others
// wait for it, and every alert added is there once.
TEST_F(LocalDatabaseCliTest, ManyProcessesOpenANewDatabaseAtOnce)
{
    constexpr std::size_t processes = 10;
    for (int round = 0; round < 3; ++round) {
        const fs::path data = folder_.path() / ("round" + std::to_string(round));
        std::vector<std::unique_ptr<CliProcess>> running;
        for (std::size_t i = 0; i < processes; ++i) {
            running.push_back(std::make_unique<CliProcess>(
                in(data, i % 2 == 0 ? addAlert(i) : std::vector<std::string>{"alerts", "list"})));
        }
        for (auto& process : running) {
            const Outcome outcome = process->finish(std::chrono::seconds(60));
            EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
            EXPECT_THAT(outcome.err, IsEmpty());
        }
        EXPECT_EQ(alertCount(data), processes / 2);
    }
}

// Only the folders a command makes become private; one that exists keeps its mode, a shared
// 1777 folder included, for the data and for the settings alike.
TEST_F(LocalDatabaseCliTest, KeepsTheModeOfFoldersItDidNotMake)
{
    struct Case {
        const char* what;
        std::optional<fs::perms> existing;  // none: the command makes it
        const char* option;  // --data-dir or --config-dir
        std::vector<std::string> command;
    };
    const std::vector<std::string> list = {"alerts", "list"};
    const std::vector<std::string> favorite = {"favorites", "add", "44000001"};
    const auto all = fs::perms::all | fs::perms::sticky_bit;
    const Case cases[] = {
        {"shared data folder", all, "--data-dir", list},
        {"readable data folder", fs::perms(0755), "--data-dir", list},
        {"new data folder", std::nullopt, "--data-dir", list},
        {"shared settings folder", all, "--config-dir", favorite},
        {"new settings folder", std::nullopt, "--config-dir", favorite},
    };
    for (const Case& c : cases) {
        const fs::path parent = folder_.path() / c.what;
        fs::create_directory(parent);
        fs::permissions(parent, fs::perms(0755));
        const fs::path folder = parent / "a" / "b";
        if (c.existing) {
            fs::create_directories(folder);
            fs::permissions(folder.parent_path(), fs::perms(0755));
            fs::permissions(folder, *c.existing);
        }
        std::vector<std::string> arguments = {c.option, folder.string()};
        arguments.insert(arguments.end(), c.command.begin(), c.command.end());
        const Outcome outcome = runCli(arguments);
        EXPECT_EQ(outcome.exitCode, 0) << c.what << ": " << outcome.err;

        const auto expected = c.existing.value_or(fs::perms::owner_all);
        EXPECT_EQ(fs::status(folder).permissions(), expected) << c.what;
        EXPECT_EQ(fs::status(folder.parent_path()).permissions(),
                  c.existing ? fs::perms(0755) : fs::perms::owner_all)
            << c.what;
        EXPECT_EQ(fs::status(parent).permissions(), fs::perms(0755)) << c.what;
    }
}

class HistoryImportCliTest : public LocalDatabaseCliTest {
protected:
    fs::path generated(const char* name, const HistoryFileOptions& options)
    {
        const fs::path file = folder_.path() / name;
        std::ofstream out(file, std::ios::binary);
        writeHistoryFile(options, out);
        return file;
    }
};

// Three imports of a file of several batches at once, and alerts added meanwhile: none waits
// past the 5 s the database gives a writer, so every one of them succeeds.
TEST_F(HistoryImportCliTest, ParallelImportsLeaveRoomForOtherWriters)
{
    const fs::path data = folder_.path() / "data";
    const fs::path file = generated("annuel.xml", {.stations = 2000, .days = 20, .seed = 11});
    std::vector<std::unique_ptr<CliProcess>> imports;
    for (int i = 0; i < 3; ++i)
        imports.push_back(std::make_unique<CliProcess>(in(data, {"history", "import", file.string()})));
    std::size_t added = 0;
    while (!imports.back()->exited()) {
        ++added;
        const Outcome outcome = runCli(in(data, addAlert(added)));
        EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
    }
    for (auto& import : imports) {
        const Outcome outcome = import->finish(std::chrono::seconds(300));
        EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
        EXPECT_THAT(outcome.out, StartsWith("Import terminé : 2\u202f000 stations lues, "));
    }
    EXPECT_EQ(alertCount(data), added);
}

// A file cut in the middle: what came before the cut is kept, and said.
TEST_F(HistoryImportCliTest, AnImportCutShortSaysWhatItKept)
{
    const fs::path whole = generated("annuel.xml", {.stations = 400, .days = 10, .seed = 12});
    const std::string bytes = testing::readFile(whole);
    const fs::path cut = folder_.path() / "coupe.xml";
    testing::writeFile(cut, bytes.substr(0, bytes.size() / 2));

    const Outcome outcome = runCli(in(folder_.path() / "data", {"history", "import", cut.string()}));
    EXPECT_EQ(outcome.exitCode, 1);
    std::smatch kept;
    const std::regex keptLine("\n([^\n]+) stations, ([^\n]+) prix importés avant l'erreur\\.\n$");
    ASSERT_TRUE(std::regex_search(outcome.err, kept, keptLine)) << outcome.err;
    EXPECT_NE(kept[1].str(), "0");
    EXPECT_NE(kept[2].str(), "0");
}

}  // namespace
}  // namespace daruvel
