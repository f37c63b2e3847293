#pragma once

#include <atomic>
#include <functional>

#include "host/document/document.h"
#include "host/document/observer.h"
#include "host/nodes/connections.h"

namespace host {

/// Runs the set-up dialogue, then polls the nodes as the view mode asks, and calls `onFrame` after each
/// tracking-mode pass. Returns 0 once `run` is cleared; -1 after a failure or when no node is connected.
int CommThreadProc(NodeConnections& connections, const std::atomic<bool>& run, ChostDoc& document,
                   Observer& observer, const std::function<void()>& onFrame);

}  // namespace host
