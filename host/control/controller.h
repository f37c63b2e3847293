#pragma once

#include <atomic>
#include <string>
#include <thread>

#include "host/common/time_stamps.h"
#include "host/document/document.h"
#include "host/document/observer.h"
#include "host/nodes/connections.h"
#include "host/recording/player.h"
#include "host/recording/recorder.h"
#include "host/tracking/particle_filter.h"

namespace host {

/// The whole road from the sockets to the files, without a window. Owns the two worker threads, and sees
/// to it that polling, recording and playback stay out of each other's way. For the UI thread; a command
/// that does not suit the present state does nothing.
class Controller {
public:
    Controller(ChostDoc& document, Observer& observer);
    ~Controller();

    /// Returns at once. `m_running` is set until Disconnect, or until a node fails or cannot be reached.
    void Connect();

    /// Takes up to a second when a node owes a reply. Healthy connections stay open.
    void Disconnect();

    bool HasConnection(int node) const { return m_connections.IsOpen(node); }

    /// Whether the tracker is being fed: by the nodes in tracking mode, or by a running or paused playback.
    /// A redraw is requested when that ends, unless by a change of the view mode.
    bool IsTracking() const;

    void StartRecording();
    void StopRecording() { m_recorder.Stop(); }

    bool CanPlay() const;
    void Play();
    void Pause() { m_player.Pause(); }
    void StopPlayback() { m_player.Stop(); }

    /// One frame further, whether playing, paused or stopped.
    void NextFrame();

    /// Disconnects, finishes the recording and stops playback.
    void StopEverything();

private:
    void RunWorkers(const PerNode<std::string>& addresses, const std::string& timeStamp);

    ChostDoc& m_document;
    Observer& m_observer;
    CParticleFilter m_filter;
    NodeConnections m_connections;
    Recorder m_recorder;
    Player m_player;
    TimeStamps m_timeStamps;
    std::atomic<bool> m_commRun;
    std::atomic<bool> m_updateRun;
    std::atomic<bool> m_nodesFeedTracker;  // From a connection's first tracking pass to its end.
    std::thread m_commThread;
};

}  // namespace host
