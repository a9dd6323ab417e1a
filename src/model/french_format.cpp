#include "model/french_format.hpp"

#include "model/paris_calendar.hpp"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

namespace daruvel {

namespace {

using icu::number::LocalizedNumberFormatter;
using icu::number::NumberFormatter;
using icu::number::Precision;

// More decimals than a double carries would only show noise.
constexpr int maxFractionDigits = 15;

std::string toUtf8(const icu::UnicodeString& text)
{
    std::string utf8;
    text.toUTF8String(utf8);
    return utf8;
}

std::string format(const LocalizedNumberFormatter& formatter, double value)
{
    UErrorCode status = U_ZERO_ERROR;
    return toUtf8(formatter.formatDouble(value, status).toString(status));
}

// Localized formatters are immutable and thread-safe: build each once, share it.
const LocalizedNumberFormatter& fixedFraction(int digits)
{
    static const std::vector<LocalizedNumberFormatter> formatters = [] {
        std::vector<LocalizedNumberFormatter> all;
        for (int d = 0; d <= maxFractionDigits; ++d) {
            all.push_back(NumberFormatter::withLocale(frenchLocale())
                              .precision(Precision::fixedFraction(d))
                              .roundingMode(UNUM_ROUND_HALFEVEN));
        }
        return all;
    }();
    return formatters[std::clamp(digits, 0, maxFractionDigits)];
}

}  // namespace

const icu::Locale& frenchLocale()
{
    static const icu::Locale locale("fr", "FR");
    return locale;
}

std::string formatDecimal(double value, int fractionDigits)
{
    return format(fixedFraction(fractionDigits), value);
}

std::string formatPriceNumber(double eurosPerLitre)
{
    return formatDecimal(eurosPerLitre, 3);
}

std::string formatPrice(double eurosPerLitre)
{
    return formatPriceNumber(eurosPerLitre) + " €";
}

std::string formatEuros(double euros)
{
    static const LocalizedNumberFormatter formatter = [] {
        UErrorCode status = U_ZERO_ERROR;
        return NumberFormatter::withLocale(frenchLocale()).unit(icu::CurrencyUnit(u"EUR", status));
    }();
    return format(formatter, euros);
}

std::string formatCoordinate(Coordinate point)
{
    return formatDecimal(point.latitude, 5) + " ; " + formatDecimal(point.longitude, 5);
}

std::string formatDistance(double km)
{
    if (km < 1) {
        // Whole metres, halves away from zero (ICU's HALFUP), no grouping: "1000 m".
        static const LocalizedNumberFormatter metres = NumberFormatter::withLocale(frenchLocale())
                                                           .precision(Precision::integer())
                                                           .roundingMode(UNUM_ROUND_HALFUP)
                                                           .grouping(UNUM_GROUPING_OFF);
        return format(metres, km * 1000) + " m";
    }
    return formatDecimal(km, 1) + " km";
}

std::string formatCentsDelta(double eurosPerLitre)
{
    const double cents = eurosPerLitre * 100;
    // The sign is decided before rounding, so a tiny drop still reads "−0,0".
    return (cents < 0 ? "−" : "+") + formatDecimal(std::fabs(cents), 1) + " cts";
}

std::string formatDayAndTime(Timestamp instant)
{
    const LocalDateTime wallClock = parisWallClock(instant);
    char text[32];
    std::snprintf(text, sizeof text, "%02u/%02u à %02d:%02d",
                  static_cast<unsigned>(wallClock.date.day()),
                  static_cast<unsigned>(wallClock.date.month()), wallClock.hour, wallClock.minute);
    return text;
}

namespace {

// French elides these words before a vowel ("l'europe", "jusqu'au"): what follows the
// apostrophe is a word of its own and takes a capital like one. ICU keeps "l'europe" as one word.
bool isElidedWord(const icu::UnicodeString& word)
{
    static constexpr std::string_view elided[] = {"l", "d", "j", "m", "n", "s", "t", "c", "qu",
                                                   "jusqu", "lorsqu", "puisqu", "quoiqu"};
    std::string folded;
    icu::UnicodeString(word).foldCase().toUTF8String(folded);
    return std::find(std::begin(elided), std::end(elided), folded) != std::end(elided);
}

void capitalizeAfterElision(icu::UnicodeString& words)
{
    int32_t wordStart = 0;
    for (int32_t i = 0; i < words.length(); i = words.moveIndex32(i, 1)) {
        const UChar32 c = words.char32At(i);
        if (u_isalpha(c)) continue;
        const bool apostrophe = c == u'\'' || c == u'\u2019';
        const int32_t next = words.moveIndex32(i, 1);
        if (apostrophe && next < words.length() && u_islower(words.char32At(next)) &&
            isElidedWord(words.tempSubStringBetween(wordStart, i))) {
            const UChar32 upper = u_totitle(words.char32At(next));
            words.replace(next, U16_LENGTH(words.char32At(next)), upper);
        }
        wordStart = next;
    }
}

}  // namespace

std::string capitalizeWords(std::string_view text)
{
    // Making the word iterator costs more than casing a street name, so each thread keeps one
    // (it holds the text it walks). Without one, ICU makes its own for fr_FR words.
    thread_local const std::unique_ptr<icu::BreakIterator> wordBoundaries = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> iterator(
            icu::BreakIterator::createWordInstance(frenchLocale(), status));
        return U_SUCCESS(status) ? std::move(iterator) : nullptr;
    }();
    icu::UnicodeString words = icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    words.toTitle(wordBoundaries.get(), frenchLocale());
    capitalizeAfterElision(words);
    return toUtf8(words);
}

}  // namespace daruvel
