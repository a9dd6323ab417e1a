#include "route/corridor_query.hpp"

#include "route/line_simplification.hpp"

#include <algorithm>
#include <cmath>

namespace daruvel {

namespace {

// How far the simplified leg may stray from the road; the discs widen by as much.
constexpr double simplificationKm = 0.5;
// Covers the flattening of the simplification, the rounding of the printed centres (about a
// metre) and the sphere against the ellipsoid.
constexpr double radiusMargin = 1.01;

// The legs of the line, each ending where the next starts, none longer than corridorLegKm
// unless a single segment is.
std::vector<std::vector<Coordinate>> legsOf(std::span<const Coordinate> line)
{
    std::vector<std::vector<Coordinate>> legs{{line.front()}};
    double legKm = 0;
    for (std::size_t i = 1; i < line.size(); ++i) {
        const double stepKm = distanceKm(line[i - 1], line[i]);
        if (legKm + stepKm > corridorLegKm && legs.back().size() > 1) {
            legs.push_back({line[i - 1]});
            legKm = 0;
        }
        legs.back().push_back(line[i]);
        legKm += stepKm;
    }
    return legs;
}

// Points along the leg, its vertices among them, never more than spacingKm apart.
std::vector<Coordinate> discCentres(std::span<const Coordinate> leg, double spacingKm)
{
    std::vector<Coordinate> centres{leg.front()};
    for (std::size_t i = 1; i < leg.size(); ++i) {
        const Coordinate from = leg[i - 1];
        const Coordinate to = leg[i];
        const int steps =
            std::max(1, static_cast<int>(std::ceil(distanceKm(from, to) / spacingKm)));
        for (int step = 1; step <= steps; ++step) {
            const double f = static_cast<double>(step) / steps;
            centres.push_back({from.latitude + f * (to.latitude - from.latitude),
                               from.longitude + f * (to.longitude - from.longitude)});
        }
    }
    return centres;
}

}  // namespace

std::optional<std::vector<FeedQuery>> corridorQueries(std::span<const Coordinate> line,
                                                      double corridorKm)
{
    // A point within halfWidth of a straight piece between two centres spacing apart is within
    // √(halfWidth² + (spacing/2)²) of one of them; spacing = 2 · halfWidth keeps the discs'
    // union about half again as wide as the corridor.
    const double halfWidthKm = corridorKm + simplificationKm;
    const double spacingKm = 2 * halfWidthKm;
    const double radiusKm = std::ceil(std::sqrt(2.0) * halfWidthKm * radiusMargin * 10) / 10;

    std::vector<FeedQuery> queries;
    if (line.empty()) return queries;
    for (const auto& leg : legsOf(line)) {
        FeedQuery query{.where = {}, .orderBy = "id"};
        for (const Coordinate centre : discCentres(simplified(leg, simplificationKm), spacingKm)) {
            const auto disc = withinDistanceFilter({centre, radiusKm});
            if (!disc) return std::nullopt;
            if (!query.where.empty()) query.where += " OR ";
            query.where += *disc;
        }
        queries.push_back(std::move(query));
    }
    return queries;
}

}  // namespace daruvel
