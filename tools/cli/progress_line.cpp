#include "cli/progress_line.hpp"

#include "cli/counted.hpp"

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

ProgressLine::ProgressLine(std::ostream* out) : line_(out)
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
    line_.clear();
}

void ProgressLine::draw()
{
    line_.show(progressText(progress_));
}

}  // namespace daruvel::cli
