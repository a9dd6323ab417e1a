// The emulator's stand-ins for the Géoplateforme's address search and map tiles, over loopback.
#include "emulator/dataset.hpp"
#include "emulator/feed_emulator.hpp"
#include "emulator/tile_endpoint.hpp"
#include "loopback_client.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <png.h>

#include <set>

namespace daruvel {
namespace {

using nlohmann::json;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Starts an emulator on an empty station list, since the tests here only reach the address search
// and the map tiles. The caller owns the result and keeps it in a local while it sends requests.
std::unique_ptr<FeedEmulator> emulator(FeedEmulatorOptions options = {})
{
    return FeedEmulator::start(std::make_shared<const Dataset>(Dataset::fromJson("[]").value()),
                               std::move(options))
        .value();
}

TEST(StandInGeocoder, AnswersInTheServicesShape)
{
    const auto served = emulator();
    const struct {
        std::string q;
        std::string limit;
        // Listed in answer order, so the length also fixes how many features come back: one
        // "street" under a limit of 5 means a single match.
        std::vector<std::string> types;
        std::string firstName;
        // Left empty where the city of the first answer is not pinned; the check below is then
        // skipped.
        std::string firstCity;
    } cases[] = {
        {"nantes", "1", {"municipality"}, "Nantes", "Nantes"},
        {"lyon 3", "1", {"municipality"}, "Lyon 3e Arrondissement", "Lyon 3e Arrondissement"},
        {"9 bd chevalier", "3", {"housenumber", "housenumber", "housenumber"},
         "9 Boulevard Chevalier", ""},
        {"av de la gare nantes", "5", {"street"}, "Avenue de la Gare", "Nantes"},
        {"zzqx", "5", {}, "", ""},
    };
    for (const auto& c : cases) {
        const auto reply = test::get(served->geocoderUrl() + "/search",
                                     {{"q", c.q}, {"limit", c.limit}, {"autocomplete", "1"}});
        ASSERT_EQ(reply.status, 200) << c.q;
        const json answer = json::parse(reply.body);
        EXPECT_EQ(answer["type"], "FeatureCollection");
        std::vector<std::string> types;
        // The comparison below is strict, so the first score must be under 1 and each later one
        // under its predecessor. Two equal scores fail.
        double lastScore = 1;
        for (const json& feature : answer["features"]) {
            types.push_back(feature["properties"]["type"]);
            EXPECT_EQ(feature["geometry"]["coordinates"].size(), 2u) << c.q;
            EXPECT_LT(feature["properties"]["score"].get<double>(), lastScore) << c.q;
            lastScore = feature["properties"]["score"];
        }
        EXPECT_EQ(types, c.types) << c.q;
        // A query that matches nothing still gets 200 and a FeatureCollection; its list is empty,
        // so reading element 0 would be out of bounds.
        if (types.empty()) continue;
        const json& first = answer["features"][0]["properties"];
        EXPECT_EQ(first["name"], c.firstName) << c.q;
        if (!c.firstCity.empty()) {
            EXPECT_EQ(first["city"], c.firstCity) << c.q;
        }
        EXPECT_THAT(first["label"].get<std::string>(), HasSubstr(c.firstName)) << c.q;
    }
    // Two letters are refused with 400, unlike "zzqx", which is long enough and merely finds
    // nothing.
    EXPECT_EQ(test::get(served->geocoderUrl() + "/search", {{"q", "ab"}}).status, 400);
}

TEST(StandInGeocoder, RefusesTheFirstRequestsWhenAskedTo)
{
    FeedEmulatorOptions options;
    // With one refusal configured, the first request gets 429 and the same request sent again gets
    // 200.
    options.geocoderRefusals = 1;
    const auto served = emulator(std::move(options));
    const auto refused = test::get(served->geocoderUrl() + "/search", {{"q", "nantes"}});
    EXPECT_EQ(refused.status, 429);
    // The refusal comes as HTML, so a client must look at the status before parsing the body as
    // JSON.
    EXPECT_THAT(refused.contentType, HasSubstr("text/html"));
    EXPECT_EQ(test::get(served->geocoderUrl() + "/search", {{"q", "nantes"}}).status, 200);
}

TEST(StandInTiles, ReadsOnlyTilesOfTheGrid)
{
    // At zoom z, x and y run from 0 to 2^z - 1: 262143 is the last index at zoom 18, while 64 is
    // one too many at zoom 6. Zoom 19 is refused even at 0/0.
    const struct {
        std::string_view path;
        std::optional<TileAddress> tile;
    } cases[] = {
        {"0/0/0.png", TileAddress{0, 0, 0}},
        {"12/2034/1408.png", TileAddress{12, 2034, 1408}},
        {"18/262143/262143.png", TileAddress{18, 262143, 262143}},
        {"19/0/0.png", std::nullopt},
        {"6/64/0.png", std::nullopt},
        {"6/0/-1.png", std::nullopt},
        {"6/32/22.jpg", std::nullopt},
        {"6/32/22.png/", std::nullopt},
        {"6/32.png", std::nullopt},
    };
    for (const auto& [path, tile] : cases) EXPECT_EQ(tileAddress(path), tile) << path;
}

// The colours of a PNG's pixels.
std::set<std::array<std::uint8_t, 3>> coloursOf(const std::string& png, unsigned& width)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    // On failure the set is empty and width keeps the caller's value, 0 in the test below, so both
    // of its expectations fail.
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) return {};
    // Must be set between the two read calls: libpng converts the pixels to this format, and
    // PNG_IMAGE_SIZE depends on it. At 3 bytes a pixel, a 256 by 256 tile needs 196608 bytes.
    image.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return {};
    width = image.width;
    std::set<std::array<std::uint8_t, 3>> colours;
    for (std::size_t i = 0; i + 2 < pixels.size(); i += 3)
        colours.insert({pixels[i], pixels[i + 1], pixels[i + 2]});
    return colours;
}

TEST(StandInTiles, DrawsLandWaterAndRoadsTheSameEveryTime)
{
    const auto served = emulator();
    auto url = served->tileUrlTemplate();
    // Nantes and the Loire's mouth at zoom 8: coast, towns and main roads.
    url.replace(url.find("{z}/{x}/{y}"), 11, "8/126/89");
    const auto tile = test::get(url, {});
    ASSERT_EQ(tile.status, 200);
    EXPECT_EQ(tile.contentType, "image/png");
    unsigned width = 0;
    EXPECT_GE(coloursOf(tile.body, width).size(), 3u) << "land, water and roads";
    EXPECT_EQ(width, 256u);
    EXPECT_EQ(test::get(url, {}).body, tile.body);

    // The placeholders are already filled in, so the 8 characters of the first address are what
    // gets replaced. Zoom 19 is past the deepest one.
    url.replace(url.find("8/126/89"), 8, "19/0/0");
    const auto missing = test::get(url, {});
    EXPECT_EQ(missing.status, 404);
}

}  // namespace
}  // namespace daruvel
