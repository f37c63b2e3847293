#pragma once

#include <atomic>
#include <functional>
#include <string>

#include "host/document/document.h"
#include "host/document/observer.h"
#include "host/nodes/connections.h"
#include "host/nodes/exchange.h"

namespace host {

/// The commands of the node protocol. Each talks to every active node in turn and returns 0, or -1 when
/// the run flag is cleared or a node fails; a failure has then been reported and that node's connection
/// closed. The replies collect in a copy of the document's node data until HandOver.
class NodeCommands {
public:
    NodeCommands(NodeConnections& connections, const std::atomic<bool>& run, ChostDoc& document,
                 Observer& observer);

    int NodeSetImagePartCount();
    int NodeSetLargeImagePartCount();
    int NodeGetImage();
    int NodeGetLargeImage();
    int NodeCmdS();  ///< Asks for the number of map points.
    int NodeCmdK();  ///< Sets the number of parts in which they come.
    int NodeCmdJ();  ///< Fetches and merges them.
    int NodeGetPose();
    int NodeGetCalibration();
    int NodeCmdT();  ///< Fetches and merges the persons that the nodes find by themselves.
    int NodeGetDetections();
    int NodeGetFloorPoints();
    int NodeSendKeepAlive();
    int NodeCmdH();

    bool SawFloorPoints() const;

    /// Puts all that was received into the document at once.
    void HandOver();

private:
    enum class Order { Ascending, Descending };

    bool IsActive(int node) const;
    int ForActiveNodes(const std::function<void(int node)>& talk, Order order = Order::Ascending);
    template <class T>
    void ClearInactive(PerNode<T>& values) const;

    Exchange Ask(int node, const std::string& command, int errorNumber) const;
    void Handshake(int node, const std::string& command, int errorNumber) const;
    void ReadParts(int node, char command, int errorNumber, int partCount, int partSize, void* buffer) const;

    NodeConnections& m_connections;
    const std::atomic<bool>& m_run;
    ChostDoc& m_document;
    Observer& m_observer;

    NodeData m_data;
    Measurements& m_measurements = m_data.measurements;
    Survey& m_survey = m_data.survey;
    Transfer& m_transfer = m_data.transfer;
    bool m_sceneChanged = false;
};

}  // namespace host
