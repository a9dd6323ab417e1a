/*
 * Small file helpers for tests, which read, write and list through the standard library and take
 * permissions from stat.
 */
#include "support/file_contents.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

namespace daruvel::testing {

std::string readFile(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

void writeFile(const std::filesystem::path& file, std::string_view contents)
{
    // The temporary stream closes at the end of the statement, so the contents can be read back on
    // return. An existing file is overwritten.
    std::ofstream(file, std::ios::binary) << contents;
}

mode_t permissions(const std::filesystem::path& path)
{
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return status.st_mode & 07777;
}

std::vector<std::string> fileNames(const std::filesystem::path& directory)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        names.push_back(entry.path().filename().string());
    }
    // directory_iterator gives no particular order.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace daruvel::testing
