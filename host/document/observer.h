#pragma once

#include <string>

#include <opencv2/core.hpp>

namespace host {

/// How the code below the window reaches the operator. Any thread may call, never with the document
/// locked. An implementation takes note and returns at once: the caller may be a thread that the UI
/// thread is about to join.
class Observer {
public:
    virtual ~Observer() = default;

    /// Something went wrong; the text is UTF-8.
    virtual void ShowMessage(const std::string& text) = 0;

    /// The scene has changed.
    virtual void RequestRedraw() = 0;

    /// A run, record or play flag, a node's connection or the set of active nodes has changed.
    virtual void StateChanged() = 0;

    /// A camera image has arrived while `m_showNodeImages` is set. Its pixels never change.
    virtual void ShowNodeImage(int node, const cv::Mat& image) = 0;
};

}  // namespace host
