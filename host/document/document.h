#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

#include "host/document/contents.h"
#include "host/document/document_file.h"
#include "host/document/settings.h"

namespace host {

/// Points to a value, and holds the value's lock while it exists.
template <class T>
class Locked {
public:
    Locked(std::mutex& mutex, T& value) : m_lock(mutex), m_value(value) {}
    T* operator->() const { return &m_value; }
    T& operator*() const { return m_value; }

private:
    std::lock_guard<std::mutex> m_lock;
    T& m_value;
};

/// The state that the UI thread, the communication thread and the update thread share. It reads the
/// settings when it is built and writes them back when it is destroyed.
class ChostDoc {
public:
    ChostDoc();
    ~ChostDoc();

    /// Hold the result only to copy something in or out: never across a wait, a tracker step or drawing.
    Locked<Contents> Lock() { return {m_mutex, m_contents}; }
    Locked<const Contents> Lock() const { return {m_mutex, m_contents}; }

    /// Non-zero for each node that is to be used. Takes the lock.
    PerNode<int> ActiveFlags() const { return Lock()->nodes.measurements.m_nodeActive; }

    /// Resets the counts and flags. The settings, images, cameras and targets stay.
    /// No worker thread, recording or playback may be running.
    void OnNewDocument();

    /// Reads and checks a ".qzk" file, at any time. Throws FileError.
    std::unique_ptr<DocumentFile> Read(const std::filesystem::path& path) const;

    /// Takes what Read gave, on the same condition as OnNewDocument.
    void Load(const DocumentFile& file);

    /// Throws FileError and leaves an earlier file of that name as it was.
    void Save(const std::filesystem::path& path) const;

    /// Throws FileError.
    void WriteSettings() const;

    PerNode<std::string> m_nodeIp;  // For the UI thread only.

    std::atomic<int> m_viewMode;  // The settings may hold a mode that has no name.
    std::atomic<int> m_connectedCount;
    std::atomic<bool> m_running;
    std::atomic<bool> m_showNodeImages;
    std::atomic<bool> m_imageAlpha;
    std::atomic<bool> m_recording;
    std::atomic<bool> m_playing;

private:
    mutable std::mutex m_mutex;
    Contents m_contents;
};

}  // namespace host
