#include "model/week_schedule.hpp"

#include <gtest/gtest.h>

#include <chrono>

namespace daruvel {
namespace {

using namespace std::chrono;

TEST(ParseClockMinutes, ReadsTheFeedsTimeForms)
{
    const struct {
        std::string_view text;
        std::optional<int> minutes;
    } cases[] = {
        {"07.00", 420},
        {"7h30", 450},
        {"19:45", 1185},
        {"24.00", 1440},
        {"25.00", 1440},
        {"07.00.00", 420},
        {"0700", std::nullopt},
        {" 07.00", std::nullopt},
        {"+07.30", 450},
        {"-01.00", -60},
        {"+-1.00", std::nullopt},
        {"07H00", std::nullopt},
        {"..7..5", 425},
        {"99999999999999999999.00", std::nullopt},
        {"9223372036854775807.00", 1440},
    };
    for (const auto& c : cases) EXPECT_EQ(parseClockMinutes(c.text), c.minutes) << c.text;
}

TEST(DaySchedule, HoursText)
{
    EXPECT_EQ((DaySchedule{1, "Lundi", true, {{480, 1140}}}).hoursText(), "Fermé");
    EXPECT_EQ((DaySchedule{1, "Lundi", false, {}}).hoursText(), "Horaires non communiqués");
    EXPECT_EQ((DaySchedule{1, "Lundi", false, {{360, 720}, {840, 1140}}}).hoursText(),
              "06h00 – 12h00, 14h00 – 19h00");
    EXPECT_EQ((DaySchedule{1, "Lundi", false, {{0, 0}}}).hoursText(), "00h00 – 00h00");
    EXPECT_EQ((DaySchedule{1, "Lundi", false, {{360, 1440}}}).hoursText(), "06h00 – 24h00");
    EXPECT_EQ((DaySchedule{2, "Mardi", false, {{1320, 360}}}).hoursText(), "22h00 – 06h00");
}

Timestamp utc(int y, unsigned mo, unsigned d, int h, int mi)
{
    return sys_days{year{y} / month{mo} / day{d}} + hours{h} + minutes{mi};
}

TEST(ParisWeekTime, ReadsTheInstantInParis)
{
    // 2026-01-05 is a Monday; Paris is UTC+1 in winter and UTC+2 in summer.
    EXPECT_EQ(ParisWeekTime::at(utc(2026, 1, 5, 23, 30)), (ParisWeekTime{2, 30}));
    EXPECT_EQ(ParisWeekTime::at(utc(2026, 1, 11, 12, 0)), (ParisWeekTime{7, 780}));
    EXPECT_EQ(ParisWeekTime::at(utc(2026, 7, 6, 6, 59)), (ParisWeekTime{1, 539}));
}

TEST(WeekSchedule, IsOpen)
{
    const WeekSchedule week{{
        {1, "Lundi", false, {{480, 1140}}},
        {2, "Mardi", true, {{480, 1140}}},
        {3, "Mercredi", false, {}},
        {4, "Jeudi", false, {{0, 0}}},
        {5, "Vendredi", false, {{480, 720}, {840, 1140}}},
        {5, "Vendredi", false, {{0, 0}}},
    }};
    const struct {
        ParisWeekTime at;
        std::optional<bool> open;
    } cases[] = {
        {{1, 1140}, true}, {{1, 1141}, false},       {{1, 479}, false},
        {{2, 600}, false}, {{3, 600}, std::nullopt}, {{4, 1439}, true},
        {{5, 780}, false}, {{5, 900}, true},         {{7, 600}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(week.isOpen(c.at), c.open) << c.at.weekday << " " << c.at.minuteOfDay;

    // Monday 23:30 UTC is Tuesday 00:30 in Paris: Tuesday's entry (closed) decides.
    EXPECT_EQ(week.isOpen(utc(2026, 1, 5, 23, 30)), false);
}

TEST(WeekSchedule, NightPeriodsRunIntoTheNextMorning)
{
    // Tuesday and Sunday nights 22h00 – 06h00.
    const WeekSchedule week{{
        {1, "Lundi", false, {{480, 1140}}},
        {2, "Mardi", false, {{1320, 360}}},
        {3, "Mercredi", false, {{480, 1140}}},
        {5, "Vendredi", false, {{600, 600}}},
        {7, "Dimanche", false, {{1320, 360}}},
    }};
    const struct {
        ParisWeekTime at;
        std::optional<bool> open;
    } cases[] = {
        {{2, 1319}, false},       // Tuesday before its night
        {{2, 1320}, true},        // the night begins
        {{2, 1439}, true},        // and runs to midnight
        {{2, 300}, false},        // Monday has no night to spill into Tuesday
        {{3, 0}, true},           // Wednesday from midnight
        {{3, 330}, true},         // Wednesday 05:30 counts Tuesday's night
        {{3, 360}, true},         // to its closing minute
        {{3, 361}, false},        // and no further
        {{3, 480}, true},         // Wednesday's own day
        {{1, 330}, true},         // Sunday's night reaches Monday morning
        {{1, 361}, false},        // and ends there
        {{7, 1400}, true},        // Sunday night itself
        {{5, 60}, true},          // equal bounds: open all Friday, as before
        {{5, 61}, true},          // every minute of it
        {{6, 60}, std::nullopt},  // and nothing of it spills into Saturday
    };
    for (const auto& c : cases)
        EXPECT_EQ(week.isOpen(c.at), c.open) << c.at.weekday << " " << c.at.minuteOfDay;
    // A closed day's night does not open the next morning.
    EXPECT_EQ((WeekSchedule{{{4, "Jeudi", true, {{1320, 360}}}, {5, "Vendredi", false, {}}}})
                  .isOpen({5, 60}),
              std::nullopt);
}

}  // namespace
}  // namespace daruvel
