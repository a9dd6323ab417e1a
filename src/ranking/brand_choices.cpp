/*
 * Folds brand names to comparison keys and uses them to merge spellings into one sorted list of
 * choices.
 */
#include "ranking/brand_choices.hpp"

#include "places/place_key.hpp"

#include <algorithm>
#include <map>

namespace daruvel {

std::string brandKey(std::string_view brand)
{
    return placeKey(placeWords(brand), false);
}

std::vector<std::string> brandChoices(std::span<const Station> stations,
                                      const std::set<std::string>& chosen)
{
    // Keyed by the folded spelling, which is also the alphabetical order case and accents aside.
    std::map<std::string, std::string> byKey;
    // try_emplace keeps the first spelling stored under a key, so the chosen brands must go in
    // before the stations' own: with "e leclerc" chosen, a station's "E.Leclerc" adds nothing.
    for (const std::string& brand : chosen) byKey.try_emplace(brandKey(brand), brand);
    for (const Station& station : stations) {
        if (station.brand && !station.brand->empty())
            byKey.try_emplace(brandKey(*station.brand), *station.brand);
    }
    std::vector<std::string> brands;
    brands.reserve(byKey.size());
    for (auto& [key, brand] : byKey) brands.push_back(std::move(brand));
    return brands;
}

}  // namespace daruvel
