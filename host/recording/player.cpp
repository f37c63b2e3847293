#include "host/recording/player.h"

#include "host/common/archive.h"
#include "host/common/time_stamps.h"

namespace host {

void Player::Stop() {
    m_reader.reset();
    GiveWay();
}

void Player::GiveWay() {
    m_feedsTracker = false;
    SetPlaying(false);
    m_observer.RequestRedraw();
}

void Player::ReadStreamFrame() {
    try {
        if (!m_reader) {
            m_reader.emplace(kStreamFolder);
        }
        if (!m_reader->AtEnd()) {
            TrackNextFrame();
        }
        if (m_reader->AtEnd() && m_document.m_playing) {
            Stop();
        }
    } catch (const FormatError&) {
        Stop();
        m_observer.ShowMessage("ファイル形式が正しくありません");
    }
}

void Player::SetPlaying(bool playing) {
    m_document.m_playing = playing;
    m_observer.StateChanged();
}

void Player::TrackNextFrame() {
    m_frame.measurements = m_document.Lock()->nodes.measurements;
    const PerNode<int> wasActive = m_frame.measurements.m_nodeActive;
    m_reader->Read(m_frame);
    m_document.Lock()->nodes.measurements = m_frame.measurements;
    if (m_frame.measurements.m_nodeActive != wasActive) {
        m_observer.StateChanged();
    }

    if (!m_updateTimes) {
        m_updateTimes.emplace("updatetime/updatetime_offline(" + TimeStamps().Next() + ").txt", m_observer);
    }
    const auto start = std::chrono::steady_clock::now();
    m_filter.Update(m_document);
    WriteUpdateTime(*m_updateTimes, start);
    m_feedsTracker = true;
    m_observer.RequestRedraw();
}

}  // namespace host
