#pragma once

#include <span>

#include "host/document/contents.h"

// How the points of several nodes become one picture of the room.

namespace host {

/// Appends one node's map points to `m_mergedMap`. Returns false once that is full.
bool MergeMapPoints(std::span<const Point> points, Survey& survey);

/// Gives each of one node's targets a row of `m_trackHistory`, unless another node has already reported
/// that person. Returns false once all rows are in use.
bool MergeNodeTargets(std::span<const Point> targets, Survey& survey);

/// Adds the point to the first cluster that ends near it, or opens a new one. Drops it when all are in use.
void ClusterFloorPoint(const Point& point, FloorClusters& floor);

}  // namespace host
