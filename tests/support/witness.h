#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "host/document/observer.h"

namespace support {

// Stands where the window would, and keeps what it is told.
class Witness : public host::Observer {
public:
    void ShowMessage(const std::string& text) override {
        const std::lock_guard lock(m_mutex);
        m_messages.push_back(text);
    }
    void RequestRedraw() override { ++redraws; }
    void StateChanged() override {}
    void ShowNodeImage(int /*node*/, const cv::Mat& /*image*/) override { ++images; }

    // Those since the last call.
    std::vector<std::string> TakeMessages() {
        const std::lock_guard lock(m_mutex);
        return std::exchange(m_messages, {});
    }

    std::atomic<int> redraws = 0;
    std::atomic<int> images = 0;

private:
    std::mutex m_mutex;
    std::vector<std::string> m_messages;
};

}  // namespace support
