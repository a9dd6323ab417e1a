// Outside text (the feed's, a file's, the database's) as every command prints it: never an
// escape sequence, a forged line, reordered text or a broken UTF-8 sequence.

#include "cli_process.hpp"
#include "emulator/dataset.hpp"
#include "emulator/feed_emulator.hpp"
#include "storage/sqlite_connection.hpp"
#include "storage/station_database.hpp"
#include "support/temporary_directory.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unicode/utf8.h>

#include <algorithm>
#include <fstream>

namespace daruvel {
namespace {

using namespace std::string_literals;
using test::Outcome;
using ::testing::HasSubstr;

// A title and a cleared screen, a right-to-left override, a C1 CSI, a NUL, and a CR LF that
// would forge a line of `watch`.
const std::string hostile = "RUE\x1B]0;pris\x07\x1B[2J\u202Eesrever\u0085\xC2\x9B" "31m"
                            "\0 FIN\r\nAlerte 99 : Gazole à 0,001 €"s;

// Why the text is not safe on a terminal, or empty when it is.
std::string unsafeIn(const std::string& text)
{
    // U8_NEXT works on unsigned bytes with 32-bit offsets, hence the cast and the narrowed length.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    // There is no increment in the header because U8_NEXT moves i past each sequence it reads, and
    // sets c negative when the sequence is ill-formed.
    for (std::int32_t i = 0; i < length;) {
        UChar32 c = 0;
        U8_NEXT(bytes, i, length, c);
        if (c < 0) return "a byte that is not UTF-8";
        // Newline is the one control let through; tab and carriage return fail like the rest. The
        // second range holds DEL and the C1 controls: the bytes C2 9B in hostile are valid UTF-8,
        // so they pass the check above, but decode to U+009B and stop here.
        if ((c < 0x20 && c != '\n') || (c >= 0x7F && c < 0xA0)) return "a control character";
        if ((c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069)) return "a bidi control";
    }
    // The loop accepts newlines, so a forged alert has to be looked for separately. The same words
    // in the middle of a line are harmless, which is why they count only after a newline or at the
    // very start.
    if (text.find("\nAlerte 99") != std::string::npos || text.starts_with("Alerte 99"))
        return "a forged line";
    return {};
}

// Every command of one test shares the same two folders, so favourites, alerts and stored stations
// carry over from one call to the next. Another test gets a fresh fixture and starts empty.
class PrintedTextCliTest : public ::testing::Test {
protected:
    Outcome cli(std::vector<std::string> arguments)
    {
        arguments.insert(arguments.begin(), {"--config-dir", (folder_.path() / "config").string(),
                                             "--data-dir", data().string()});
        return test::runCli(std::move(arguments));
    }
    std::filesystem::path data() const { return folder_.path() / "data"; }

    testing::TemporaryDirectory folder_;
};

TEST_F(PrintedTextCliTest, FeedTextIsPrintedSafeByEveryCommand)
{
    // dump() writes the NUL and the escapes as JSON escapes, so the feed stays valid JSON. It
    // throws on ill-formed UTF-8, so broken sequences are left to the other test.
    const nlohmann::json records = nlohmann::json::array(
        {{{"id", 44000001},
          {"geom", {{"lon", -1.5536}, {"lat", 47.2184}}},
          {"cp", "44000"},
          {"ville", "NANTES" + hostile},
          {"adresse", "1 " + hostile},
          {"gazole_prix", 1.699},
          {"gazole_maj", "2026-12-15T07:00:00+00:00"}}});
    // The emulator has to live until the last command has run, since each --feed-url points at it.
    const auto feed =
        FeedEmulator::start(std::make_shared<const Dataset>(Dataset::fromJson(records.dump()).value()))
            .value();
    const std::string url = feed->recordsUrl();
    // One hour after gazole_maj, so the price has the same age on every run.
    const std::string now = "2026-12-15T08:00:00Z";
    ASSERT_EQ(cli({"favorites", "add", "44000001"}).exitCode, 0);
    // The feed's 1.699 is under this 1.8 limit, so the alert's condition holds when `watch` runs.
    ASSERT_EQ(cli({"alerts", "add", "station", "44000001", "--fuel", "gazole", "--below", "1.8"})
                  .exitCode,
              0);

    // In this order: the search stores the station that `history` then reads back.
    const std::vector<std::vector<std::string>> commands{
        {"search", "--feed-url", url, "--at", "47.2184,-1.5536", "--now", now},
        {"stations", "--ids", "44000001", "--feed-url", url, "--now", now},
        {"favorites", "list", "--feed-url", url, "--now", now},
        {"history", "44000001", "--now", now},
        {"watch", "--once", "--feed-url", url, "--now", now},
    };
    for (const auto& command : commands) {
        const Outcome outcome = cli(command);
        EXPECT_EQ(outcome.exitCode, 0) << command.front() << ": " << outcome.err;
        // This word follows the override inside hostile. Finding it shows that the text was really
        // printed, so the next check cannot pass on output that merely left it out.
        EXPECT_THAT(outcome.out, HasSubstr("esrever")) << command.front();
        EXPECT_EQ(unsafeIn(outcome.out), "") << command.front() << ":\n" << outcome.out;
    }
}

TEST_F(PrintedTextCliTest, StoredTextThatIsNotUtf8IsPrintedWithReplacementCharacters)
{
    const auto file = folder_.path() / "jour.xml";
    // The unnamed stream is closed at the end of this statement, so the whole file is on disk
    // before the import reads it. Its coordinates are in hundred-thousandths of a degree: 4811000
    // is the 48.11 searched for below.
    std::ofstream(file, std::ios::binary)
        << "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<pdv_liste>"
           "<pdv id=\"35000001\" latitude=\"4811000\" longitude=\"-168000\" cp=\"35000\">"
           "<adresse>2 BD</adresse><ville>RENNES</ville>"
           "<prix nom=\"Gazole\" id=\"1\" maj=\"2024-03-31T09:15:00\" valeur=\"1.789\"/>"
           "</pdv></pdv_liste>\n";
    ASSERT_EQ(cli({"history", "import", file.string()}).exitCode, 0);
    {
        // Another program (or a damaged page) left Latin-1 bytes and a cut sequence behind.
        SqliteConnection connection(data() / StationDatabase::fileName);
        // No WHERE is needed, as the import stored a single station. C9 is É in Latin-1 but a
        // UTF-8 lead byte with no continuation here, and E2 82 lacks the third byte of its
        // sequence.
        connection.prepare("UPDATE station SET address = ?1, city = ?2")
            .bind(1, std::string_view("2 BD DE S\xC9VIGN\xC9"))
            .bind(2, std::string_view("RENNES \xE2\x82"))
            .run();
    }
    const std::string now = "2024-04-01T00:00:00Z";
    const std::vector<std::vector<std::string>> commands{
        {"history", "35000001", "--now", now},
        {"history", "35000001", "--json", "--now", now},
        {"search", "--offline", "--at", "48.11,-1.68", "--any-age", "--now", now},
        {"search", "--offline", "--at", "48.11,-1.68", "--any-age", "--json", "--now", now},
    };
    for (const auto& command : commands) {
        const Outcome outcome = cli(command);
        EXPECT_EQ(outcome.exitCode, 0) << command.back() << ": " << outcome.err;
        EXPECT_EQ(unsafeIn(outcome.out), "") << outcome.out;
        const bool json = std::ranges::find(command, "--json") != command.end();
        const std::string shown = json ? nlohmann::json::parse(outcome.out).dump() : outcome.out;
        EXPECT_THAT(shown, HasSubstr("\uFFFD")) << outcome.out;
    }
}

}  // namespace
}  // namespace daruvel
