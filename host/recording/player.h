#pragma once

#include <optional>

#include "host/document/document.h"
#include "host/document/observer.h"
#include "host/recording/stream_file.h"
#include "host/tracking/logs.h"
#include "host/tracking/particle_filter.h"

namespace host {

/// Feeds the working files in "stream" to the tracker, a frame at a time. Sets and clears `m_playing`;
/// whoever owns the clock calls ReadStreamFrame while that is set. For the UI thread, while disconnected.
class Player {
public:
    Player(ChostDoc& document, CParticleFilter& filter, Observer& observer)
        : m_document(document), m_filter(filter), m_observer(observer) {}

    void Play() { SetPlaying(true); }

    /// Keeps the position.
    void Pause() { SetPlaying(false); }

    /// Goes back to the start.
    void Stop();

    /// Keeps the position, but leaves the tracker to the nodes.
    void GiveWay();

    /// Whether the targets are those of a playback that is running or paused.
    bool FeedsTracker() const { return m_feedsTracker; }

    /// Puts the next frame's measurements into the document and tracks them. After the last frame a running
    /// playback stops, and a step reads nothing. Stops with a message at a damaged frame.
    void ReadStreamFrame();

private:
    void SetPlaying(bool playing);
    void TrackNextFrame();

    ChostDoc& m_document;
    CParticleFilter& m_filter;
    Observer& m_observer;
    std::optional<StreamReader> m_reader;
    bool m_feedsTracker = false;
    StreamFrame m_frame;
    std::optional<LogFile> m_updateTimes;  // One for the whole run of the program.
};

}  // namespace host
