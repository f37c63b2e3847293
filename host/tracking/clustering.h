#pragma once

#include <span>
#include <vector>

#include "host/tracking/particle.h"

namespace host {

/// K-means from the given centres, in which centres without members drop out and near ones merge, until a
/// round loses none. Labels each particle with its cluster, from 1, and returns the number of clusters;
/// none of them is empty.
int ClusterParticles(std::span<Particle* const> particles, std::vector<Point> centres);

}  // namespace host
