/*
 * Makes a uniquely named folder with mkdtemp on construction, throwing if that fails, and deletes
 * it on destruction with errors ignored, since a destructor must not throw.
 */
#include "support/temporary_directory.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace daruvel::testing {

TemporaryDirectory::TemporaryDirectory(std::string_view prefix)
{
    // mkdtemp needs the trailing XXXXXX and overwrites it in place, so the pattern must be a
    // writable string.
    std::string pattern = ::testing::TempDir() + std::string(prefix) + "XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TemporaryDirectory::~TemporaryDirectory()
{
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace daruvel::testing
