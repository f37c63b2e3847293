#include "host/recording/kept_copy.h"

#include <limits>

#include "host/recording/stream_file.h"

namespace host {
namespace {

/// Room for a file's copy, for the file that is being recorded meanwhile, and as much again to spare.
constexpr int kAmpleRoomInFiles = 3;

bool HasAmpleRoomFor(const std::filesystem::path& file) {
    std::error_code ignored;  // Then the size is the largest there is, and there is no room.
    return space(file, ignored).available / kAmpleRoomInFiles >= file_size(file, ignored);
}

void CopyFile(const std::filesystem::path& folder, int index) {
    OutputFile::Copy(StreamPath(kStreamFolder, index), StreamPath(folder, index));
}

}  // namespace

void KeptCopy::CopyAhead(int fileCount) {
    if (fileCount <= m_requestedCount) {
        return;
    }
    m_requestedCount = fileCount;
    m_copiedCount =
        std::async(std::launch::async, [folder = m_folder, index = AwaitCopiedCount(), fileCount]() mutable {
            try {
                for (; index < fileCount && HasAmpleRoomFor(StreamPath(kStreamFolder, index)); ++index) {
                    CopyFile(folder, index);
                }
            } catch (const FileError&) {
                // Complete tries again, and reports it if it lasts.
            }
            return index;
        });
}

bool KeptCopy::GiveUpRoom() {
    if (!m_copiedCount.valid()) {
        return false;
    }
    m_requestedCount = std::numeric_limits<int>::max();
    std::error_code ignored;
    for (int index = AwaitCopiedCount() - 1; index >= 0; --index) {
        remove(StreamPath(m_folder, index), ignored);
    }
    return true;
}

void KeptCopy::Complete(int fileCount) {
    for (int index = AwaitCopiedCount(); index < fileCount; ++index) {
        CopyFile(m_folder, index);
    }
}

int KeptCopy::AwaitCopiedCount() {
    return m_copiedCount.valid() ? m_copiedCount.get() : 0;
}

}  // namespace host
