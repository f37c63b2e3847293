#pragma once

#include <vector>

#include "host/document/contents.h"

namespace host {

/// The triangle between a node and the far ends of a detection's two bearing rays.
struct Wedge {
    Point node;
    Point firstEnd;
    Point secondEnd;
};

/// Stands in a coordinate of `Particle::nearest` while no floor point is known.
constexpr double kNoNearestPoint = -1.0;

struct Particle {
    double x = 0;  // mm
    double y = 0;
    double vx = 0;  // mm per cycle
    double vy = 0;
    double weight = 0;
    int label = 0;  // The cluster's number after clustering, the target's id after association; 0 for none.
    int slot = 0;   // The target's slot.
    double nearestDistance = 0;
    Wedge wedge{};  // The last one that the particle was found in. It has no part in the weight.
    Point nearest{kNoNearestPoint, 0};

    Point Position() const { return {x, y}; }
};

using ParticleSet = std::vector<Particle>;

/// Orders the heaviest first.
inline bool CompareWeight(const Particle& a, const Particle& b) {
    return a.weight > b.weight;
}

}  // namespace host
