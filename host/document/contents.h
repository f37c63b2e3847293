#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include <opencv2/core.hpp>

#include "host/document/camera_model.h"

// What the document holds, as plain values: a thread copies a part out, works on it, and copies it back.

namespace host {

constexpr int kNodeCount = 4;
constexpr int kMaxNodePoints = 520;
constexpr int kMaxMergedMapPoints = kNodeCount * kMaxNodePoints;
constexpr int kMaxTargets = 99;
constexpr int kMaxClusters = 99;
constexpr int kMaxDetections = 198;
constexpr int kMaxParticles = 3000;
constexpr int kHistoryLength = 30;

constexpr int kNodeImageSide = 128;
constexpr int kLargeImageSide = 256;

constexpr int kFloorWidthMm = 12000;
constexpr int kFloorDepthMm = 18000;
constexpr int kGridCellMm = 200;
constexpr int kGridColumns = kFloorWidthMm / kGridCellMm;
constexpr int kGridRows = kFloorDepthMm / kGridCellMm;

/// Both coordinates of a position that was never set.
constexpr double kUnsetCoordinate = 0.1;

/// (x, y) in mm from the centre of the floor; x runs across its width, y along its depth.
using Point = cv::Vec2d;

inline double SquaredDistance(const Point& a, const Point& b) {
    const double dx = a[0] - b[0];
    const double dy = a[1] - b[1];
    return dx * dx + dy * dy;
}

template <class T>
using PerNode = std::array<T, kNodeCount>;

using NodePoints = std::array<Point, kMaxNodePoints>;

/// Laid out as a node sends it and as stream files store it.
struct NodePose {
    Point Position() const { return {static_cast<double>(x), static_cast<double>(y)}; }

    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t auxInt = 0;
    std::int32_t padding = 0;
    double auxA = 0;
    double auxB = 0;
    double heading = 0;  // Degrees, anticlockwise from the x axis.
};
static_assert(sizeof(NodePose) == 40);

/// The two bearings between which a node sees someone, in degrees from its heading.
struct DetectionRecord {
    double angle1 = 0;
    double angle2 = 0;
};
static_assert(sizeof(DetectionRecord) == 16);

/// The floor points of all nodes, grouped by nearness. Nearly all of its 800 kB are spare capacity, so
/// a copy takes only the points in use.
struct FloorClusters {
    FloorClusters() = default;
    FloorClusters(const FloorClusters& other) { *this = other; }
    FloorClusters& operator=(const FloorClusters& other);

    std::span<const Point> Points(int cluster) const {
        return std::span(m_clusters[cluster]).first(m_clusterSize[cluster]);
    }

    int m_clusterCount = 0;
    std::array<int, kMaxClusters> m_clusterSize{};
    std::array<NodePoints, kMaxClusters> m_clusters;
};

/// What the tracker is given each cycle, live or replayed.
struct Measurements {
    std::span<const DetectionRecord> Detections(int node) const {
        return std::span(m_detections[node]).first(m_detectionCount[node]);
    }

    PerNode<int> m_nodeActive{};
    PerNode<NodePose> m_nodePose;
    PerNode<int> m_detectionCount{};
    PerNode<std::array<DetectionRecord, kMaxDetections>> m_detections;
    FloorClusters floor;
};

/// Black at first; BGR or BGRA. Copies share their pixels, so an image is replaced, never drawn into.
struct NodeImages {
    NodeImages();

    PerNode<cv::Mat> m_nodeImage;
    PerNode<cv::Mat> m_largeImage;
    PerNode<cv::Mat> m_nodeImageRgba;
    PerNode<cv::Mat> m_largeImageRgba;
};

/// The room as the set-up scene shows it.
struct Survey {
    /// Forgets the set-up mode targets, and fills their histories with one coordinate.
    void ClearTracks(double coordinate);

    NodeImages images;
    PerNode<CCameraModel> m_camera;
    PerNode<NodePoints> m_nodePoints;  // Only carried from one document file to the next.
    PerNode<NodePoints> m_mapPoints;
    PerNode<int> m_mapPointCount{};
    std::array<Point, kMaxMergedMapPoints> m_mergedMap;  // Entry 0 is a placeholder, and is counted.
    int m_mergedMapCount = 1;
    PerNode<std::array<Point, kMaxTargets>> m_nodeTargets;
    PerNode<int> m_nodeTargetCount{};
    std::array<std::array<Point, kHistoryLength>, kMaxTargets> m_trackHistory;  // Newest entry first.
    int m_trackCount = 0;
};

/// The parameters of the dialogue with the nodes, and its raw replies.
struct Transfer {
    int m_imagePartCount = 64;
    int m_imagePartSize = 0;
    int m_largeImagePartCount = 256;
    int m_largeImagePartSize = 0;
    PerNode<int> m_mapPartCount{2, 2, 2, 2};
    PerNode<int> m_mapPartSize{};
    int m_hValue = 200;
    PerNode<std::array<std::array<std::int16_t, 2>, kMaxNodePoints>> m_mapRecvBuffer{};
    PerNode<CameraParams> m_cameraParamReply{};
    PerNode<Calibration> m_calibrationReply{};
    PerNode<NodePoints> m_floorPoints;
    PerNode<int> m_floorPointCount{};  // Counts coordinates, two to a point.
};

/// All that comes from the nodes.
struct NodeData {
    Measurements measurements;
    Survey survey;
    Transfer transfer;
};

/// One tracked person.
struct CTarget {
    Point Position() const { return {x, y}; }
    void FillHistory();
    void PushHistory();

    std::int32_t id = 0;
    double x = 0;
    double y = 0;
    std::array<double, kHistoryLength> historyX{};  // One entry a cycle, the newest first.
    std::array<double, kHistoryLength> historyY{};
    int missCount = 0;
};

using TargetSlots = std::array<std::optional<CTarget>, kMaxTargets>;

/// For each empty slot, the consecutive cycles in which a cluster without a target has asked for it.
using BirthCounters = std::array<int, kMaxTargets>;

/// The person particles, for display.
struct ParticleCloud {
    int m_particleCount = kMaxParticles;
    std::array<Point, kMaxParticles> m_particlePos;
    std::array<double, kMaxParticles> m_particleWeight{};
    std::array<int, kMaxParticles> m_particleLabel{};
};

/// All that comes from the tracker.
struct Tracks {
    TargetSlots m_targets;
    BirthCounters m_targetBirthCount{};
    std::array<std::array<double, kGridColumns>, kGridRows> m_grid{};  // 1.0 where someone is detected.
    ParticleCloud particles;
};

/// More than a megabyte: keep a copy as a member or on the heap, and assign to it.
struct Contents {
    NodeData nodes;
    Tracks tracks;
};

}  // namespace host
