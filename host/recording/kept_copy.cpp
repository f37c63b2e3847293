#include "host/recording/kept_copy.h"

#include "host/recording/stream_file.h"

namespace host {
namespace {

/// Advances `index` past each file that it has copied.
void CopyFiles(const std::filesystem::path& folder, int& index, int end) {
    for (; index < end; ++index) {
        OutputFile::Copy(StreamPath(kStreamFolder, index), StreamPath(folder, index));
    }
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
                CopyFiles(folder, index, fileCount);
            } catch (const FileError&) {
                // Complete tries again, and reports it if it lasts.
            }
            return index;
        });
}

void KeptCopy::Complete(int fileCount) {
    int index = AwaitCopiedCount();
    CopyFiles(m_folder, index, fileCount);
}

int KeptCopy::AwaitCopiedCount() {
    return m_copiedCount.valid() ? m_copiedCount.get() : 0;
}

}  // namespace host
