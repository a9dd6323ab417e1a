#pragma once

#include <chrono>
#include <cstddef>
#include <ostream>

namespace daruvel::testing {

// What this process holds of the system: its threads and its open file descriptors.
struct ProcessResources {
    std::size_t threads = 0;
    std::size_t descriptors = 0;

    static ProcessResources now();

    friend bool operator==(const ProcessResources&, const ProcessResources&) = default;
    friend std::ostream& operator<<(std::ostream& out, const ProcessResources& resources)
    {
        return out << resources.threads << " threads, " << resources.descriptors << " descriptors";
    }
};

// The resources once they are back to `before`, or as they are when `patience` runs out. A
// joined thread can stay listed in /proc/self/task for a moment after pthread_join returns,
// so a count taken at once can see one that is already gone; a real leak still shows.
ProcessResources settledResources(const ProcessResources& before,
                                  std::chrono::milliseconds patience = std::chrono::seconds(1));

}  // namespace daruvel::testing
