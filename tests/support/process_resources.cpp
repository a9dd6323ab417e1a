/*
 * Counts this process's threads and open descriptors from Linux's /proc, and polls until the
 * counts match an earlier snapshot or time runs out.
 */
#include "support/process_resources.hpp"

#include <filesystem>
#include <iterator>
#include <thread>

namespace daruvel::testing {

namespace {

std::size_t entriesIn(const char* directory)
{
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(directory),
                                                  std::filesystem::directory_iterator()));
}

}  // namespace

ProcessResources ProcessResources::now()
{
    // Listing the descriptors opens one itself. Each snapshot includes it, so it cancels out when
    // two are compared.
    return {entriesIn("/proc/self/task"), entriesIn("/proc/self/fd")};
}

ProcessResources settledResources(const ProcessResources& before,
                                  std::chrono::milliseconds patience)
{
    const auto giveUp = std::chrono::steady_clock::now() + patience;
    ProcessResources current = ProcessResources::now();
    // The steady clock keeps the deadline unaffected by changes to the system time.
    while (current != before && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        current = ProcessResources::now();
    }
    return current;
}

}  // namespace daruvel::testing
