#include "host/recording/recorder.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <utility>

namespace host {
namespace {

/// The lock ends with its descriptor, and so also with a killed process. A file system that has no locks is
/// no reason not to record.
Descriptor LockStreamFolder() {
    CreateFolder(kStreamFolder, kStreamFolder);
    Descriptor folder(::open(kStreamFolder, O_RDONLY | O_CLOEXEC));
    if (::flock(folder.Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw FileError("record into", kStreamFolder, "another recording is using that folder");
    }
    return folder;
}

}  // namespace

void Recorder::Start() {
    if (m_document.m_recording) {
        return;
    }
    try {
        Descriptor folderLock = LockStreamFolder();
        const std::filesystem::path folder = std::filesystem::path(kStreamFolder) / m_timeStamps.Next();
        CreateFolder(folder, folder);
        const std::lock_guard lock(m_mutex);
        m_current = Recording{std::move(folderLock), KeptCopy(folder)};
        m_document.m_recording = true;
    } catch (const FileError& error) {
        m_observer.ShowMessage(error.what());
    }
    m_observer.StateChanged();
}

void Recorder::Stop() {
    std::unique_lock lock(m_mutex);
    if (m_current) {
        Finish(std::move(lock), {});
    }
}

void Recorder::WriteStreamFrame() {
    std::unique_lock lock(m_mutex);
    if (!m_current) {
        return;
    }
    CaptureFrame();
    try {
        AppendFrame();
        m_current->copy.CopyAhead(m_current->writer.FileCount() - 1);
    } catch (const FileError& error) {
        Finish(std::move(lock), std::string(error.what()) + "\nThe recording has stopped.\n");
    }
}

void Recorder::CaptureFrame() {
    const auto contents = m_document.Lock();
    m_frame.measurements = contents->nodes.measurements;
    m_frame.particles = contents->tracks.particles;
    m_frame.persons.clear();
    for (const auto& target : contents->tracks.m_targets) {
        if (target) {
            m_frame.persons.push_back(*target);
        }
    }
}

/// On a full disk the copies go first: they can be made again, and the frames cannot.
void Recorder::AppendFrame() {
    try {
        m_current->writer.Append(m_frame);
    } catch (const FileError&) {
        if (!m_current->copy.GiveUpRoom()) {
            throw;
        }
        m_current->writer.Append(m_frame);
    }
}

void Recorder::Finish(std::unique_lock<std::mutex> lock, std::string problem) {
    Recording finished = std::move(*m_current);
    m_current.reset();
    m_document.m_recording = false;
    lock.unlock();  // Polling must not wait for the copying.

    try {
        finished.copy.Complete(finished.writer.FileCount());
    } catch (const FileError& error) {
        problem +=
            std::string(error.what()) +
            "\nThe whole recording is only in the folder \"stream\", where the next one will replace it.";
    }
    if (!problem.empty()) {
        m_observer.ShowMessage(problem);
    }
    m_observer.StateChanged();
}

}  // namespace host
