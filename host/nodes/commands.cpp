#include "host/nodes/commands.h"

#include <algorithm>
#include <utility>

#include <opencv2/imgproc.hpp>

#include "host/nodes/fusion.h"

namespace host {
namespace {

constexpr int kHandshakeTries = 3;
constexpr double kNoTrackCoordinate = 999999.0;

/// The number in "error occured <number>", by command.
enum ErrorNumber {
    kErrorD = 1,
    kErrorH = 1,
    kErrorKeepAlive = 14,  // It has none of its own, and follows "f".
    kErrorC = 2,
    kErrorI = 3,
    kErrorB = 4,
    kErrorS = 5,
    kErrorK = 6,
    kErrorJ = 8,
    kErrorO = 9,
    kErrorQ1 = 10,
    kErrorQ2 = 11,
    kErrorT = 12,
    kErrorR = 13,
    kErrorF = 14,
};

std::string Command(char letter, int number) {
    return letter + std::to_string(number);
}

template <class Coordinate>
Point ToPoint(const std::array<Coordinate, 2>& pair) {
    return {static_cast<double>(pair[0]), static_cast<double>(pair[1])};
}

template <class Coordinate>
void ReadPoints(Exchange& exchange, std::span<Point> points) {
    std::vector<std::array<Coordinate, 2>> pairs(points.size());
    exchange.ReadBytes(pairs.data(), static_cast<int>(std::span(pairs).size_bytes()));
    std::ranges::transform(pairs, points.begin(), ToPoint<Coordinate>);
}

/// A four-channel copy, transparent where `isOpaque(row, column)` is false.
cv::Mat WithAlpha(const cv::Mat& image, auto isOpaque) {
    cv::Mat_<cv::Vec4b> copy(image.size());
    for (int row = 0; row < image.rows; ++row) {
        for (int column = 0; column < image.cols; ++column) {
            const auto& pixel = image.at<cv::Vec3b>(row, column);
            copy(row, column) = cv::Vec4b(pixel[0], pixel[1], pixel[2], isOpaque(row, column) ? 255 : 0);
        }
    }
    return copy;
}

}  // namespace

NodeCommands::NodeCommands(NodeConnections& connections, const std::atomic<bool>& run, ChostDoc& document,
                           Observer& observer)
    : m_connections(connections), m_run(run), m_document(document), m_observer(observer) {
    m_data = document.Lock()->nodes;
}

template <class T>
void NodeCommands::ClearInactive(PerNode<T>& values) const {
    for (int node = 0; node < kNodeCount; ++node) {
        if (!IsActive(node)) {
            values[node] = {};
        }
    }
}

int NodeCommands::NodeSetImagePartCount() {
    return ForActiveNodes(
        [&](int node) { Handshake(node, Command('d', m_transfer.m_imagePartCount), kErrorD); });
}

int NodeCommands::NodeSetLargeImagePartCount() {
    return ForActiveNodes(
        [&](int node) { Handshake(node, Command('c', m_transfer.m_largeImagePartCount), kErrorC); });
}

int NodeCommands::NodeGetImage() {
    m_transfer.m_imagePartSize = kNodeImageSide * kNodeImageSide * 3 / m_transfer.m_imagePartCount;
    return ForActiveNodes([&](int node) {
        cv::Mat image = cv::Mat::zeros(kNodeImageSide, kNodeImageSide, CV_8UC3);
        ReadParts(node, 'i', kErrorI, m_transfer.m_imagePartCount, m_transfer.m_imagePartSize, image.data);
        if (m_document.m_showNodeImages) {
            m_observer.ShowNodeImage(node, image);
        }
        m_survey.images.m_nodeImage[node] = image;
        if (m_document.m_imageAlpha) {
            m_survey.images.m_nodeImageRgba[node] = WithAlpha(
                image, [&](int row, int column) { return image.at<cv::Vec3b>(row, column) != cv::Vec3b(); });
        }
    });
}

int NodeCommands::NodeGetLargeImage() {
    constexpr int kSide = kLargeImageSide;
    m_transfer.m_largeImagePartSize = kSide * kSide * 3 / m_transfer.m_largeImagePartCount;
    return ForActiveNodes([&](int node) {
        cv::Mat image = cv::Mat::zeros(kSide, kSide, CV_8UC3);
        ReadParts(node, 'b', kErrorB, m_transfer.m_largeImagePartCount, m_transfer.m_largeImagePartSize,
                  image.data);
        cv::rectangle(image, {0, 0}, {kSide - 1, kSide - 1}, cv::Scalar::all(255));
        m_survey.images.m_largeImage[node] = image;

        // A clamped texture repeats its outermost ring, so that ring must not paint the rest of the room.
        const cv::Rect inside(1, 1, kSide - 2, kSide - 2);
        m_survey.images.m_largeImageRgba[node] = WithAlpha(image, [&](int row, int column) {
            return inside.contains({column, row});
        });
    });
}

int NodeCommands::NodeCmdS() {
    ClearInactive(m_survey.m_mapPointCount);
    return ForActiveNodes([&](int node) {
        m_survey.m_mapPointCount[node] = Ask(node, "s", kErrorS).ReadBareCount(kMaxNodePoints);
    });
}

int NodeCommands::NodeCmdK() {
    return ForActiveNodes(
        [&](int node) { Handshake(node, Command('k', m_transfer.m_mapPartCount[node]), kErrorK); });
}

int NodeCommands::NodeCmdJ() {
    m_survey.m_mergedMapCount = 1;
    for (int node = 0; node < kNodeCount; ++node) {
        m_transfer.m_mapPartSize[node] = m_survey.m_mapPointCount[node] * 4 / m_transfer.m_mapPartCount[node];
    }
    const auto fetch = [&](int node) {
        if (m_survey.m_mapPointCount[node] > 0) {
            auto& received = m_transfer.m_mapRecvBuffer[node];
            ReadParts(node, 'j', kErrorJ, m_transfer.m_mapPartCount[node], m_transfer.m_mapPartSize[node],
                      received.data());
            std::ranges::transform(received, m_survey.m_mapPoints[node].begin(), ToPoint<std::int16_t>);
        }
    };
    if (ForActiveNodes(fetch, Order::Descending) != 0) {
        return -1;
    }
    for (int node = 0; node < kNodeCount; ++node) {
        const auto points = std::span(m_survey.m_mapPoints[node]).first(m_survey.m_mapPointCount[node]);
        if (IsActive(node) && !MergeMapPoints(points, m_survey)) {
            return 0;
        }
    }
    m_sceneChanged = true;
    return 0;
}

int NodeCommands::NodeGetPose() {
    ClearInactive(m_measurements.m_nodePose);
    return ForActiveNodes(
        [&](int node) { m_measurements.m_nodePose[node] = Ask(node, "o", kErrorO).Read<NodePose>(); });
}

int NodeCommands::NodeGetCalibration() {
    ClearInactive(m_transfer.m_cameraParamReply);
    ClearInactive(m_transfer.m_calibrationReply);
    const auto updateCamera = [&](int node) {
        m_survey.m_camera[node].UpdateTransform(m_transfer.m_cameraParamReply[node],
                                                m_transfer.m_calibrationReply[node]);
    };
    for (int node = 0; node < kNodeCount; ++node) {
        if (!IsActive(node)) {
            updateCamera(node);
        }
    }
    return ForActiveNodes([&](int node) {
        m_transfer.m_cameraParamReply[node] = Ask(node, "q1", kErrorQ1).Read<CameraParams>();
        m_transfer.m_calibrationReply[node] = Ask(node, "q2", kErrorQ2).Read<Calibration>();
        updateCamera(node);
    });
}

int NodeCommands::NodeCmdT() {
    m_survey.ClearTracks(kNoTrackCoordinate);
    bool hasRoom = true;
    const int result = ForActiveNodes([&](int node) {
        if (hasRoom) {
            Exchange exchange = Ask(node, "t", kErrorT);
            const int count = exchange.ReadCount(2);
            const auto targets = std::span(m_survey.m_nodeTargets[node]).first(count);
            ReadPoints<std::int32_t>(exchange, targets);
            m_survey.m_nodeTargetCount[node] = count;
            hasRoom = MergeNodeTargets(targets, m_survey);
        }
    });
    m_sceneChanged = result == 0 && hasRoom;
    return result;
}

int NodeCommands::NodeGetDetections() {
    return ForActiveNodes([&](int node) {
        Exchange exchange = Ask(node, "r", kErrorR);
        const int count = exchange.ReadCount(2);
        exchange.ReadBytes(m_measurements.m_detections[node].data(), count * int{sizeof(DetectionRecord)});
        m_measurements.m_detectionCount[node] = count;
    });
}

int NodeCommands::NodeGetFloorPoints() {
    m_measurements.floor.m_clusterCount = 0;
    ClearInactive(m_transfer.m_floorPointCount);
    return ForActiveNodes([&](int node) {
        Exchange exchange = Ask(node, "f", kErrorF);
        const int coordinateCount = exchange.ReadCount(3);
        static_assert(999 / 2 <= kMaxNodePoints);
        const auto points = std::span(m_transfer.m_floorPoints[node]).first(coordinateCount / 2);
        ReadPoints<std::int16_t>(exchange, points);
        m_transfer.m_floorPointCount[node] = coordinateCount;
        for (const Point& point : points) {
            ClusterFloorPoint(point, m_measurements.floor);
        }
    });
}

int NodeCommands::NodeSendKeepAlive() {
    return ForActiveNodes([&](int node) { Ask(node, "e", kErrorKeepAlive); });
}

int NodeCommands::NodeCmdH() {
    return ForActiveNodes([&](int node) { Handshake(node, Command('h', m_transfer.m_hValue), kErrorH); });
}

bool NodeCommands::SawFloorPoints() const {
    return m_transfer.m_floorPointCount != PerNode<int>{};
}

void NodeCommands::HandOver() {
    m_document.Lock()->nodes = m_data;
    if (std::exchange(m_sceneChanged, false)) {
        m_observer.RequestRedraw();
    }
}

bool NodeCommands::IsActive(int node) const {
    return m_measurements.m_nodeActive[node] != 0 && m_connections.IsOpen(node);
}

int NodeCommands::ForActiveNodes(const std::function<void(int node)>& talk, Order order) {
    for (int turn = 0; turn < kNodeCount; ++turn) {
        const int node = order == Order::Ascending ? turn : kNodeCount - 1 - turn;
        try {
            if (IsActive(node)) {
                talk(node);
            }
        } catch (const Stopped&) {
            return -1;
        } catch (const ExchangeFailed& failure) {
            m_connections.Close(node);
            if (!failure.message.empty()) {
                m_observer.ShowMessage(failure.message);
            }
            return -1;
        }
    }
    return 0;
}

Exchange NodeCommands::Ask(int node, const std::string& command, int errorNumber) const {
    return {m_connections[node], m_run, command, errorNumber};
}

void NodeCommands::Handshake(int node, const std::string& command, int errorNumber) const {
    for (int attempt = 0; attempt < kHandshakeTries; ++attempt) {
        if (Ask(node, command, errorNumber).Read<std::array<char, 2>>() == std::array{'O', 'K'}) {
            return;
        }
    }
    throw ExchangeFailed();
}

void NodeCommands::ReadParts(int node, char command, int errorNumber, int partCount, int partSize,
                             void* buffer) const {
    auto* destination = static_cast<char*>(buffer);
    for (int part = 0; part < partCount; ++part, destination += partSize) {
        Ask(node, Command(command, part), errorNumber).ReadBytes(destination, partSize);
    }
}

}  // namespace host
