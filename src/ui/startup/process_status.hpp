#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

namespace daruvel {

// What Linux says of this process in /proc, for the start-up report.
struct ProcessMemory {
    std::int64_t residentKb = 0;      // VmRSS
    std::int64_t peakResidentKb = 0;  // VmHWM
    // Anonymous memory (heaps, stacks, the renderer's buffers), /proc/PID/smaps_rollup's
    // Anonymous: what the process itself allocated, unlike its mapped libraries.
    std::int64_t anonymousKb = 0;

    friend bool operator==(const ProcessMemory&, const ProcessMemory&) = default;
};

// VmRSS and VmHWM of a /proc/PID/status text with the Anonymous line of a
// /proc/PID/smaps_rollup text; absent when any is missing.
std::optional<ProcessMemory> parseProcessMemory(std::string_view status,
                                                std::string_view smapsRollup);

// The start time of a /proc/PID/stat text, in clock ticks after boot; absent when malformed.
std::optional<std::int64_t> parseStartTicks(std::string_view stat);

std::optional<ProcessMemory> processMemory();

// CPU time of every thread of this process so far, user and system.
std::chrono::milliseconds processCpuTime();

// Time since the kernel started this process, exec and library loading included, in clock
// ticks (10 ms); absent when /proc cannot be read.
std::optional<std::chrono::milliseconds> processAge();

}  // namespace daruvel
