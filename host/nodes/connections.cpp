#include "host/nodes/connections.h"

namespace host {

bool NodeConnections::Open(const PerNode<std::string>& addresses, const std::atomic<bool>& run) {
    const PerNode<int> active = m_document.ActiveFlags();

    // All stale connections go first: a node serves one host at a time, and may have moved to another row.
    for (int node = 0; node < kNodeCount; ++node) {
        if (IsOpen(node) && ((*this)[node].address != addresses[node] || IsClosedByPeer((*this)[node]))) {
            Close(node);
        }
    }
    for (int node = 0; node < kNodeCount; ++node) {
        if (active[node] == 0) {
            continue;
        }
        if (!IsOpen(node) && !Connect(node, addresses[node], run)) {
            if (run) {
                m_observer.ShowMessage("Cannot connect to Node" + std::to_string(node + 1) + " at \"" +
                                       addresses[node] + "\".");
            }
            return false;
        }
        ++m_document.m_connectedCount;
        m_observer.StateChanged();
    }
    return true;
}

void NodeConnections::Close(int node) {
    m_isOpen[node] = false;
    m_nodeSocket[node].reset();
}

bool NodeConnections::Connect(int node, const std::string& address, const std::atomic<bool>& run) {
    if (address.empty()) {
        return false;  // OpenStreamSocket would listen.
    }
    std::uint16_t port = kNodePort;
    if (Descriptor socket = OpenStreamSocket(address, port, run)) {
        m_nodeSocket[node] = NodeSocket{std::move(socket), address};
        m_isOpen[node] = true;
    }
    return IsOpen(node);
}

}  // namespace host
