#pragma once

#include <atomic>
#include <optional>
#include <string>

#include "host/document/document.h"
#include "host/document/observer.h"
#include "host/nodes/socket.h"

namespace host {

/// The connections to the nodes, which stay open from one connect command to the next.
/// Only the communication thread uses them; any thread may ask IsOpen.
class NodeConnections {
public:
    NodeConnections(ChostDoc& document, Observer& observer) : m_document(document), m_observer(observer) {}

    /// Gives every active node a connection to its address, and adds each to `m_connectedCount`.
    /// Returns false after reporting a node that cannot be reached, or once `run` is cleared.
    bool Open(const PerNode<std::string>& addresses, const std::atomic<bool>& run);

    void Close(int node);

    bool IsOpen(int node) const { return m_isOpen[node]; }
    const NodeSocket& operator[](int node) const { return m_nodeSocket[node].value(); }

private:
    bool Connect(int node, const std::string& address, const std::atomic<bool>& run);

    ChostDoc& m_document;
    Observer& m_observer;
    PerNode<std::optional<NodeSocket>> m_nodeSocket;
    PerNode<std::atomic<bool>> m_isOpen{};
};

}  // namespace host
