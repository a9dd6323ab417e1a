// A history file as found on disk, plain XML or zipped, read station by station as an import
// reads it.
#include "fuzz_input.hpp"
#include "storage/history_reader.hpp"
#include "storage/history_source.hpp"

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// One file per fuzzing process, left behind like any scratch output.
const std::filesystem::path& scratchFile()
{
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() /
        ("daruvel-history-fuzz-" + std::to_string(getpid()) + ".xml");
    return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    {
        std::ofstream file(scratchFile(), std::ios::binary | std::ios::trunc);
        file << daruvel::fuzzText(data, size);
    }
    try {
        daruvel::HistorySource source(scratchFile());
        daruvel::HistoryReader reader(source);
        while (const auto station = reader.next()) {
            for (const auto& price : station->changes)
                if (!std::isfinite(price.price)) __builtin_trap();
        }
    } catch (const daruvel::HistorySourceError&) {
        // The French report an import gives; anything else escaping is a finding.
    }
    return 0;
}
