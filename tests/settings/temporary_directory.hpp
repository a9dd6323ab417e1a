/*
 * These helpers give the settings tests a folder of their own and small functions to fill and
 * inspect it. TemporaryDirectory owns the folder for its lifetime, so it must be declared before
 * whatever uses the path; the free functions work on any path and keep no state.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace daruvel::testing {

// A fresh folder under the test temp root, removed with its contents.
class TemporaryDirectory {
public:
    TemporaryDirectory()
    {
        // mkdtemp overwrites the six X characters in place, so it needs a writable string, and the
        // folder it creates is open to its owner alone.
        std::string pattern = ::testing::TempDir() + "daruvel-settings-XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
    ~TemporaryDirectory()
    {
        // The error_code overload keeps a failed removal from throwing out of the destructor,
        // which would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline std::string readFile(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    // A file that cannot be opened reads as an empty string, not as an error.
    return {std::istreambuf_iterator<char>(stream), {}};
}

inline void writeFile(const std::filesystem::path& file, std::string_view contents)
{
    // An existing file is cut to nothing first. The unnamed stream closes at the end of the
    // statement, so the contents can be read right after the call.
    std::ofstream(file, std::ios::binary) << contents;
}

inline mode_t permissions(const std::filesystem::path& path)
{
    struct stat status {};
    // stat follows symbolic links. If it fails, the test is marked as failed but goes on, and the
    // result is 0.
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    // The mask drops the file type bits and keeps the permission, set-ID and sticky bits.
    return status.st_mode & 07777;
}

inline std::vector<std::string> fileNames(const std::filesystem::path& directory)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        names.push_back(entry.path().filename().string());
    }
    // Directory iteration has no fixed order, so sorting is what lets tests compare whole lists.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace daruvel::testing
