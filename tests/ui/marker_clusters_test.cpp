/*
 * Runs the real clustering on made-up pins and compares the groups it returns, marker by marker
 * and in order, with those expected. Pins are given in screen pixels and turned into longitudes at
 * a fixed zoom, so each case reads as distances on screen. From them come stations, then markers
 * pointing at those stations, then groups of indices into the marker list. A second test varies
 * latitude instead, where the same step in degrees covers more pixels further north.
 */
#include "ui/map/marker_clusters.hpp"

#include "ui_fixture.hpp"

#include <QtTest>
#include <cmath>
#include <vector>

namespace daruvel {

using testing::pricedStation;

namespace {

constexpr double zoom = 12;
// Degrees of longitude a pixel spans at that zoom, on 256-pixel tiles.
const double degreesPerPixel = 360 / (256 * std::exp2(zoom));

struct Pin {
    double pixelsEast;  // from the first station, along one parallel
    double price;
    // The "crowned" marker of the case names.
    bool isBest = false;
    bool isSelected = false;
};

struct Case {
    const char* name;
    std::vector<Pin> pins;
    double zoomLevel;
    // Indices into `pins`, compared exactly: the leading marker opens its group, and the order of
    // members and of groups counts too.
    std::vector<std::vector<std::size_t>> groups;
};

// The marker keeps only the station's address, so the station must outlive it and must not move.
PriceMarker markerOf(const Station& station, double price, bool isBest = false,
                     bool isSelected = false)
{
    PriceMarker marker;
    marker.station = &station;
    marker.price = price;
    marker.isBest = isBest;
    marker.isSelected = isSelected;
    return marker;
}

}  // namespace

class MarkerClustersTest : public QObject {
    Q_OBJECT

private slots:
    // Labels 64 pixels wide: what lies nearer than that on screen is drawn as one marker.
    void markersThatWouldOverlapAreGrouped()
    {
        // In "not chained", the pin at 100 is 50 pixels from the second but 100 from the cheapest,
        // which leads, so it stays out. In "list order", the group {2, 0} comes first because it
        // holds marker 0, although marker 2 leads it.
        const std::vector<Case> cases{
            {"apart", {{0, 1.8}, {100, 1.7}}, zoom, {{0}, {1}}},
            {"overlapping, the cheapest leads",
             {{0, 1.9}, {20, 1.7}, {40, 1.8}},
             zoom,
             {{1, 2, 0}}},
            {"gathered around the cheapest, not chained",
             {{0, 1.7}, {50, 1.8}, {100, 1.9}},
             zoom,
             {{0, 1}, {2}}},
            {"the crowned leads what it would cover",
             {{0, 1.6, true}, {10, 1.7}, {20, 1.8}},
             zoom,
             {{0, 1, 2}}},
            {"the crowned joins no other crowned",
             {{0, 1.6, true}, {10, 1.6, true}, {20, 1.8}},
             zoom,
             {{0, 2}, {1}}},
            {"the selected stands alone",
             {{0, 1.7}, {10, 1.8, false, true}, {20, 1.9}},
             zoom,
             {{0, 2}, {1}}},
            {"the selected crowned stands alone",
             {{0, 1.6, true, true}, {10, 1.7}, {20, 1.8}},
             zoom,
             {{0}, {1, 2}}},
            {"in list order of their first marker",
             {{0, 1.9}, {200, 1.7}, {10, 1.8}},
             zoom,
             {{2, 0}, {1}}},
            {"close in, every station alone", {{0, 1.7}, {0, 1.8}}, maxClusteredZoom, {{0}, {1}}},
            {"none", {}, zoom, {}},
        };
        for (const Case& c : cases) {
            std::vector<Station> stations;
            for (std::size_t i = 0; i < c.pins.size(); ++i)
                stations.push_back(pricedStation(static_cast<std::int64_t>(i + 1), 48.85,
                                                 2.35 + c.pins[i].pixelsEast * degreesPerPixel,
                                                 c.pins[i].price));
            // Markers are made only once `stations` is full: a later push_back could reallocate it
            // and leave their pointers dangling.
            std::vector<PriceMarker> markers;
            for (std::size_t i = 0; i < c.pins.size(); ++i)
                markers.push_back(markerOf(stations[i], c.pins[i].price, c.pins[i].isBest,
                                           c.pins[i].isSelected));

            std::vector<std::vector<std::size_t>> groups;
            for (const MarkerGroup& group : clusterMarkers(markers, c.zoomLevel))
                groups.push_back(group.members);
            // A failed check leaves the whole test function, so the cases after it do not run; the
            // name tells which one failed.
            QVERIFY2(groups == c.groups, c.name);
        }
    }

    // North and south are measured on the map's projection: labels 30 pixels tall, and the
    // same step of latitude drawn twice as tall at 60° N as at the equator.
    void heightIsMeasuredOnTheMercatorProjection()
    {
        const double step = 20 * degreesPerPixel;  // 20 pixels at the equator, 40 at 60° N
        for (const auto& [latitude, together] :
             std::vector<std::pair<double, bool>>{{0, true}, {60, false}}) {
            const std::vector<Station> stations{pricedStation(1, latitude, 2.35, 1.7),
                                                pricedStation(2, latitude + step, 2.35, 1.8)};
            const std::vector<PriceMarker> markers{markerOf(stations[0], 1.7),
                                                   markerOf(stations[1], 1.8)};
            // The Mercator scale grows as 1 / cos(latitude), which is 2 at 60°. The pair is thus
            // 20 pixels apart at the equator, under the label's 30, and 40 apart at 60° N, which
            // leaves two groups.
            QVERIFY2((clusterMarkers(markers, zoom).size() == 1) == together,
                     qPrintable(QString::number(latitude)));
        }
    }
};

}  // namespace daruvel

QTEST_GUILESS_MAIN(daruvel::MarkerClustersTest)
#include "marker_clusters_test.moc"
