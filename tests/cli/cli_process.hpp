#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace daruvel::test {

struct Outcome {
    int exitCode = -1;  // -1 when the process did not exit by itself
    int signal = 0;     // the signal that ended it, if one did
    std::string out;
    std::string err;
};

// daruvel-cli running with these arguments (the program name is added), in the test's
// environment, its stdout and stderr going to files of its own. Several may run at once.
// A `launcher` (a program by its path, and its arguments) runs daruvel-cli in its stead, e.g.
// prlimit to bound what it may write.
class CliProcess {
public:
    explicit CliProcess(std::vector<std::string> arguments, std::vector<std::string> launcher = {});
    ~CliProcess();
    CliProcess(const CliProcess&) = delete;
    CliProcess& operator=(const CliProcess&) = delete;

    void kill(int signal) const;
    // True once the process has ended; it can then only be finished.
    bool exited();
    // Waits for the end and collects the output. A process still running after `hangLimit`
    // is killed, and so reported as ended by SIGKILL.
    Outcome finish(std::optional<std::chrono::seconds> hangLimit = std::nullopt);

private:
    std::filesystem::path outPath_;
    std::optional<int> status_;  // reaped by exited()
    std::filesystem::path errPath_;
    pid_t pid_ = -1;
};

// Runs the command to its end.
Outcome runCli(std::vector<std::string> arguments);

}  // namespace daruvel::test
