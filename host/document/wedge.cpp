#include "host/document/wedge.h"

#include <cmath>
#include <numbers>

namespace host {

Wedge BearingWedge(const NodePose& pose, const DetectionRecord& record, double reachMm) {
    const Point node = pose.Position();
    const auto rayEnd = [&](double bearing) {
        const double radians = (bearing + pose.heading) * std::numbers::pi / 180;
        return node + reachMm * Point(std::cos(radians), std::sin(radians));
    };
    return {node, rayEnd(record.angle1), rayEnd(record.angle2)};
}

std::vector<Wedge> BearingWedges(const Measurements& seen, double reachMm) {
    std::vector<Wedge> wedges;
    for (int node = 0; node < kNodeCount; ++node) {
        if (seen.m_nodeActive[node] != 0) {
            for (const DetectionRecord& record : seen.Detections(node)) {
                wedges.push_back(BearingWedge(seen.m_nodePose[node], record, reachMm));
            }
        }
    }
    return wedges;
}

}  // namespace host
