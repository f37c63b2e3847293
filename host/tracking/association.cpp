#include "host/tracking/association.h"

#include <bitset>
#include <limits>

namespace host {
namespace {

constexpr int kHighestId = 100'001;
constexpr int kMinClusterMembers = 5;
constexpr int kCyclesBeforeBirth = 5;
constexpr double kMatchDistanceMm2 = 1000 * 1000;

using SlotSet = std::bitset<kMaxTargets>;

/// The nearest candidate within matching distance.
std::optional<int> FindMatch(const Point& centre, const TargetSlots& targets, const SlotSet& candidates) {
    int nearest = 0;
    double least = std::numeric_limits<double>::infinity();
    for (int slot = 0; slot < kMaxTargets; ++slot) {
        if (candidates[slot]) {
            const double distance = SquaredDistance(centre, targets[slot]->Position());
            if (distance < least) {
                least = distance;
                nearest = slot;
            }
        }
    }
    return least <= kMatchDistanceMm2 ? std::optional(nearest) : std::nullopt;
}

std::optional<int> FindFreeSlot(const TargetSlots& targets, const SlotSet& claimed) {
    for (int slot = 0; slot < kMaxTargets; ++slot) {
        if (!targets[slot] && !claimed[slot]) {
            return slot;
        }
    }
    return std::nullopt;
}

CTarget NewTarget(int id, const Point& position) {
    CTarget target{id, position[0], position[1]};
    target.FillHistory();
    return target;
}

void MoveTarget(CTarget& target, const Point& position) {
    target.x = position[0];
    target.y = position[1];
    target.PushHistory();
    target.missCount = 0;
}

/// One cycle's association of clusters with targets.
class Matching {
public:
    Matching(TargetSlots& targets, BirthCounters& birthCounters, TargetIds& ids)
        : m_targets(targets), m_birthCounters(birthCounters), m_ids(ids) {
        for (int slot = 0; slot < kMaxTargets; ++slot) {
            m_unmatched[slot] = targets[slot].has_value();
        }
        m_startedEmpty = m_unmatched.none();
    }

    /// The slot of the target that now stands at `centre`, if one does.
    std::optional<int> Place(const Point& centre) {
        if (m_startedEmpty) {
            // The first person in an empty room is believed at once.
            return m_targets[0] ? std::nullopt : GiveBirth(0, centre);
        }
        if (const std::optional<int> match = FindMatch(centre, m_targets, m_unmatched)) {
            MoveTarget(*m_targets[*match], centre);
            m_unmatched.reset(*match);
            return match;
        }
        const std::optional<int> free = FindFreeSlot(m_targets, m_claimed);
        if (!free) {
            return std::nullopt;
        }
        m_claimed.set(*free);
        return ++m_birthCounters[*free] < kCyclesBeforeBirth ? std::nullopt : GiveBirth(*free, centre);
    }

    void Finish(int missLimit) {
        for (int slot = 0; slot < kMaxTargets; ++slot) {
            if (!m_claimed[slot]) {
                m_birthCounters[slot] = 0;
            }
            if (m_unmatched[slot]) {
                CountMiss(m_targets[slot], missLimit);
            }
        }
    }

private:
    std::optional<int> GiveBirth(int slot, const Point& centre) {
        m_targets[slot] = NewTarget(m_ids.Next(), centre);
        m_birthCounters[slot] = 0;
        return slot;
    }

    TargetSlots& m_targets;
    BirthCounters& m_birthCounters;
    TargetIds& m_ids;
    SlotSet m_unmatched;
    SlotSet m_claimed;
    bool m_startedEmpty;
};

}  // namespace

int TargetIds::Next() {
    m_last = m_last % kHighestId + 1;
    return m_last;
}

void MatchClusters(std::span<ParticleCluster> clusters, TargetSlots& targets, BirthCounters& birthCounters,
                   int missLimit, TargetIds& ids) {
    Matching matching(targets, birthCounters, ids);
    for (ParticleCluster& cluster : clusters) {
        // A cluster of newly seeded particles has no weight yet, and so no centre.
        if (cluster.memberCount < kMinClusterMembers || cluster.weightSum <= 0) {
            continue;
        }
        const Point centre(cluster.weightedPositionSum[0] / cluster.weightSum,
                           cluster.weightedPositionSum[1] / cluster.weightSum);
        if (const std::optional<int> slot = matching.Place(centre)) {
            cluster.slot = *slot;
            cluster.id = targets[*slot]->id;
        }
    }
    matching.Finish(missLimit);
}

void CountMiss(std::optional<CTarget>& target, int missLimit) {
    if (target && target->missCount++ > missLimit) {
        target.reset();
    }
}

}  // namespace host
