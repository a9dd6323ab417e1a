/*
 * Reduces place names and fragments to a form in which they can be compared. placeWords folds
 * case, decomposes the text and cuts it into words of letters and digits; placeKey joins such
 * words and can write out abbreviations. The abbreviation table holds reduced spellings, so
 * placeKey relies on words that have been through placeWords: "St" with its capital would stay as
 * it is.
 */
#include "places/place_key.hpp"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <array>
#include <utility>

namespace daruvel {

namespace {

// The ligatures of French place names, which no Unicode decomposition splits.
constexpr std::array<std::pair<UChar32, std::string_view>, 2> ligatures{{
    {U'œ', "oe"},
    {U'æ', "ae"},
}};

constexpr std::array<std::pair<std::string_view, std::string_view>, 2> abbreviations{{
    {"st", "saint"},
    {"ste", "sainte"},
}};

void appendCodePoint(std::string& word, UChar32 c)
{
    for (const auto& [ligature, spelt] : ligatures) {
        if (c == ligature) {
            word += spelt;
            return;
        }
    }
    icu::UnicodeString(c).toUTF8String(word);
}

}  // namespace

std::vector<std::string> placeWords(std::string_view text)
{
    UErrorCode status = U_ZERO_ERROR;
    // Compatibility decomposition also splits the "ﬁ"-style ligatures and full-width forms.
    const icu::Normalizer2* decomposition = icu::Normalizer2::getNFKDInstance(status);
    if (U_FAILURE(status)) return {};
    icu::UnicodeString folded = icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    // Full case folding can lengthen the text: "ß" becomes "ss".
    folded.foldCase();
    const icu::UnicodeString decomposed = decomposition->normalize(folded, status);
    if (U_FAILURE(status)) return {};

    std::vector<std::string> words;
    std::string word;
    // Steps by code point, so a surrogate pair is read once and whole.
    for (int32_t i = 0; i < decomposed.length(); i = decomposed.moveIndex32(i, 1)) {
        const UChar32 c = decomposed.char32At(i);
        // Decomposition has turned "é" into "e" and a combining accent. Skipping the accent
        // without ending the word keeps "étienne" in one piece, as "etienne".
        if (u_charType(c) == U_NON_SPACING_MARK) continue;
        if (u_isalnum(c)) {
            appendCodePoint(word, c);
        } else if (!word.empty()) {
            words.push_back(std::move(word));
            // A moved-from string has an unspecified value, so it is cleared before the next word
            // grows in it.
            word.clear();
        }
    }
    if (!word.empty()) words.push_back(std::move(word));
    return words;
}

std::string placeKey(const std::vector<std::string>& words, bool expand)
{
    std::string key;
    for (const auto& word : words) {
        if (!key.empty()) key += ' ';
        std::string_view written = word;
        if (expand) {
            for (const auto& [abbreviation, full] : abbreviations) {
                // Compares whole words: "st" becomes "saint", while "stains" is left alone.
                if (word == abbreviation) written = full;
            }
        }
        key += written;
    }
    return key;
}

}  // namespace daruvel
