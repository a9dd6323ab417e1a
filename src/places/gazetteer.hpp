#pragma once

#include "model/expected.hpp"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace daruvel {

struct Town {
    std::string name;
    std::vector<std::string> postalCodes;
    std::string departement;  // code: "44", "2A", "974"
    double latitude = 0;
    double longitude = 0;
    std::int64_t population = 0;

    friend bool operator==(const Town&, const Town&) = default;
};

// French towns and département names, from the tab-separated files of data/ (see its README).
// Immutable once built: every member is safe to call from several threads.
class Gazetteer {
public:
    // The contents of towns.tsv, departements.tsv and arrondissements.tsv (the same columns as
    // towns.tsv); the error is a French sentence.
    static Expected<Gazetteer, std::string> parse(std::string_view towns,
                                                  std::string_view departements,
                                                  std::string_view arrondissements = {});

    // data/ as built into the program, so that place search and the demo need no file.
    static const Gazetteer& bundled();

    const std::vector<Town>& towns() const { return towns_; }
    // The municipal arrondissements of Paris, Lyon and Marseille: places to search, kept apart
    // from the towns so that nothing counts their people twice.
    const std::vector<Town>& arrondissements() const { return arrondissements_; }
    // The official name; absent for a code the data does not name.
    std::optional<std::string_view> departementName(std::string_view code) const;

private:
    Gazetteer() = default;

    std::vector<Town> towns_;
    std::vector<Town> arrondissements_;
    std::map<std::string, std::string, std::less<>> departementNames_;
};

}  // namespace daruvel
