#pragma once

#include "model/coordinate.hpp"

#include <cstddef>
#include <span>
#include <vector>

namespace daruvel {

// Where a point stands against a route.
struct RoutePosition {
    double offRouteKm = 0;  // to the nearest point of the line
    double alongKm = 0;     // from the start to that nearest point, along the line

    friend bool operator==(const RoutePosition&, const RoutePosition&) = default;
};

// A polyline measured once, so that many points can be placed against it quickly. Each
// segment is flattened around its own middle latitude to find the nearest point, which is
// then measured with the geodesic; segments are grouped under boxes so that a point looks
// only at the few groups that can hold its nearest segment.
class RouteLine {
public:
    // At least one point.
    explicit RouteLine(std::span<const Coordinate> points);

    double lengthKm() const { return lengthKm_; }
    RoutePosition nearest(Coordinate point) const;

private:
    struct Segment {
        Coordinate from;
        Coordinate to;
        double startKm;    // along the line to `from`
        double lengthKm;   // geodesic
        double eastScale;  // km per degree of longitude around the middle of the segment
    };
    struct Group {
        double minLatitude, maxLatitude, minLongitude, maxLongitude;
        double eastScale;  // the smallest of its segments'
        std::size_t first, last;
    };
    struct Candidate {
        double planarKm;
        std::size_t segment;
        double fraction;  // of the segment, from `from`
    };

    static Candidate onSegment(const Segment& segment, std::size_t index, Coordinate point);
    double lowerBoundKm(const Group& group, Coordinate point) const;
    void search(const Group& group, Coordinate point, Candidate& best) const;

    Coordinate start_;
    std::vector<Segment> segments_;
    std::vector<Group> groups_;
    double lengthKm_ = 0;
};

}  // namespace daruvel
