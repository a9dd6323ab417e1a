#include "model/french_format.hpp"

#include <gtest/gtest.h>
#include <unicode/locid.h>

#include <chrono>
#include <clocale>
#include <string>

namespace daruvel {
namespace {

using namespace std::chrono;

// Runs every case as is, then again with the process and ICU default locales switched away
// from French: the output must not move. en_US would show "1.859"; tr_TR lower-cases I as ı.
class FrenchFormat : public testing::TestWithParam<const char*> {
protected:
    // A null parameter stands for the run with untouched locales. Otherwise both defaults are
    // switched, since ICU keeps its own apart from the C library's.
    void SetUp() override
    {
        const char* foreign = GetParam();
        if (!foreign) return;
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(icu::Locale(foreign), status);
        ASSERT_TRUE(U_SUCCESS(status));
        std::setlocale(LC_ALL, (std::string(foreign) + ".UTF-8").c_str());  // absent is fine
    }

    void TearDown() override
    {
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(savedIcuLocale_, status);
        std::setlocale(LC_ALL, savedProcessLocale_.c_str());
    }

private:
    // Initialised when the fixture is constructed, hence before SetUp() changes anything. The C
    // library's string is copied because a later setlocale() call may overwrite it.
    icu::Locale savedIcuLocale_ = icu::Locale::getDefault();
    std::string savedProcessLocale_ = std::setlocale(LC_ALL, nullptr);
};

INSTANTIATE_TEST_SUITE_P(Locales, FrenchFormat, testing::Values(nullptr, "en_US", "tr_TR"),
                         [](const auto& locale) {
                             // The null parameter needs a name of its own, as a std::string cannot
                             // be built from a null pointer.
                             return std::string(locale.param ? locale.param : "unchanged");
                         });

TEST_P(FrenchFormat, Prices)
{
    // Prices have three decimals, with a narrow no-break space between thousands. Ties are judged
    // on the decimal digits as written, although neither 1.8595 nor 1.8585 is exact in binary.
    const struct {
        double value;
        std::string price;
        std::string number;
    } cases[] = {
        {2, "2,000 €", "2,000"},
        {1.8, "1,800 €", "1,800"},
        {1.859, "1,859 €", "1,859"},
        {1.8594, "1,859 €", "1,859"},
        {1.8595, "1,860 €", "1,860"},  // ties go to the even digit…
        {1.8585, "1,858 €", "1,858"},  // …both ways
        {1234.5, "1\u202F234,500 €", "1\u202F234,500"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatPrice(c.value), c.price) << c.value;
        EXPECT_EQ(formatPriceNumber(c.value), c.number) << c.value;
    }
}

TEST_P(FrenchFormat, EurosUseTheCurrencyFormat)
{
    // Amounts in euros have two decimals, against three for a price per unit, and a no-break space
    // before the sign.
    EXPECT_EQ(formatEuros(74.35), "74,35\u00A0€");
    EXPECT_EQ(formatEuros(1234.5), "1\u202F234,50\u00A0€");
    EXPECT_EQ(formatEuros(0), "0,00\u00A0€");
}

TEST_P(FrenchFormat, Distances)
{
    // The unit is chosen before rounding: 0.9996 km is under 1, so it gives "1000 m" and not "1,0
    // km". Half a metre rounds up to "1 m", where rounding ties to even would give 0.
    const struct {
        double km;
        std::string text;
    } cases[] = {
        {0, "0 m"},        {0.0004, "0 m"},     {0.0005, "1 m"},
        {0.4996, "500 m"}, {0.9994, "999 m"},   {0.9996, "1000 m"},
        {1, "1,0 km"},     {12.345, "12,3 km"}, {1234.56, "1\u202F234,6 km"},
    };
    for (const auto& c : cases) EXPECT_EQ(formatDistance(c.km), c.text) << c.km;
}

TEST_P(FrenchFormat, CentsDeltas)
{
    // The input is in euros and the text in cents, so 0.012 becomes 1,2. The sign comes from the
    // value before rounding: -0.0004 is -0,04 cents and keeps its minus, while negative zero
    // counts as zero and takes a plus.
    const struct {
        double euros;
        std::string text;
    } cases[] = {
        {0.012, "+1,2 cts"}, {-0.035, "\u22123,5 cts"},  {0, "+0,0 cts"},
        {-0.0, "+0,0 cts"},  {-0.0004, "\u22120,0 cts"},  // the sign survives rounding to zero
        {0.25, "+25,0 cts"},
    };
    for (const auto& c : cases) EXPECT_EQ(formatCentsDelta(c.euros), c.text) << c.euros;
}

TEST_P(FrenchFormat, Decimals)
{
    EXPECT_EQ(formatDecimal(6.5, 1), "6,5");
    EXPECT_EQ(formatDecimal(7, 0), "7");
    EXPECT_EQ(formatDecimal(1234.5678, 2), "1\u202F234,57");
    EXPECT_EQ(formatDecimal(0.5, -1), "0");                   // clamped to 0 digits, ties to even
    EXPECT_EQ(formatDecimal(0.25, 99), "0,250000000000000");  // clamped to 15
}

TEST_P(FrenchFormat, CapitalizesEachWord)
{
    const struct {
        std::string_view text;
        std::string_view words;
    } cases[] = {
        {"PARIS", "Paris"},
        {"SAINT-HERBLAIN", "Saint-Herblain"},
        {"saint-étienne", "Saint-Étienne"},
        {"ÉVRY-COURCOURONNES", "Évry-Courcouronnes"},
        {"L'ISLE-D'ABEAU", "L'Isle-D'Abeau"},
        {"ROND-POINT DE L'EUROPE", "Rond-Point De L'Europe"},
        {"RUE JUSQU'AU PONT", "Rue Jusqu'Au Pont"},
        {"L\u2019ÉGLISE", "L\u2019Église"},
        {"AUJOURD'HUI", "Aujourd'hui"},
        {"PARIS 15E ARRONDISSEMENT", "Paris 15e Arrondissement"},
        {"ISTRES", "Istres"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(capitalizeWords(c.text), c.words) << c.text;
}

Timestamp utc(int y, unsigned mo, unsigned d, int h, int mi, int s = 0)
{
    return sys_days{year{y} / month{mo} / day{d}} + hours{h} + minutes{mi} + seconds{s};
}

TEST_P(FrenchFormat, RelativeDates)
{
    // Amounts are cut, not rounded: one second short of three hours gives 2, and 13 days give one
    // week. An instant 400 ms ahead is cut to zero, and zero is worded as past.
    const Timestamp now = utc(2024, 3, 15, 12, 0);  // 13:00 in Paris
    const struct {
        Timestamp date;
        std::string text;
    } cases[] = {
        {now - hours{3}, "il y a 3\u00A0h"},
        {now - (hours{3} - seconds{1}), "il y a 2\u00A0h"},  // whole units only
        {now - hours{48}, "il y a 2\u00A0j"},
        {now - days{13}, "il y a 1 sem."},  // the largest unit wins over 6 more days
        {now - days{21}, "il y a 3 sem."},
        {utc(2024, 1, 15, 12, 0), "il y a 2 m."},
        {utc(2022, 12, 1, 0, 0), "il y a 1 a"},
        {now - seconds{42}, "il y a 42\u00A0s"},
        {now + minutes{5}, "dans 5\u00A0min"},
        {now + days{1}, "dans 1\u00A0j"},
        {now, "il y a 0\u00A0s"},
        {now + milliseconds{400}, "il y a 0\u00A0s"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatRelativeDate(c.date, now), c.text)
            << duration_cast<seconds>(c.date - now).count() << " s";
    }
}

// Days are counted on the Paris calendar and not as blocks of 24 hours, which would make the 47
// hours below a single day.
TEST_P(FrenchFormat, RelativeDatesCountParisCalendarDays)
{
    // Noon to noon in Paris across the spring change: 47 hours, yet two calendar days.
    EXPECT_EQ(formatRelativeDate(utc(2024, 3, 30, 11, 0), utc(2024, 4, 1, 10, 0)),
              "il y a 2\u00A0j");
    // 1 March 00:30 to 1 April 00:30 in Paris is a month; the same instants in UTC are not.
    EXPECT_EQ(formatRelativeDate(utc(2024, 2, 29, 23, 30), utc(2024, 3, 31, 22, 30)),
              "il y a 1 m.");
}

TEST_P(FrenchFormat, DayAndTimeInParis)
{
    EXPECT_EQ(formatDayAndTime(utc(2026, 12, 16, 8, 40)), "16/12 à 09:40");  // winter, UTC+1
    // 22:05 UTC plus two hours is 00:05 the next day, so the day and the month both change.
    EXPECT_EQ(formatDayAndTime(utc(2026, 7, 31, 22, 5)), "01/08 à 00:05");   // summer, UTC+2
}

TEST_P(FrenchFormat, RelativeDateOfAnUnknownDate)
{
    // An absent date gives a fixed text, and the call needs no reference instant.
    EXPECT_EQ(formatRelativeDate(std::nullopt), "date inconnue");
}

}  // namespace
}  // namespace daruvel
