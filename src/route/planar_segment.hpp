#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace daruvel {

// Roads measured on a plane tangent to the mean sphere: over the few hundred kilometres of a
// segment or a chord, the error against the geodesic stays far below what the ranking needs.
inline constexpr double kmPerDegree = 6371.0088 * std::numbers::pi / 180;

// Kilometres per degree of longitude at a latitude.
inline double eastScaleAt(double latitude)
{
    return kmPerDegree * std::cos(latitude * std::numbers::pi / 180);
}

// Lengths of a few hundred kilometres at most: std::hypot's care for overflow cost a third of
// a trip's ranking.
inline double planarLength(double east, double north)
{
    return std::sqrt(east * east + north * north);
}

// The nearest point of a segment to a point, both given in kilometres east and north of the
// segment's start.
struct SegmentFoot {
    double distanceKm;
    double fraction;  // of the segment, from its start
};

inline SegmentFoot footOnSegment(double east, double north, double segmentEast, double segmentNorth)
{
    const double squaredLength = segmentEast * segmentEast + segmentNorth * segmentNorth;
    const double fraction =
        squaredLength > 0
            ? std::clamp((east * segmentEast + north * segmentNorth) / squaredLength, 0.0, 1.0)
            : 0.0;
    return {planarLength(east - fraction * segmentEast, north - fraction * segmentNorth), fraction};
}

}  // namespace daruvel
