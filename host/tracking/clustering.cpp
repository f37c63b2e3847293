#include "host/tracking/clustering.h"

#include <algorithm>

#include "host/tracking/nearest_site.h"

namespace host {
namespace {

constexpr double kMergeDistanceMm2 = 1000 * 1000;  // Clusters nearer than this are one person.

struct Group {
    Point Mean() const { return positionSum / memberCount; }

    Point positionSum;
    int memberCount = 0;
};

std::vector<Group> AssignToCentres(std::span<Particle* const> particles, const std::vector<Point>& centres) {
    NearestSite search(centres);
    std::vector<Group> groups(centres.size());
    for (Particle* particle : particles) {
        const int nearest = search.Find(particle->Position());
        particle->label = nearest + 1;
        groups[nearest].positionSum += particle->Position();
        ++groups[nearest].memberCount;
    }
    return groups;
}

/// Of two near groups the larger gives the centre, or else the earlier.
std::vector<Point> MergedCentres(const std::vector<Group>& groups) {
    std::vector<Point> centres;
    std::vector<int> memberCounts;
    for (const Group& group : groups) {
        if (group.memberCount == 0) {
            continue;
        }
        const Point mean = group.Mean();
        const auto twin = std::ranges::find_if(
            centres, [&](const Point& centre) { return SquaredDistance(centre, mean) < kMergeDistanceMm2; });
        if (twin == centres.end()) {
            centres.push_back(mean);
            memberCounts.push_back(group.memberCount);
        } else if (int& twinCount = memberCounts[twin - centres.begin()]; twinCount < group.memberCount) {
            *twin = mean;
            twinCount = group.memberCount;
        }
    }
    return centres;
}

}  // namespace

int ClusterParticles(std::span<Particle* const> particles, std::vector<Point> centres) {
    std::size_t before = 0;
    do {
        before = centres.size();
        centres = MergedCentres(AssignToCentres(particles, centres));
    } while (centres.size() < before);
    return static_cast<int>(centres.size());
}

}  // namespace host
