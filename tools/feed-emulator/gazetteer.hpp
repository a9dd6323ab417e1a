#pragma once

#include <cstdint>
#include <map>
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

// French towns and département names, read from the tab-separated files of data/.
class Gazetteer {
public:
    // Lines that do not have the expected columns are skipped.
    Gazetteer(std::string_view townsTsv, std::string_view departementsTsv);

    // The copy built into the program.
    static const Gazetteer& embedded();

    const std::vector<Town>& towns() const { return towns_; }
    // The official name, or the code itself when unknown.
    std::string departementName(const std::string& code) const;

private:
    std::vector<Town> towns_;
    std::map<std::string, std::string, std::less<>> departementNames_;
};

}  // namespace daruvel
