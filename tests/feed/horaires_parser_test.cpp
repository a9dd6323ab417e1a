/*
 * Checks how parseHoraires turns the JSON text of a station's opening hours into days sorted by
 * number, with periods in minutes since midnight. The texts go in through parse, mostly wrapped by
 * horaires, and the resulting days are compared whole. Together the cases show which mistakes cost
 * a single period, a day or the whole schedule. The last test reads many texts in a row, because
 * what was read earlier must not change a later result.
 */
#include "feed/horaires_parser.hpp"

#include <gtest/gtest.h>

#include <string>

namespace daruvel {
namespace {

// Returns the schedule by value, so a test holds its own while further texts are read.
std::optional<WeekSchedule> parse(std::string_view text)
{
    return parseHoraires(text);
}

// A "horaires" document holding the given "jour" value.
std::string horaires(std::string_view jour)
{
    return R"({"@automate-24-24": "", "jour": )" + std::string(jour) + "}";
}

TEST(FromHorairesJSON, ReadsAWeekAsTheFeedSendsIt)
{
    // Sunday is sent first but is number 7, so it ends up last. A single period may come as an
    // object and several as an array. Times become hours × 60 + minutes: 07.00 gives 420 and 19.30
    // gives 1170.
    const auto week = parse(horaires(R"([
        {"@id": "7", "@nom": "Dimanche", "@ferme": "1"},
        {"@id": "1", "@nom": "Lundi", "@ferme": "",
         "horaire": {"@ouverture": "07.00", "@fermeture": "19.30"}},
        {"@id": "2", "@nom": "Mardi", "@ferme": "",
         "horaire": [{"@ouverture": "08.00", "@fermeture": "12.00"},
                     {"@ouverture": "14.00", "@fermeture": "19.00"}]},
        {"@id": "3", "@nom": "Mercredi", "@ferme": "",
         "horaire": {"@ouverture": "22.00", "@fermeture": "06.00"}},
        {"@id": "4", "@nom": "Jeudi"}
    ])"));
    ASSERT_TRUE(week);
    EXPECT_EQ(week->days(), (std::vector<DaySchedule>{
                              {1, "Lundi", false, {{420, 1170}}},
                              {2, "Mardi", false, {{480, 720}, {840, 1140}}},
                              {3, "Mercredi", false, {{1320, 360}}},  // past midnight, as written
                              {4, "Jeudi", false, {}},
                              {7, "Dimanche", true, {}},
                          }));
}

TEST(FromHorairesJSON, GivesNoScheduleWithoutAUsableDay)
{
    // An absent text is distinct from an empty one, but both give no schedule.
    const std::optional<std::string_view> absent;
    EXPECT_EQ(parseHoraires(absent), std::nullopt);
    // An array holding one entry that is not an object is refused as a whole, even though its
    // first day would be usable alone. An array whose days are all dropped gives no schedule
    // either, instead of an empty one.
    const std::string cases[] = {
        "",
        "not json",
        R"({"jour": [)",
        R"(["jour"])",
        R"({"@automate-24-24": "1"})",
        horaires(R"({"@id": "1", "@nom": "Lundi"})"),  // a single day, not an array
        horaires(R"([{"@id": "1"}, "Mardi"])"),
        horaires(R"([])"),
        horaires(R"([{"@id": 1, "@nom": "Lundi"}])"),  // day number not in a string
        horaires(R"("1")"),
        horaires(R"(null)"),
    };
    for (const auto& text : cases) EXPECT_EQ(parse(text), std::nullopt) << text;
}

TEST(FromHorairesJSON, DropsDaysWhoseNumberIsNotADecimalString)
{
    // No weekday means that the day is dropped. A sign is accepted and the number is not limited
    // to 1…7, so -2, 0 and 9 are kept; a space, a fraction or a bare JSON number is not.
    const struct {
        std::string_view id;
        std::optional<std::int64_t> weekday;
    } cases[] = {
        {R"("1")", 1},
        {R"("+7")", 7},
        {R"("-2")", -2},
        {R"("0")", 0},
        {R"("9")", 9},
        {R"(1)", std::nullopt},
        {R"("")", std::nullopt},
        {R"(" 1")", std::nullopt},
        {R"("1.0")", std::nullopt},
        {R"("lundi")", std::nullopt},
        {R"(null)", std::nullopt},
    };
    for (const auto& c : cases) {
        // A valid Friday after the case keeps the schedule alive whatever the case gives.
        const auto week =
            parse(horaires(R"([{"@id": )" + std::string(c.id) + R"(}, {"@id": "5"}])"));
        std::vector<DaySchedule> expected{{5, "", false, {}}};
        if (c.weekday) {
            // Keeps the expected days sorted around Friday: -2, 0 and 1 go before 5, while 7 and 9
            // go after it.
            expected.insert(*c.weekday <= 5 ? expected.begin() : expected.end(),
                            DaySchedule{*c.weekday, "", false, {}});
        }
        ASSERT_TRUE(week) << c.id;
        EXPECT_EQ(week->days(), expected) << c.id;
    }
}

TEST(FromHorairesJSON, ReadsNameClosedFlagAndPeriodsLeniently)
{
    // A field of the wrong type counts as missing, and only the string "1" marks a day closed,
    // which doesn't remove its periods. An entry in the periods that is not an object loses them
    // all, whereas an unreadable or missing time loses just its own period. In the last case 06:00
    // is read as 360 despite the colon, and 25.00 becomes 1440 instead of 1500.
    const struct {
        std::string_view entry;
        DaySchedule day;
    } cases[] = {
        {R"({"@id": "1", "@nom": 3, "@ferme": 1})", {1, "", false, {}}},
        {R"({"@id": "1", "@ferme": "oui"})", {1, "", false, {}}},
        {R"({"@id": "1", "@ferme": "1", "horaire": {"@ouverture": "08.00", "@fermeture": "12.00"}})",
         {1, "", true, {{480, 720}}}},
        {R"({"@id": "1", "horaire": "08.00-12.00"})", {1, "", false, {}}},
        {R"({"@id": "1", "horaire": [{"@ouverture": "08.00", "@fermeture": "12.00"}, "x"]})",
         {1, "", false, {}}},
        {R"({"@id": "1", "horaire": [{"@ouverture": "8h", "@fermeture": "12.00"},
                                     {"@ouverture": "13.00", "@fermeture": 19},
                                     {"@fermeture": "19.00"},
                                     {"@ouverture": "00.00", "@fermeture": "00.00"},
                                     {"@ouverture": "06:00", "@fermeture": "25.00"}]})",
         {1, "", false, {{0, 0}, {360, 1440}}}},
    };
    for (const auto& c : cases) {
        const auto week = parse(horaires("[" + std::string(c.entry) + "]"));
        ASSERT_TRUE(week) << c.entry;
        EXPECT_EQ(week->days(), std::vector<DaySchedule>{c.day}) << c.entry;
    }
}

TEST(FromHorairesJSON, SortsStablyByWeekday)
{
    // Both entries numbered 5 are kept, "a" before "b" as in the text.
    const auto week = parse(horaires(R"([{"@id": "5", "@nom": "a"}, {"@id": "2"},
                                         {"@id": "5", "@nom": "b"}, {"@id": "1"}])"));
    ASSERT_TRUE(week);
    EXPECT_EQ(week->days(), (std::vector<DaySchedule>{
                              {1, "", false, {}},
                              {2, "", false, {}},
                              {5, "a", false, {}},
                              {5, "b", false, {}},
                          }));
}

// Texts already read are kept per thread up to a bound, then forgotten; every text must still
// give its own schedule, read first, again, and after the kept ones were forgotten.
TEST(FromHorairesJSON, GivesEachTextItsOwnScheduleWhateverWasReadBefore)
{
    const auto opensAt = [](int minute) {
        // Minutes are written without a leading zero: 65 gives "1.5", which has to be read as 1 h
        // 05 and not 1 h 50.
        const std::string clock = std::to_string(minute / 60) + "." + std::to_string(minute % 60);
        return horaires(R"([{"@id": "1", "horaire": {"@ouverture": ")" + clock +
                        R"(", "@fermeture": "23.59"}}])");
    };
    // The first round reads 1200 different texts and the second reads the same ones again. Each
    // text has its own opening minute, so a schedule returned for the wrong text shows at once;
    // 1439 is 23.59.
    for (int round = 0; round < 2; ++round) {
        for (int minute = 0; minute < 1200; ++minute) {
            const auto week = parse(opensAt(minute));
            ASSERT_TRUE(week) << minute;
            ASSERT_EQ(week->days(), (std::vector<DaySchedule>{{1, "", false, {{minute, 1439}}}}))
                << minute;
        }
    }
}

}  // namespace
}  // namespace daruvel
