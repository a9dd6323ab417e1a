/*
 * Thins a polyline by splitting it repeatedly at the point farthest from the chord between two
 * kept points, until no point strays past the tolerance. The points are first projected once into
 * kilometres, and both the projection and the marks share the line's indices, so the result copies
 * the original coordinates in their order.
 */
#include "route/line_simplification.hpp"

#include "route/planar_segment.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace daruvel {

namespace {

struct Point {
    double x;
    double y;
};

double distanceToChord(Point p, Point a, Point b)
{
    // Measured to the segment, not to the endless line through it: when a loop's two ends
    // coincide, this is the distance to that shared point.
    return footOnSegment(p.x - a.x, p.y - a.y, b.x - a.x, b.y - a.y).distanceKm;
}

}  // namespace

std::vector<Coordinate> simplified(std::span<const Coordinate> line, double toleranceKm)
{
    if (line.size() <= 2) return {line.begin(), line.end()};

    // Cosine shrinks towards the poles: a line from 43° to 51° uses about 81.3 km per degree of
    // longitude, not 70.0.
    double smallestAbsLatitude = 90;
    for (const Coordinate c : line)
        smallestAbsLatitude = std::min(smallestAbsLatitude, std::abs(c.latitude));
    const double eastScale = eastScaleAt(smallestAbsLatitude);
    std::vector<Point> points;
    points.reserve(line.size());
    for (const Coordinate c : line)
        points.push_back({c.longitude * eastScale, c.latitude * kmPerDegree});

    std::vector<bool> kept(line.size(), false);
    kept.front() = kept.back() = true;
    // An explicit stack: a road of ten thousand points would be a deep recursion.
    std::vector<std::pair<std::size_t, std::size_t>> pending{{0, line.size() - 1}};
    while (!pending.empty()) {
        const auto [first, last] = pending.back();
        pending.pop_back();
        double farthest = 0;
        std::size_t at = first;
        for (std::size_t i = first + 1; i < last; ++i) {
            const double d = distanceToChord(points[i], points[first], points[last]);
            if (d > farthest) {
                farthest = d;
                at = i;
            }
        }
        // Neighbours leave nothing to scan, so farthest stays 0 and the range is dropped;
        // otherwise both halves are shorter, so the loop ends.
        if (farthest > toleranceKm) {
            kept[at] = true;
            pending.push_back({first, at});
            pending.push_back({at, last});
        }
    }
    std::vector<Coordinate> result;
    for (std::size_t i = 0; i < line.size(); ++i)
        if (kept[i]) result.push_back(line[i]);
    return result;
}

}  // namespace daruvel
