// daruvel-cli on a terminal: a pseudo-terminal stands for the user's, so that colour and the
// progress line show as they would, against the emulator on loopback.

#include "model/version.hpp"
#include "support/emulated_feed.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <map>
#include <pty.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <vector>

namespace daruvel {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// A value left at its defaults means no result: runOnTerminal returns it untouched when no
// pseudo-terminal can be opened. The tests check exitCode against 0 with the screen text as the
// failure message.
struct TerminalOutcome {
    int exitCode = -1;
    std::string screen;  // stdout and stderr, both on the terminal, as written
};

// Runs the CLI with stdout and stderr on a raw pseudo-terminal (no "\n" to "\r\n"), with the
// given variables added to a trimmed copy of this process's environment.
TerminalOutcome runOnTerminal(std::vector<std::string> arguments,
                              const std::map<std::string, std::string>& variables)
{
    int controller = -1;
    int terminal = -1;
    if (::openpty(&controller, &terminal, nullptr, nullptr, nullptr) != 0) return {};
    // Raw mode is set before the child starts, so it covers the first byte written. Several tests
    // look for "\r" as the mark of the progress line, and a translated "\n" would put one at every
    // line end.
    termios mode{};
    ::tcgetattr(terminal, &mode);
    ::cfmakeraw(&mode);
    ::tcsetattr(terminal, TCSANOW, &mode);

    // argv holds pointers into these strings, so the program path goes in first: inserting or
    // appending afterwards could move the strings and leave the pointers dangling. The same rule
    // holds for environment and envp below.
    arguments.insert(arguments.begin(), DARUVEL_CLI);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        const std::string name = text.substr(0, text.find('='));
        // The three colour-related names are dropped so that the terminal the tests are started
        // from cannot decide the result. A name present in variables is dropped too, otherwise it
        // would appear twice in the child's environment.
        if (name != "NO_COLOR" && name != "COLORTERM" && name != "TERM" && !variables.contains(name))
            environment.push_back(text);
    }
    for (const auto& [name, value] : variables) environment.push_back(name + '=' + value);
    std::vector<char*> envp;
    for (std::string& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, terminal, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, terminal, STDERR_FILENO);
    // The child needs only the terminal side; it is started with both output streams on it and
    // without the controller.
    posix_spawn_file_actions_addclose(&actions, controller);
    pid_t pid = 0;
    TerminalOutcome outcome;
    const bool spawned =
        posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0;
    // The terminal side is closed here before reading starts. While this process still held it
    // open, the read below would go on waiting after the child had exited.
    posix_spawn_file_actions_destroy(&actions);
    ::close(terminal);
    if (spawned) {
        // Read until the child's side closes (EIO), so that it never blocks on a full buffer.
        char buffer[4096];
        for (ssize_t n; (n = ::read(controller, buffer, sizeof buffer)) != 0;) {
            if (n < 0 && errno == EINTR) continue;
            // This is the normal end of the loop as well as the failure path, since a closed
            // terminal side is reported as an error. Whatever was read up to then is kept.
            if (n < 0) break;
            outcome.screen.append(buffer, static_cast<std::size_t>(n));
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        // A real exit status lies between 0 and 255, so -1 for a child ended by a signal cannot be
        // confused with one.
        outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    ::close(controller);
    return outcome;
}

class CliTerminalTest : public ::testing::Test {
protected:
    TerminalOutcome search(const std::vector<std::string>& extra,
                           std::map<std::string, std::string> variables = {})
    {
        // emplace leaves an existing key alone, so a test that passes its own TERM or
        // DARUVEL_CONFIG_DIR overrides these defaults.
        variables.emplace("TERM", "xterm-256color");
        variables.emplace("DARUVEL_CONFIG_DIR", feed_.configDir().string());
        return runOnTerminal(feed_.searchArguments(extra), variables);
    }

    testing::EmulatedFeed feed_{DARUVEL_TEST_DATA_DIR "/stations.json"};
};

// The results, from their summary line on, printed after the progress line was wiped.
std::string resultsOf(const std::string& screen)
{
    // Without the marker the whole screen comes back, so the check for "\r" still sees the
    // progress text and the failure message shows everything.
    const auto start = screen.find("Gazole");
    return start == std::string::npos ? screen : screen.substr(start);
}

TEST_F(CliTerminalTest, ProgressThenColouredPricesOnATerminal)
{
    const TerminalOutcome outcome = search({});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.screen;
    // The leading "\r" shows that the text is redrawn from the start of the same line.
    EXPECT_THAT(outcome.screen, HasSubstr("\rFlux : 1 page reçue sur 1"));
    EXPECT_THAT(outcome.screen, HasSubstr("\r2 stations retenues"));
    const std::string results = resultsOf(outcome.screen);
    EXPECT_THAT(results, Not(HasSubstr("\r"))) << "the progress line is wiped before";
    // Cheapest green, dearest red, from the 256-colour palette.
    EXPECT_THAT(results, HasSubstr("\x1b[38;5;41m1,599 €\x1b[39m"));
    EXPECT_THAT(results, HasSubstr("\x1b[38;5;160m1,699 €\x1b[39m"));
}

TEST_F(CliTerminalTest, ColourFollowsTheEnvironment)
{
    // With COLORTERM=truecolor the cheapest price is given as red, green and blue (38;2;31;209;60)
    // instead of palette entry 38;5;41.
    EXPECT_THAT(search({}, {{"COLORTERM", "truecolor"}}).screen,
                HasSubstr("\x1b[38;2;31;209;60m1,599 €"));
    for (const char* noColor : {"1", ""}) {
        const TerminalOutcome plain = search({}, {{"NO_COLOR", noColor}});
        EXPECT_EQ(plain.exitCode, 0);
        // Progress is not silenced here, so drawing and wiping it must also do without escape
        // sequences.
        EXPECT_THAT(plain.screen, Not(HasSubstr("\x1b["))) << "NO_COLOR=" << noColor;
        EXPECT_THAT(plain.screen, HasSubstr("Min 1,599 €")) << "NO_COLOR=" << noColor;
    }
}

TEST_F(CliTerminalTest, QuietDrawsNoProgress)
{
    const TerminalOutcome outcome = search({"--quiet"});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.screen;
    EXPECT_THAT(outcome.screen, Not(HasSubstr("\r")));
    // Quiet removes the progress line only; prices on a terminal keep their colour.
    EXPECT_THAT(outcome.screen, HasSubstr("\x1b[38;5;41m1,599 €"));
}

TEST_F(CliTerminalTest, JsonIsNeverColoured)
{
    const TerminalOutcome outcome = search({"--json", "--quiet"});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.screen;
    EXPECT_THAT(outcome.screen, Not(HasSubstr("\x1b[")));
}

TEST_F(CliTerminalTest, HelpAndVersion)
{
    const TerminalOutcome version = runOnTerminal({"--version"}, {});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.screen, std::string("daruvel-cli ") + projectVersion + '\n');

    const std::vector<std::vector<std::string>> commands{
        {},
        {"search"},
        {"stations"},
        {"favorites"},
        {"favorites", "list"},
        {"favorites", "add"},
        {"favorites", "remove"},
        {"settings"},
        {"settings", "show"},
        {"settings", "set"},
    };
    for (std::vector<std::string> command : commands) {
        // The label is taken before "--help" is added, so a failure names the command itself.
        const std::string name = ::testing::PrintToString(command);
        command.push_back("--help");
        const TerminalOutcome help = runOnTerminal(command, {});
        EXPECT_EQ(help.exitCode, 0) << name;
        EXPECT_THAT(help.screen, HasSubstr("Exemple :\n  daruvel-cli ")) << name;
        EXPECT_THAT(help.screen, HasSubstr("Codes de sortie : 0 fait, 1 échec du flux")) << name;
    }
}

}  // namespace
}  // namespace daruvel
