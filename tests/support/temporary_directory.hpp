#pragma once

#include <filesystem>
#include <string_view>

namespace daruvel::testing {

// A fresh folder under the test temp root, removed with its contents.
class TemporaryDirectory {
public:
    explicit TemporaryDirectory(std::string_view prefix = "daruvel-test-");
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
    ~TemporaryDirectory();

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace daruvel::testing
