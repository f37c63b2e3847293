#pragma once

#include "host/document/contents.h"
#include "host/nodes/fusion.h"
#include "standins/sensor_node/sensor.h"

namespace support {

inline host::Point ToPoint(sim::Vector place) {
    return {std::round(place.real()), std::round(place.imag())};
}

// What the host knows after polling four nodes for one scan, without the sockets in between.
inline void Measure(const sim::Room& room, std::int64_t scanNumber, host::Measurements& seen) {
    seen.floor.m_clusterCount = 0;
    for (int node = 0; node < host::kNodeCount; ++node) {
        const sim::Sensor sensor(room, node);
        const sim::Scan scan = sensor.TakeScan(scanNumber);
        seen.m_nodeActive[node] = 1;
        seen.m_nodePose[node] = {.x = static_cast<int>(sensor.Position().real()),
                                 .y = static_cast<int>(sensor.Position().imag()),
                                 .heading = sensor.HeadingDegrees()};
        seen.m_detectionCount[node] = 0;
        for (const auto& edges : scan.bearings) {
            seen.m_detections[node][seen.m_detectionCount[node]++] = {edges[0], edges[1]};
        }
        for (const sim::Vector& point : scan.floorPoints) {
            host::ClusterFloorPoint(ToPoint(point), seen.floor);
        }
    }
}

}  // namespace support
