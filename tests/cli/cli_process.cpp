/*
 * Starts daruvel-cli as a child process and gathers what it printed and how it ended. The
 * constructor spawns it with stdout and stderr going to two temporary files, so long output cannot
 * block it on a full pipe while the test waits. Both exited() and finish() can reap the child;
 * pid_ and status_ record that, and kill() and the destructor check them before sending a signal.
 * The files are removed with the object, so finish() has to read them before that.
 */
#include "cli_process.hpp"

#include "support/file_contents.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace daruvel::test {

using namespace std::chrono_literals;

namespace {

// A fresh empty file in the temporary folder.
std::filesystem::path freshFile(const char* prefix)
{
    std::string pattern = (std::filesystem::temp_directory_path() / prefix).string() + "XXXXXX";
    // mkstemp writes the name it chose over the XXXXXX, so the string returned is the real path.
    const int fd = ::mkstemp(pattern.data());
    if (fd >= 0) ::close(fd);
    return pattern;
}

}  // namespace

CliProcess::CliProcess(std::vector<std::string> arguments, std::vector<std::string> launcher)
    : outPath_(freshFile("daruvel-cli-out-")), errPath_(freshFile("daruvel-cli-err-"))
{
    // A search names its stations from Overpass: never the public server from a test, only
    // the loopback one a test sets.
    ::setenv("DARUVEL_OVERPASS_URL", "", 0);
    arguments.insert(arguments.begin(), DARUVEL_CLI);
    arguments.insert(arguments.begin(), launcher.begin(), launcher.end());
    // argv points into the strings of `arguments`, which must not change from here until the
    // spawn.
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath_.c_str(), O_WRONLY | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath_.c_str(), O_WRONLY | O_TRUNC, 0600);
    // The child inherits `environ`, and with it the variables a test has set. After a failed
    // spawn, -1 makes finish() skip the wait and report exit code -1.
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
}

CliProcess::~CliProcess()
{
    if (pid_ > 0 && !status_) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    std::filesystem::remove(outPath_);
    std::filesystem::remove(errPath_);
}

void CliProcess::kill(int signal) const
{
    if (pid_ > 0 && !status_) ::kill(pid_, signal);  // a reaped pid may be someone else's
}

bool CliProcess::exited()
{
    int status = 0;
    if (!status_ && pid_ > 0 && ::waitpid(pid_, &status, WNOHANG) == pid_) status_ = status;
    return status_.has_value();
}

Outcome CliProcess::finish(std::optional<std::chrono::seconds> hangLimit)
{
    Outcome outcome;
    if (pid_ > 0) {
        const auto giveUp = std::chrono::steady_clock::now() + hangLimit.value_or(0s);
        // After the SIGKILL the loop keeps polling until exited() has reaped the child.
        while (hangLimit && !exited()) {
            if (std::chrono::steady_clock::now() > giveUp) kill(SIGKILL);
            std::this_thread::sleep_for(10ms);
        }
        int status = status_.value_or(0);
        if (!status_) ::waitpid(pid_, &status, 0);
        pid_ = -1;
        if (WIFEXITED(status)) outcome.exitCode = WEXITSTATUS(status);
        if (WIFSIGNALED(status)) outcome.signal = WTERMSIG(status);
    }
    outcome.out = testing::readFile(outPath_);
    outcome.err = testing::readFile(errPath_);
    return outcome;
}

Outcome runCli(std::vector<std::string> arguments)
{
    return CliProcess(std::move(arguments)).finish();
}

}  // namespace daruvel::test
