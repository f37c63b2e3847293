#pragma once

#include <mutex>
#include <optional>
#include <string>

#include "host/common/time_stamps.h"
#include "host/document/document.h"
#include "host/document/observer.h"
#include "host/recording/kept_copy.h"
#include "host/recording/stream_file.h"

namespace host {

/// Records into the working files in "stream", and keeps a copy of each recording in a folder named after
/// its start. Sets and clears `m_recording`. A failure ends the recording with one message.
/// Only one recording at a time, of whichever process, can use the working files.
class Recorder {
public:
    Recorder(ChostDoc& document, Observer& observer) : m_document(document), m_observer(observer) {}

    /// On the UI thread.
    void Start();
    void Stop();

    /// On the communication thread: appends the document's contents, if a recording runs.
    void WriteStreamFrame();

private:
    struct Recording {
        Descriptor folderLock;
        KeptCopy copy;
        StreamWriter writer{kStreamFolder};
    };

    void CaptureFrame();
    void AppendFrame();
    void Finish(std::unique_lock<std::mutex> lock, std::string problem);

    ChostDoc& m_document;
    Observer& m_observer;
    TimeStamps m_timeStamps;
    StreamFrame m_frame;

    std::mutex m_mutex;  // Guards m_current.
    std::optional<Recording> m_current;
};

}  // namespace host
