#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string_view>

namespace daruvel::testing {

// Whether `actual` is the golden file's text; when it is not, the failure shows the lines that
// differ ("-" the golden file's, "+" the actual's) with their line numbers.
//
// To regenerate the golden files after an intended change, run the tests with
// DARUVEL_UPDATE_GOLDEN=1: each comparison then writes its actual text into its file (in the
// source tree) and passes; review the change with `git diff` before committing it.
//   DARUVEL_UPDATE_GOLDEN=1 ctest --test-dir build/main -R Golden
::testing::AssertionResult matchesGoldenFile(std::string_view actual,
                                             const std::filesystem::path& golden);

}  // namespace daruvel::testing
