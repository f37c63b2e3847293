#include "host/document/document_file.h"

#include <cerrno>
#include <fstream>

#include <QFile>
#include <QSaveFile>

#include "host/common/archive.h"
#include "host/common/file.h"
#include "host/document/settings.h"

namespace host {
namespace {

void SerializePoints(auto& archive, auto& points) {
    for (auto& point : points) {
        archive.Values(point[0], point[1]);
    }
}

void Serialize(auto& archive, auto& file) {
    auto& measurements = file.nodes.measurements;
    auto& survey = file.nodes.survey;
    auto& images = survey.images;
    for (int node = 0; node < kNodeCount; ++node) {
        archive.Values(measurements.m_nodeActive[node]);
        for (auto* image : {&images.m_nodeImage[node], &images.m_largeImage[node],
                            &images.m_nodeImageRgba[node], &images.m_largeImageRgba[node]}) {
            archive.Bytes(image->data, image->total() * image->elemSize());
        }
        SerializePoints(archive, survey.m_nodePoints[node]);
        SerializePoints(archive, survey.m_mapPoints[node]);
        SerializePoints(archive, survey.m_nodeTargets[node]);
        archive.Values(survey.m_camera[node].m_projection.val);
        auto& pose = measurements.m_nodePose[node];
        archive.Values(pose.auxA, pose.auxB, pose.heading, pose.x, pose.y, pose.auxInt);
        archive.Count(survey.m_nodeTargetCount[node], kMaxTargets);
        archive.Count(survey.m_mapPointCount[node], kMaxNodePoints);
    }
    SerializePoints(archive, survey.m_mergedMap);
    for (auto& history : survey.m_trackHistory) {
        SerializePoints(archive, history);
    }
    archive.Count(survey.m_trackCount, kMaxTargets);
    archive.Count(survey.m_mergedMapCount, kMaxMergedMapPoints);
    archive.Count(file.connectedCount, kNodeCount);
    archive.Values(file.viewMode);
}

}  // namespace

void DocumentFile::Read(const std::filesystem::path& path) {
    std::ifstream input(path, std::ios::binary);
    if (!input) {
        throw FileError("open", path, std::generic_category().message(errno));
    }
    nodes.survey.images = {};  // The old ones share their pixels with the document.
    try {
        InputArchive archive(input);
        Serialize(archive, *this);
    } catch (const FormatError& error) {
        throw FileError("open", path, input.bad() ? "the file cannot be read" : error.what());
    }
    if (viewMode != kSetupMode && viewMode != kTrackingMode) {
        throw FileError("open", path, "the view mode is unknown");
    }
}

void DocumentFile::Write(const std::filesystem::path& path) const {
    OutputArchive archive;
    Serialize(archive, *this);
    const QByteArray bytes = QByteArray::fromStdString(archive.Contents());

    QSaveFile file(QFile::decodeName(path.c_str()));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() ||
        !file.commit()) {
        throw FileError("save", path, file.errorString().toStdString());
    }
}

}  // namespace host
