#include "host/document/contents.h"

#include <algorithm>

namespace host {

FloorClusters& FloorClusters::operator=(const FloorClusters& other) {
    if (this != &other) {
        m_clusterCount = other.m_clusterCount;
        m_clusterSize = other.m_clusterSize;
        for (int cluster = 0; cluster < m_clusterCount; ++cluster) {
            std::ranges::copy(other.Points(cluster), m_clusters[cluster].begin());
        }
    }
    return *this;
}

NodeImages::NodeImages() {
    for (int node = 0; node < kNodeCount; ++node) {
        m_nodeImage[node] = cv::Mat::zeros(kNodeImageSide, kNodeImageSide, CV_8UC3);
        m_largeImage[node] = cv::Mat::zeros(kLargeImageSide, kLargeImageSide, CV_8UC3);
        m_nodeImageRgba[node] = cv::Mat::zeros(kNodeImageSide, kNodeImageSide, CV_8UC4);
        m_largeImageRgba[node] = cv::Mat::zeros(kLargeImageSide, kLargeImageSide, CV_8UC4);
    }
}

void Survey::ClearTracks(double coordinate) {
    m_trackCount = 0;
    for (auto& history : m_trackHistory) {
        history.fill(Point::all(coordinate));
    }
}

void CTarget::FillHistory() {
    historyX.fill(x);
    historyY.fill(y);
}

void CTarget::PushHistory() {
    std::shift_right(historyX.begin(), historyX.end(), 1);
    std::shift_right(historyY.begin(), historyY.end(), 1);
    historyX.front() = x;
    historyY.front() = y;
}

}  // namespace host
