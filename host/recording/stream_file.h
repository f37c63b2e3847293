#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "host/common/file.h"
#include "host/document/contents.h"

namespace host {

constexpr int kFramesPerFile = 10'001;

/// Where the latest recording lies, and where playback looks.
constexpr const char* kStreamFolder = "stream";

std::filesystem::path StreamPath(const std::filesystem::path& folder, int fileIndex);

/// One tracking cycle.
struct StreamFrame {
    Measurements measurements;
    ParticleCloud particles;  // Stored without their weights.
    std::vector<CTarget> persons;
};

/// Writes a run of frames into stream0.qzks, stream1.qzks and so on. The files can be played at every
/// moment, also after a failure or when the process is killed.
class StreamWriter {
public:
    explicit StreamWriter(std::filesystem::path folder) : m_folder(std::move(folder)) {}

    /// The first frame replaces the folder's earlier run. Throws FileError.
    void Append(const StreamFrame& frame);

    int FileCount() const { return m_fileCount; }

private:
    void RemoveOlderFiles() const;

    std::filesystem::path m_folder;
    std::optional<OutputFile> m_file;
    int m_fileCount = 0;
    std::int32_t m_frameCount = 0;  // In the current file.
};

/// Reads such a run back. Throws FormatError for a file that is damaged, or missing from the start.
class StreamReader {
public:
    explicit StreamReader(std::filesystem::path folder);

    bool AtEnd() const;

    /// Not to be called at the end. Leaves what the file does not hold as it is in `frame`.
    void Read(StreamFrame& frame);

private:
    void Open(int fileIndex);

    std::filesystem::path m_folder;
    std::ifstream m_file;
    int m_fileIndex = 0;
    int m_frameIndex = 0;
    std::int32_t m_frameCount = 0;
};

}  // namespace host
