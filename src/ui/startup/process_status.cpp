/*
 * Measures this process's memory, CPU time and age, from Linux's /proc and system calls. The
 * parsers work on text alone, and processMemory and processAge feed them the files' contents. A
 * file that cannot be opened reads as empty text, for which the parsers return an absent value.
 */
#include "ui/startup/process_status.hpp"

#include <charconv>
#include <ctime>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace daruvel {

namespace {

// Reads the leading integer and ignores what follows: "   123 kB" gives 123. The blanks are
// skipped by hand because from_chars does not accept them.
std::optional<std::int64_t> number(std::string_view text)
{
    const auto start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos) return std::nullopt;
    text.remove_prefix(start);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end == text.data()) return std::nullopt;
    return value;
}

// The value of a "Key:   123 kB" line, as /proc/PID/status and smaps_rollup write them.
std::optional<std::int64_t> statusField(std::string_view status, std::string_view key)
{
    for (std::size_t line = 0; line < status.size();) {
        // A last line without a newline ends at the text's size; the next start then lies past it
        // and ends the loop.
        const auto next = std::min(status.find('\n', line), status.size());
        const auto text = status.substr(line, next - line);
        // The colon must follow at once, so that a key does not match a longer one that begins
        // with it.
        if (text.size() > key.size() && text.starts_with(key) && text[key.size()] == ':')
            return number(text.substr(key.size() + 1));
        line = next + 1;
    }
    return std::nullopt;
}

std::string readFile(const char* path)
{
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace

std::optional<ProcessMemory> parseProcessMemory(std::string_view status,
                                                std::string_view smapsRollup)
{
    const auto resident = statusField(status, "VmRSS");
    const auto peak = statusField(status, "VmHWM");
    const auto anonymous = statusField(smapsRollup, "Anonymous");
    if (!resident || !peak || !anonymous) return std::nullopt;
    return ProcessMemory{*resident, *peak, *anonymous};
}

std::optional<std::int64_t> parseStartTicks(std::string_view stat)
{
    // The command name, in parentheses, may hold spaces and parentheses itself: count the
    // fields after its last ")". The state is field 3, the start time field 22.
    const auto nameEnd = stat.rfind(')');
    if (nameEnd == std::string_view::npos) return std::nullopt;
    std::string_view rest = stat.substr(nameEnd + 1);
    constexpr int fieldsAfterName = 22 - 3;
    for (int field = 0; field < fieldsAfterName; ++field) {
        // Each turn drops the blanks and one field, up to the next space: " S 1 7" becomes " 1 7".
        // After 19 turns the text starts at field 22. Too few fields end in npos, hence an absent
        // value.
        const auto at = rest.find(' ', rest.find_first_not_of(' '));
        if (at == std::string_view::npos) return std::nullopt;
        rest.remove_prefix(at);
    }
    return number(rest);
}

std::optional<ProcessMemory> processMemory()
{
    return parseProcessMemory(readFile("/proc/self/status"), readFile("/proc/self/smaps_rollup"));
}

std::chrono::milliseconds processCpuTime()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    using namespace std::chrono;
    const auto time = [](const timeval& t) { return seconds(t.tv_sec) + microseconds(t.tv_usec); };
    return duration_cast<milliseconds>(time(usage.ru_utime) + time(usage.ru_stime));
}

std::optional<std::chrono::milliseconds> processAge()
{
    const auto startTicks = parseStartTicks(readFile("/proc/self/stat"));
    const long ticksPerSecond = sysconf(_SC_CLK_TCK);
    timespec now{};
    // CLOCK_BOOTTIME counts the time spent suspended, as the kernel's start time does, so the two
    // can be subtracted.
    if (!startTicks || ticksPerSecond <= 0 || clock_gettime(CLOCK_BOOTTIME, &now) != 0)
        return std::nullopt;
    using namespace std::chrono;
    const auto sinceBoot = seconds(now.tv_sec) + nanoseconds(now.tv_nsec);
    // Multiplied before dividing to keep the fraction of a second: 12345 ticks at 100 a second
    // give 123450 ms, not 123000.
    const auto started = milliseconds(*startTicks * 1000 / ticksPerSecond);
    return duration_cast<milliseconds>(sinceBoot) - started;
}

}  // namespace daruvel
