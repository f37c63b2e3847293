#pragma once

#include <vector>

#include "host/document/contents.h"
#include "host/document/wedge.h"

namespace host {

/// Stands in a coordinate of `Particle::nearest` while no floor point is known.
constexpr double kNoNearestPoint = -1.0;

struct Particle {
    Point Position() const { return {x, y}; }

    double x = 0;  // mm
    double y = 0;
    double vx = 0;  // mm per cycle
    double vy = 0;
    double weight = 0;  // Never negative.
    int label = 0;  // The cluster's number after clustering, the target's id after association; 0 for none.
    int slot = 0;   // The target's slot.
    double nearestDistance = 0;
    Wedge wedge{};  // The last one that the particle was found in. It has no part in the weight.
    Point nearest{kNoNearestPoint, 0};
};

using ParticleSet = std::vector<Particle>;

/// Particles are large, so they stay where they are and pointers to them are put in order.
using Ranking = std::vector<Particle*>;

/// Orders the heaviest first.
inline bool CompareWeight(const Particle* a, const Particle* b) {
    return a->weight > b->weight;
}

/// The set in the order of CompareWeight.
Ranking RankByWeight(ParticleSet& set);

}  // namespace host
