#include "host/recording/recorder.h"

#include <utility>

namespace host {

void Recorder::Start() {
    if (m_document.m_recording) {
        return;
    }
    const std::filesystem::path folder = std::filesystem::path(kStreamFolder) / m_timeStamps.Next();
    std::error_code error;
    if (create_directories(folder, error); error) {
        m_observer.ShowMessage(FileError("create", folder, error.message()).what());
        return;
    }
    {
        const std::lock_guard lock(m_mutex);
        m_current = Recording{KeptCopy(folder)};
        m_document.m_recording = true;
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
        m_current->writer.Append(m_frame);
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
