/*
 * Compares a text with a stored golden file and, on a mismatch, explains it as a line diff. Both
 * texts are split into lines, aligned on their longest common subsequence, and printed with only
 * the changed lines and their surroundings. The pieces passed between these steps are views into
 * the two texts, which must outlive the whole chain.
 */
#include "support/golden_file.hpp"

#include "support/file_contents.hpp"

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace daruvel::testing {

namespace {

constexpr std::size_t contextLines = 2;

// A final newline ends the last line and does not start another: "a\nb\n" gives a and b. Empty
// text gives no lines.
std::vector<std::string_view> linesOf(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const auto end = text.find('\n');
        lines.push_back(text.substr(0, end));
        // Without the npos case, end + 1 would wrap to 0 and the loop would never finish.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    }
    return lines;
}

struct DiffLine {
    char mark;  // ' ' in both, '-' only in the golden file, '+' only in the actual text
    std::size_t number;  // in the golden file for ' ' and '-', in the actual text for '+'
    std::string_view text;
};

// The two texts aligned on their longest common run of lines.
std::vector<DiffLine> diff(const std::vector<std::string_view>& golden,
                           const std::vector<std::string_view>& actual)
{
    // The extra row and column stay zero and stand for the end of each text, so the lookups at i +
    // 1 and j + 1 need no bounds check.
    const std::size_t rows = golden.size() + 1;
    const std::size_t columns = actual.size() + 1;
    // common[i * columns + j]: the common lines of golden[i..] and actual[j..].
    std::vector<std::size_t> common(rows * columns, 0);
    // Filled from the end because each cell depends on the next row and column. The decrement
    // inside the condition lets an unsigned index run down to 0 without wrapping.
    for (std::size_t i = golden.size(); i-- > 0;) {
        for (std::size_t j = actual.size(); j-- > 0;) {
            common[i * columns + j] = golden[i] == actual[j]
                                          ? common[(i + 1) * columns + j + 1] + 1
                                          : std::max(common[(i + 1) * columns + j],
                                                     common[i * columns + j + 1]);
        }
    }
    std::vector<DiffLine> lines;
    std::size_t i = 0;
    std::size_t j = 0;
    // Walks forward, dropping the line whose loss keeps the longer common remainder. On a tie the
    // golden line goes first: A B against A C gives A, then -B, then +C.
    while (i < golden.size() || j < actual.size()) {
        if (i < golden.size() && j < actual.size() && golden[i] == actual[j]) {
            lines.push_back({' ', i + 1, golden[i]});
            ++i;
            ++j;
        } else if (i < golden.size() &&
                   (j == actual.size() ||
                    common[(i + 1) * columns + j] >= common[i * columns + j + 1])) {
            lines.push_back({'-', i + 1, golden[i]});
            ++i;
        } else {
            lines.push_back({'+', j + 1, actual[j]});
            ++j;
        }
    }
    return lines;
}

// The differing lines with a little context around each run of them.
std::string describe(const std::vector<DiffLine>& lines)
{
    std::ostringstream out;
    std::size_t shownUpTo = 0;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        // The test avoids unsigned wraparound for the first lines. A change at index 10 shows
        // indexes 8 to 12.
        const std::size_t from = k > contextLines ? k - contextLines : 0;
        const std::size_t to = std::min(lines.size(), k + contextLines + 1);
        const bool nearChange =
            std::any_of(lines.begin() + static_cast<std::ptrdiff_t>(from),
                        lines.begin() + static_cast<std::ptrdiff_t>(to),
                        [](const DiffLine& line) { return line.mark != ' '; });
        if (!nearChange) continue;
        // shownUpTo is the index after the last printed line, so a larger k means lines were
        // skipped.
        if (k > shownUpTo) out << "   ...\n";
        out << lines[k].mark << ' ' << lines[k].number << ": " << lines[k].text << '\n';
        shownUpTo = k + 1;
    }
    return out.str();
}

}  // namespace

::testing::AssertionResult matchesGoldenFile(std::string_view actual,
                                             const std::filesystem::path& golden)
{
    const char* update = std::getenv("DARUVEL_UPDATE_GOLDEN");
    // Any value other than exactly "1" leaves the comparison on.
    if (update != nullptr && std::string_view(update) == "1") {
        writeFile(golden, actual);
        return ::testing::AssertionSuccess() << "wrote " << golden;
    }
    // Checked separately because readFile returns an empty string for a missing file too.
    if (!std::filesystem::exists(golden)) {
        return ::testing::AssertionFailure()
               << golden << " is missing; run with DARUVEL_UPDATE_GOLDEN=1 to write it";
    }
    const std::string expected = readFile(golden);
    if (expected == actual) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "the text differs from " << golden << " (- golden, + actual; rerun with "
           << "DARUVEL_UPDATE_GOLDEN=1 to accept it):\n"
           << describe(diff(linesOf(expected), linesOf(actual)));
}

}  // namespace daruvel::testing
