#pragma once

#include <filesystem>
#include <future>

namespace host {

/// A recording's own folder, and the copying of the working files into it. Full files are copied in the
/// background as the recording goes on, so that finishing a long one takes no longer than a short one.
class KeptCopy {
public:
    explicit KeptCopy(std::filesystem::path folder) : m_folder(std::move(folder)) {}

    /// The first `fileCount` working files will not change any more. They are copied if the disk has
    /// ample room. A failure waits for Complete.
    void CopyAhead(int fileCount);

    /// Removes what was copied ahead, and leaves all copying to Complete. False if none had begun.
    bool GiveUpRoom();

    /// Copies what is still missing of the first `fileCount`. Throws FileError.
    void Complete(int fileCount);

private:
    int AwaitCopiedCount();

    std::filesystem::path m_folder;
    int m_requestedCount = 0;
    std::future<int> m_copiedCount;
};

}  // namespace host
