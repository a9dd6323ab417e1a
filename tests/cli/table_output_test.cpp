#include "table_output.hpp"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>

namespace daruvel::cli {
namespace {

std::string withoutEscapes(const std::string& text)
{
    return std::regex_replace(text, std::regex("\x1b\\[[0-9;]*m"), "");
}

class TableOutputTest : public testing::Test {
protected:
    void SetUp() override
    {
        for (const double price : {1.70, 1.80, 1.90}) {
            Station station;
            station.id = static_cast<std::int64_t>(price * 100);
            station.address = "1 rue de la gare";
            station.city = "nantes";
            station.postalCode = "44000";
            station.prices.set({FuelType::gazole, price, std::nullopt});
            stations_.push_back(station);
        }
        report_.stats = PriceStats{.min = 1.70, .max = 1.90, .average = 1.80, .count = 3};
        for (const Station& station : stations_) {
            ReportRow row;
            row.station = &station;
            row.price = station.price(FuelType::gazole);
            row.rank = static_cast<int>(report_.rows.size()) + 1;
            report_.rows.push_back(row);
        }
    }

    std::vector<Station> stations_;
    Report report_;
};

TEST_F(TableOutputTest, PricesTakeTheirColourWithoutMovingTheColumns)
{
    const std::string plain = toTable(report_, 0, ColorDepth::none);
    const std::string coloured = toTable(report_, 0, ColorDepth::trueColor);
    EXPECT_EQ(plain.find('\x1b'), std::string::npos);
    EXPECT_EQ(withoutEscapes(coloured), plain);
    EXPECT_NE(coloured.find("\x1b[38;2;31;209;60m1,700 €\x1b[39m"), std::string::npos);
    EXPECT_NE(coloured.find("\x1b[38;2;195;209;31m1,800 €\x1b[39m"), std::string::npos);
    EXPECT_NE(coloured.find("\x1b[38;2;209;31;31m1,900 €\x1b[39m"), std::string::npos);
}

TEST_F(TableOutputTest, OnlyPricesArePainted)
{
    report_.rows[1].price.reset();
    std::istringstream lines(toTable(report_, 0, ColorDepth::palette256));
    std::vector<std::string> painted;
    for (std::string line; std::getline(lines, line);) {
        if (line.find('\x1b') != std::string::npos) painted.push_back(withoutEscapes(line));
    }
    ASSERT_EQ(painted.size(), 3u);  // the spread, then the two priced rows
    EXPECT_TRUE(painted[0].starts_with("Min 1,700 €")) << painted[0];
    EXPECT_TRUE(painted[1].starts_with("1  1,700 €")) << painted[1];
    EXPECT_TRUE(painted[2].starts_with("3  1,900 €")) << painted[2];
}

}  // namespace
}  // namespace daruvel::cli
