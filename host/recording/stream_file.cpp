#include "host/recording/stream_file.h"

#include <charconv>
#include <string>

#include "host/common/archive.h"

namespace host {
namespace {

// Stored recordings hold 8 bytes per detection, half a record. Writing all 16 would make them unreadable.
constexpr std::size_t kStoredBytesPerDetection = 8;

constexpr off_t kFrameCountOffset = 8;

void SerializeHeader(auto& archive, std::int32_t& frameCount) {
    std::array version{'1', '.', '0', '0'};  // Not checked.
    archive.Marker("QZKS");
    archive.Values(version);
    archive.Count(frameCount, kFramesPerFile);
}

void SerializePoints(auto& archive, auto& points, int count) {
    for (auto& point : std::span(points).first(count)) {
        archive.template Narrowed<std::int16_t>(point[0]);
        archive.template Narrowed<std::int16_t>(point[1]);
    }
}

void SerializeFrame(auto& archive, auto& frame) {
    archive.Marker("NEXT");

    auto& seen = frame.measurements;
    archive.Values(seen.m_nodeActive, seen.m_nodePose);
    for (auto& count : seen.m_detectionCount) {
        archive.Count(count, kMaxDetections);
    }
    for (int node = 0; node < kNodeCount; ++node) {
        archive.Bytes(seen.m_detections[node].data(), seen.m_detectionCount[node] * kStoredBytesPerDetection);
    }

    auto& floor = seen.floor;
    archive.Count(floor.m_clusterCount, kMaxClusters);
    for (auto& size : std::span(floor.m_clusterSize).first(floor.m_clusterCount)) {
        archive.Count(size, kMaxNodePoints);
    }
    for (int cluster = 0; cluster < floor.m_clusterCount; ++cluster) {
        SerializePoints(archive, floor.m_clusters[cluster], floor.m_clusterSize[cluster]);
    }

    auto& particles = frame.particles;
    archive.Count(particles.m_particleCount, kMaxParticles);
    for (auto& label : std::span(particles.m_particleLabel).first(particles.m_particleCount)) {
        archive.template Narrowed<std::uint16_t>(label);
    }
    SerializePoints(archive, particles.m_particlePos, particles.m_particleCount);

    archive.SizeOf(frame.persons, kMaxTargets);
    for (auto& person : frame.persons) {
        archive.Values(person.id, person.x, person.y, person.historyX, person.historyY);
    }
}

/// The index in a stream file's name; 0 for any other name.
int FileIndex(const std::filesystem::path& path) {
    constexpr std::string_view kPrefix = "stream";
    const std::string name = path.filename();
    int index = 0;
    if (name.starts_with(kPrefix)) {
        std::from_chars(name.data() + kPrefix.size(), name.data() + name.size(), index);
    }
    return path == StreamPath(path.parent_path(), index) ? index : 0;
}

}  // namespace

std::filesystem::path StreamPath(const std::filesystem::path& folder, int fileIndex) {
    return folder / ("stream" + std::to_string(fileIndex) + ".qzks");
}

void StreamWriter::Append(const StreamFrame& frame) {
    const bool startsFile = m_frameCount % kFramesPerFile == 0;
    std::int32_t frameCount = startsFile ? 1 : m_frameCount + 1;

    OutputArchive record;
    if (startsFile) {
        SerializeHeader(record, frameCount);
        SerializeFrame(record, frame);
        m_file.emplace(StreamPath(m_folder, m_fileCount), record.Contents());
        if (++m_fileCount == 1) {
            RemoveOlderFiles();
        }
    } else {
        // The frame first and the count afterwards, so that the header never promises too much.
        SerializeFrame(record, frame);
        m_file->Append(record.Contents());
        OutputArchive count;
        count.Values(frameCount);
        m_file->Overwrite(kFrameCountOffset, count.Contents());
    }
    m_frameCount = frameCount;
}

/// Playback would run on from this run's last full file into them.
void StreamWriter::RemoveOlderFiles() const {
    try {
        for (const auto& entry : std::filesystem::directory_iterator(m_folder)) {
            if (FileIndex(entry.path()) > 0) {
                std::filesystem::remove(entry.path());
            }
        }
    } catch (const std::filesystem::filesystem_error& error) {
        throw FileError("remove", error.path1(), error.code().message());
    }
}

StreamReader::StreamReader(std::filesystem::path folder) : m_folder(std::move(folder)) {
    Open(0);
}

bool StreamReader::AtEnd() const {
    if (m_frameIndex < m_frameCount) {
        return false;
    }
    std::error_code ignored;
    return m_frameCount < kFramesPerFile || !exists(StreamPath(m_folder, m_fileIndex + 1), ignored);
}

void StreamReader::Read(StreamFrame& frame) {
    if (m_frameIndex == m_frameCount) {
        Open(m_fileIndex + 1);
    }
    if (++m_frameIndex > m_frameCount) {
        throw FormatError("a continuation file holds no frame");
    }
    InputArchive archive(m_file);
    SerializeFrame(archive, frame);
}

void StreamReader::Open(int fileIndex) {
    m_file = std::ifstream(StreamPath(m_folder, fileIndex), std::ios::binary);
    m_fileIndex = fileIndex;
    m_frameIndex = 0;
    InputArchive archive(m_file);
    SerializeHeader(archive, m_frameCount);
}

}  // namespace host
