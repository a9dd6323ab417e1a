#pragma once

#include "feed/feed_observer.hpp"
#include "cli/terminal_line.hpp"

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>

namespace daruvel::cli {

// How far a command has got: the feed's pages, then the stations it keeps.
struct FetchProgress {
    int pagesReceived = 0;
    int pagesExpected = 0;  // 0 until the first page tells
    std::optional<std::size_t> stationsKept;
};

std::string progressText(const FetchProgress& progress);

// One line on a terminal, redrawn in place as the feed answers and wiped at the end, so
// that what follows starts on a clean line. Draws nothing without a stream.
class ProgressLine final : public FeedObserver {
public:
    explicit ProgressLine(std::ostream* out);
    ~ProgressLine() override;
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    void pagesExpected(int pages) override;
    void pageReceived() override;
    void stationsKept(std::size_t count);
    void clear();

private:
    void draw();

    TerminalLine line_;
    FetchProgress progress_;
};

}  // namespace daruvel::cli
