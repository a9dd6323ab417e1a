#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace daruvel {

// The words of a place name or of a typed fragment, reduced so that spelling variants meet:
// case folded, accents and other marks dropped, ligatures spelt out ("œ" → "oe"), and every
// run of anything but letters and digits (spaces, hyphens, apostrophes) taken as one break.
// "Saint-Étienne-du-Rouvray" → {"saint", "etienne", "du", "rouvray"}.
std::vector<std::string> placeWords(std::string_view text);

// The words joined by single spaces, with the abbreviations "st" and "ste" written out as
// "saint" and "sainte" when `expand` is set.
std::string placeKey(const std::vector<std::string>& words, bool expand);

}  // namespace daruvel
