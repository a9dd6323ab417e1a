#include "route/corridor_query.hpp"

#include "route/line_simplification.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace daruvel {

namespace {

// How far the simplified leg may stray from the road; the discs widen by as much.
constexpr double simplificationKm = 0.5;
// Covers the flattening of the simplification, the rounding of the printed centres (about a
// metre) and the sphere against the ellipsoid.
constexpr double radiusMargin = 1.01;

// The point `f` of the way from `from` to `to`, as the discs and the straight line measure it.
Coordinate between(Coordinate from, Coordinate to, double f)
{
    return {from.latitude + f * (to.latitude - from.latitude),
            from.longitude + f * (to.longitude - from.longitude)};
}

// The line with points added on every segment longer than corridorLegKm, so that none is.
std::vector<Coordinate> cutLongSegments(std::span<const Coordinate> line)
{
    std::vector<Coordinate> cut{line.front()};
    for (std::size_t i = 1; i < line.size(); ++i) {
        const int pieces =
            std::max(1, static_cast<int>(std::ceil(distanceKm(line[i - 1], line[i]) /
                                                   corridorLegKm)));
        for (int piece = 1; piece <= pieces; ++piece)
            cut.push_back(between(line[i - 1], line[i], static_cast<double>(piece) / pieces));
    }
    return cut;
}

// The legs of the line, each ending where the next starts, none longer than corridorLegKm.
std::vector<std::vector<Coordinate>> legsOf(std::span<const Coordinate> line)
{
    const std::vector<Coordinate> cut = cutLongSegments(line);
    std::vector<std::vector<Coordinate>> legs{{cut.front()}};
    double legKm = 0;
    for (std::size_t i = 1; i < cut.size(); ++i) {
        const double stepKm = distanceKm(cut[i - 1], cut[i]);
        if (legKm + stepKm > corridorLegKm && legs.back().size() > 1) {
            legs.push_back({cut[i - 1]});
            legKm = 0;
        }
        legs.back().push_back(cut[i]);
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
        for (int step = 1; step <= steps; ++step)
            centres.push_back(between(from, to, static_cast<double>(step) / steps));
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

    const std::string orSeparator = " OR ";
    const std::size_t orBytes = encodeQueryValue(orSeparator).size();
    std::vector<FeedQuery> queries;
    if (line.empty()) return queries;
    for (const auto& leg : legsOf(line)) {
        FeedQuery query{.where = {}, .orderBy = "id"};
        std::size_t encodedBytes = 0;
        for (const Coordinate centre : discCentres(simplified(leg, simplificationKm), spacingKm)) {
            const auto disc = withinDistanceFilter({centre, radiusKm});
            if (!disc) return std::nullopt;
            const std::size_t discBytes = encodeQueryValue(*disc).size();
            if (!query.where.empty() && encodedBytes + orBytes + discBytes > corridorWhereBytes) {
                queries.push_back(std::exchange(query, FeedQuery{.where = {}, .orderBy = "id"}));
                encodedBytes = 0;
            }
            if (!query.where.empty()) {
                query.where += orSeparator;
                encodedBytes += orBytes;
            }
            query.where += *disc;
            encodedBytes += discBytes;
        }
        queries.push_back(std::move(query));
    }
    return queries;
}

}  // namespace daruvel
