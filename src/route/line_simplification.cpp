/*
 * Thins a polyline by repeatedly splitting it at the point farthest from the chord between two
 * kept points. The points are first projected to kilometres on a plane, the index ranges still to
 * examine wait on a stack, and flags record which points stay. The result is read from those
 * flags, so it holds original coordinates in their original order.
 */
#include "route/line_simplification.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace daruvel {

namespace {

constexpr double kmPerDegree = 6371.0088 * std::numbers::pi / 180;

struct Point {
    double x;
    double y;
};

double distanceToChord(Point p, Point a, Point b)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double squaredLength = dx * dx + dy * dy;
    // Clamping measures to the chord's end when the point projects beyond it; coinciding ends, as
    // in a closed loop, fall back to the distance to a.
    const double t =
        squaredLength > 0
            ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / squaredLength, 0.0, 1.0)
            : 0.0;
    return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

}  // namespace

std::vector<Coordinate> simplified(std::span<const Coordinate> line, double toleranceKm)
{
    if (line.size() <= 2) return {line.begin(), line.end()};

    double smallestAbsLatitude = 90;
    for (const Coordinate c : line)
        smallestAbsLatitude = std::min(smallestAbsLatitude, std::abs(c.latitude));
    // The cosine is largest at the smallest absolute latitude: a line between 45° and 48° uses
    // 45°, about 78.6 km per degree.
    const double eastScale = kmPerDegree * std::cos(smallestAbsLatitude * std::numbers::pi / 180);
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
        // With a tolerance of zero or more, a split point lies strictly between first and last, so
        // both ranges shrink and the loop ends.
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
