#include "host/control/controller.h"

#include "host/nodes/comm_thread.h"
#include "host/tracking/update_thread.h"

namespace host {

Controller::Controller(ChostDoc& document, Observer& observer)
    : m_document(document),
      m_observer(observer),
      m_connections(document, observer),
      m_recorder(document, observer),
      m_player(document, m_filter, observer) {
    m_filter.Init(kFloorWidthMm, kFloorDepthMm);
}

Controller::~Controller() {
    StopEverything();
}

void Controller::Connect() {
    if (m_document.m_running) {
        return;
    }
    Disconnect();  // Joins a thread that has ended on a failure.
    if (m_document.m_playing) {
        m_player.Stop();
    } else {
        m_player.GiveWay();
    }
    m_commRun = true;
    m_updateRun = true;
    m_document.m_connectedCount = 0;
    m_document.m_running = true;
    m_commThread = std::thread(&Controller::RunWorkers, this, m_document.m_nodeIp, m_timeStamps.Next());
    m_observer.StateChanged();
}

void Controller::Disconnect() {
    m_commRun = false;
    m_updateRun = false;
    if (m_commThread.joinable()) {
        m_commThread.join();
    }
}

/// The communication thread. It also opens the connections, so that the window answers meanwhile, and
/// starts and joins the update thread, so that a failure ends both.
void Controller::RunWorkers(const PerNode<std::string>& addresses, const std::string& timeStamp) {
    if (m_connections.Open(addresses, m_commRun)) {
        const std::jthread updateThread(
            [&] { UpdateThreadProc(m_filter, m_updateRun, m_document, m_observer, timeStamp); });
        CommThreadProc(m_connections, m_commRun, m_document, m_observer, [&] {
            m_nodesFeedTracker = true;
            m_recorder.WriteStreamFrame();
        });
        m_nodesFeedTracker = false;
        m_updateRun = false;
    }
    m_document.m_running = false;  // From here on the filter belongs to the player.
    m_observer.StateChanged();
    m_observer.RequestRedraw();  // It publishes that nobody is tracked any more.
}

bool Controller::IsTracking() const {
    return m_player.FeedsTracker() || (m_nodesFeedTracker && m_document.m_viewMode == kTrackingMode);
}

void Controller::StartRecording() {
    if (!m_document.m_playing) {
        m_player.Stop();  // A paused playback holds a position in the files about to be replaced.
        m_recorder.Start();
    }
}

bool Controller::CanPlay() const {
    return !m_document.m_running && !m_document.m_recording;
}

void Controller::Play() {
    if (CanPlay()) {
        m_player.Play();
    }
}

void Controller::NextFrame() {
    if (CanPlay()) {
        m_player.ReadStreamFrame();
    }
}

void Controller::StopEverything() {
    Disconnect();
    m_recorder.Stop();
    m_player.Stop();
}

}  // namespace host
