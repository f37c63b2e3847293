#include "host/nodes/fusion.h"

#include <algorithm>

namespace host {
namespace {

constexpr double kSameMapPointMm2 = 100'000;
constexpr double kSamePersonMm2 = 1000 * 1000;
constexpr double kSameClusterMm2 = 500 * 500;

void ShiftTrackHistories(Survey& survey) {
    for (auto& history : std::span(survey.m_trackHistory).first(survey.m_trackCount)) {
        std::copy_backward(history.begin(), history.end() - 1, history.end());
    }
}

}  // namespace

bool MergeMapPoints(std::span<const Point> points, Survey& survey) {
    for (const Point& point : points) {
        // Only a point close to every entry is dropped. Dropping each one that is close to some entry
        // would leave no two near enough for a wall to be drawn between them.
        const bool known = std::ranges::all_of(
            std::span(survey.m_mergedMap).first(survey.m_mergedMapCount),
            [&](const Point& entry) { return SquaredDistance(entry, point) < kSameMapPointMm2; });
        if (!known) {
            survey.m_mergedMap[survey.m_mergedMapCount++] = point;
        }
        if (survey.m_mergedMapCount == kMaxMergedMapPoints) {
            return false;
        }
    }
    return true;
}

bool MergeNodeTargets(std::span<const Point> targets, Survey& survey) {
    ShiftTrackHistories(survey);
    for (const Point& target : targets) {
        const bool known = std::ranges::any_of(
            std::span(survey.m_trackHistory).first(survey.m_trackCount),
            [&](const auto& history) { return SquaredDistance(history[0], target) < kSamePersonMm2; });
        if (!known) {
            survey.m_trackHistory[survey.m_trackCount++][0] = target;
        }
        if (survey.m_trackCount == kMaxTargets) {
            return false;
        }
    }
    return true;
}

void ClusterFloorPoint(const Point& point, FloorClusters& floor) {
    const auto takes = [&](int cluster) {
        const std::span<const Point> members = floor.Points(cluster);
        return members.size() < kMaxNodePoints && SquaredDistance(members.back(), point) < kSameClusterMm2;
    };
    int cluster = 0;
    while (cluster < floor.m_clusterCount && !takes(cluster)) {
        ++cluster;
    }
    if (cluster == kMaxClusters) {
        return;
    }
    if (cluster == floor.m_clusterCount) {
        floor.m_clusterSize[floor.m_clusterCount++] = 0;
    }
    floor.m_clusters[cluster][floor.m_clusterSize[cluster]++] = point;
}

}  // namespace host
