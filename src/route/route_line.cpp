/*
 * Indexes a polyline once, then finds the nearest point on it without measuring every segment. The
 * constructor accumulates lengths along the line and packs consecutive segments into boxes; a
 * query ranks the boxes by a lower bound, searches the most promising one first, and skips those
 * whose bound cannot beat the best found. Queries only read what the constructor built.
 */
#include "route/route_line.hpp"

#include "route/planar_segment.hpp"

#include <algorithm>
#include <cassert>
#include <limits>

namespace daruvel {

namespace {

constexpr std::size_t segmentsPerGroup = 16;

}  // namespace

RouteLine::RouteLine(std::span<const Coordinate> points)
{
    assert(!points.empty());
    start_ = points.front();
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Coordinate from = points[i - 1];
        const Coordinate to = points[i];
        const double length = distanceKm(from, to);
        // lengthKm_ is read before this segment is added, so it is the distance to the segment's
        // start: lengths of 2 and 3 km give starts 0 and 2, and a total of 5.
        segments_.push_back(
            {from, to, lengthKm_, length, eastScaleAt((from.latitude + to.latitude) / 2)});
        lengthKm_ += length;
    }
    // Groups cover consecutive index ranges, last excluded: 40 segments give 0 to 16, 16 to 32 and
    // 32 to 40.
    for (std::size_t first = 0; first < segments_.size(); first += segmentsPerGroup) {
        const std::size_t last = std::min(segments_.size(), first + segmentsPerGroup);
        // The box starts as a single point of the line and grows; the infinite scale gives way to
        // the first segment's.
        Group group{segments_[first].from.latitude,
                    segments_[first].from.latitude,
                    segments_[first].from.longitude,
                    segments_[first].from.longitude,
                    std::numeric_limits<double>::infinity(),
                    first,
                    last};
        for (std::size_t i = first; i < last; ++i) {
            for (const Coordinate end : {segments_[i].from, segments_[i].to}) {
                group.minLatitude = std::min(group.minLatitude, end.latitude);
                group.maxLatitude = std::max(group.maxLatitude, end.latitude);
                group.minLongitude = std::min(group.minLongitude, end.longitude);
                group.maxLongitude = std::max(group.maxLongitude, end.longitude);
            }
            group.eastScale = std::min(group.eastScale, segments_[i].eastScale);
        }
        groups_.push_back(group);
    }
}

RouteLine::Candidate RouteLine::onSegment(const Segment& segment, std::size_t index,
                                          Coordinate point)
{
    // Kilometres east and north of the segment's start.
    const double dx = (segment.to.longitude - segment.from.longitude) * segment.eastScale;
    const double dy = (segment.to.latitude - segment.from.latitude) * kmPerDegree;
    const double px = (point.longitude - segment.from.longitude) * segment.eastScale;
    const double py = (point.latitude - segment.from.latitude) * kmPerDegree;
    const SegmentFoot foot = footOnSegment(px, py, dx, dy);
    return {foot.distanceKm, index, foot.fraction};
}

// Never more than the planar distance from the point to any segment of the group: each
// segment's east scale is at least the group's, and the box holds every segment.
double RouteLine::lowerBoundKm(const Group& group, Coordinate point) const
{
    // At most one difference is positive, and neither when the point lies within the box's range.
    // A point at 47° against a box from 45° to 46° is 1° away, about 111 km.
    const double north =
        std::max({0.0, group.minLatitude - point.latitude, point.latitude - group.maxLatitude});
    const double east =
        std::max({0.0, group.minLongitude - point.longitude, point.longitude - group.maxLongitude});
    return planarLength(north * kmPerDegree, east * group.eastScale);
}

void RouteLine::search(const Group& group, Coordinate point, Candidate& best) const
{
    for (std::size_t i = group.first; i < group.last; ++i) {
        const Candidate candidate = onSegment(segments_[i], i, point);
        // On equal distances the candidate found first stays.
        if (candidate.planarKm < best.planarKm) best = candidate;
    }
}

RoutePosition RouteLine::nearest(Coordinate point) const
{
    // A line of one point has no segment and no group, so the indexing below would have nothing to
    // read.
    if (segments_.empty()) return {distanceKm(start_, point), 0};

    std::vector<double> bounds(groups_.size());
    std::size_t closest = 0;
    for (std::size_t g = 0; g < groups_.size(); ++g) {
        bounds[g] = lowerBoundKm(groups_[g], point);
        if (bounds[g] < bounds[closest]) closest = g;
    }
    Candidate best{std::numeric_limits<double>::infinity(), 0, 0};
    search(groups_[closest], point, best);
    // best tightens as groups are searched, so later ones are skipped more often. A group whose
    // bound equals the best could only tie.
    for (std::size_t g = 0; g < groups_.size(); ++g)
        if (g != closest && bounds[g] < best.planarKm) search(groups_[g], point, best);

    const Segment& segment = segments_[best.segment];
    const Coordinate foot{
        segment.from.latitude + best.fraction * (segment.to.latitude - segment.from.latitude),
        segment.from.longitude + best.fraction * (segment.to.longitude - segment.from.longitude)};
    // The planar distance only chose the segment. For one starting at 12 km and 4 km long, a
    // fraction of 0.25 gives 13 km along.
    return {distanceKm(point, foot), segment.startKm + best.fraction * segment.lengthKm};
}

}  // namespace daruvel
