// The settings file as found on disk, then every setting the app and the CLI read from it.
#include "fuzz_input.hpp"
#include "settings/defaults_store.hpp"
#include "settings/user_settings.hpp"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// One folder per fuzzing process, left behind like any scratch output.
const std::filesystem::path& scratchFolder()
{
    static const std::filesystem::path folder = [] {
        auto path = std::filesystem::temp_directory_path() /
                    ("daruvel-defaults-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(path);
        return path;
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto& folder = scratchFolder();
    {
        std::ofstream file(folder / daruvel::DefaultsStore::fileName, std::ios::binary | std::ios::trunc);
        file << daruvel::fuzzText(data, size);
    }
    daruvel::DefaultsStore store(folder);
    const daruvel::UserSettings settings(store);
    (void)settings.defaultFuel();
    (void)settings.tankLiters();
    (void)settings.consumption();
    (void)settings.favoriteStationIDs();
    (void)settings.recentPlaces();
    (void)store.bytes("blob");
    return 0;
}
