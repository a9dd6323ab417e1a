#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace daruvel::testing {

// `xml` as a history file: written as it stands (the test spells its Latin-1 bytes), or
// as the one entry of a zip archive, as the ministry publishes it.
void writeHistoryXml(const std::filesystem::path& file, std::string_view xml);
void writeHistoryZip(const std::filesystem::path& file, std::string_view xml);

// A history document of the given pdv elements.
std::string historyDocument(std::string_view pdvElements);

}  // namespace daruvel::testing
