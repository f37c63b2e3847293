#pragma once

#include <span>

#include "host/document/contents.h"

namespace host {

/// Hands out 1 to 100001, over and over.
class TargetIds {
public:
    int Next();

private:
    int m_last = 0;
};

/// A group of particles: one person, if it is large enough.
struct ParticleCluster {
    int memberCount = 0;
    double weightSum = 0;
    Point weightedPositionSum;

    // The target that MatchClusters gave it, or zeros.
    int slot = 0;
    int id = 0;
};

/// Moves each target to the cluster nearest to it, lets lasting clusters without a target give birth to
/// one, and counts a miss for each target left without a cluster.
void MatchClusters(std::span<ParticleCluster> clusters, TargetSlots& targets, BirthCounters& birthCounters,
                   int missLimit, TargetIds& ids);

/// Frees the slot if its target has more than `missLimit` misses already.
void CountMiss(std::optional<CTarget>& target, int missLimit);

}  // namespace host
