#include "progress_line.hpp"

#include "counted.hpp"
#include "display_width.hpp"

namespace daruvel::cli {

namespace {

std::string pagesText(int received, int expected)
{
    std::string text = counted(static_cast<std::size_t>(received), "page reçue", "pages reçues");
    // A lookup by id asks in chunks, each telling its own count: until the next chunk
    // tells, the pages received may run past the count known so far.
    if (expected > 0 && received <= expected) text += " sur " + std::to_string(expected);
    return text;
}

}  // namespace

std::string progressText(const FetchProgress& progress)
{
    if (const auto kept = progress.stationsKept) {
        if (*kept == 0) return "Aucune station retenue";
        return counted(*kept, "station retenue", "stations retenues");
    }
    if (progress.pagesReceived == 0) return "Flux : interrogation…";
    return "Flux : " + pagesText(progress.pagesReceived, progress.pagesExpected);
}

ProgressLine::ProgressLine(std::ostream* out) : out_(out)
{
    draw();
}

ProgressLine::~ProgressLine()
{
    clear();
}

void ProgressLine::pagesExpected(int pages)
{
    progress_.pagesExpected += pages;
    draw();
}

void ProgressLine::pageReceived()
{
    ++progress_.pagesReceived;
    draw();
}

void ProgressLine::stationsKept(std::size_t count)
{
    progress_.stationsKept = count;
    draw();
}

void ProgressLine::clear()
{
    if (!out_ || drawnWidth_ == 0) return;
    *out_ << '\r' << std::string(drawnWidth_, ' ') << '\r' << std::flush;
    drawnWidth_ = 0;
}

void ProgressLine::draw()
{
    if (!out_) return;
    const std::string text = progressText(progress_);
    const std::size_t width = displayWidth(text);
    // Spaces rather than an erase sequence wipe what a longer line left behind.
    *out_ << '\r' << text << std::string(drawnWidth_ > width ? drawnWidth_ - width : 0, ' ')
          << std::flush;
    drawnWidth_ = width;
}

}  // namespace daruvel::cli
