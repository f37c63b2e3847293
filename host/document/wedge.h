#pragma once

#include <algorithm>
#include <vector>

#include "host/document/contents.h"

namespace host {

/// The triangle between a node and the far ends of a detection's two bearing rays.
struct Wedge {
    /// Edges included.
    bool Contains(const Point& point) const {
        const auto side = [&](const Point& from, const Point& to) {
            return (to[1] - from[1]) * (point[0] - from[0]) - (to[0] - from[0]) * (point[1] - from[1]);
        };
        const double first = side(node, firstEnd);
        const double far = side(firstEnd, secondEnd);
        const double second = side(secondEnd, node);
        return std::min({first, far, second}) * std::max({first, far, second}) >= 0;
    }

    Point node;
    Point firstEnd;
    Point secondEnd;
};

/// A wedge with rays of this length.
Wedge BearingWedge(const NodePose& pose, const DetectionRecord& record, double reachMm);

/// Those of all active nodes' detections, in order.
std::vector<Wedge> BearingWedges(const Measurements& seen, double reachMm);

}  // namespace host
