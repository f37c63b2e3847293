#include "host/nodes/comm_thread.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

#include "host/nodes/commands.h"

namespace host {
namespace {

constexpr int kEmptyPassesBeforeKeepAlive = 30;
constexpr auto kTrackingPause = std::chrono::milliseconds(1);
constexpr auto kIdlePause = std::chrono::milliseconds(20);

bool RunSetupDialogue(NodeCommands& nodes) {
    constexpr std::array kSteps{
        &NodeCommands::NodeSetImagePartCount,
        &NodeCommands::NodeSetLargeImagePartCount,
        &NodeCommands::NodeGetLargeImage,
        &NodeCommands::NodeCmdS,
        &NodeCommands::NodeCmdK,
        &NodeCommands::NodeCmdJ,
        &NodeCommands::NodeGetPose,
        &NodeCommands::NodeGetCalibration,
        &NodeCommands::NodeCmdH,
    };
    return std::ranges::all_of(kSteps, [&](auto step) { return (nodes.*step)() == 0; });
}

bool RunSetupPass(NodeCommands& nodes) {
    return nodes.NodeGetImage() == 0 && nodes.NodeCmdT() == 0;
}

bool RunTrackingPass(NodeCommands& nodes, bool withImages, int& emptyPasses) {
    if ((withImages && nodes.NodeGetImage() != 0) || nodes.NodeGetFloorPoints() != 0) {
        return false;
    }
    emptyPasses = nodes.SawFloorPoints() ? 0 : emptyPasses + 1;
    if (emptyPasses > kEmptyPassesBeforeKeepAlive) {
        emptyPasses = 0;
        if (nodes.NodeSendKeepAlive() != 0) {
            return false;
        }
    }
    return nodes.NodeGetDetections() == 0;
}

}  // namespace

int CommThreadProc(NodeConnections& connections, const std::atomic<bool>& run, ChostDoc& document,
                   Observer& observer, const std::function<void()>& onFrame) {
    if (document.m_connectedCount <= 0) {
        return -1;
    }
    const auto nodes = std::make_unique<NodeCommands>(connections, run, document, observer);

    // What came before a failure is kept. A pass that the operator cut short is not: the last whole one
    // stays.
    const auto conclude = [&](bool succeeded) {
        if (succeeded || run) {
            nodes->HandOver();
        }
        return succeeded;
    };

    bool healthy = conclude(RunSetupDialogue(*nodes));
    int emptyPasses = 0;
    while (healthy && run) {
        switch (document.m_viewMode) {
            case kSetupMode:
                healthy = conclude(RunSetupPass(*nodes));
                break;
            case kTrackingMode:
                healthy = conclude(RunTrackingPass(*nodes, document.m_showNodeImages, emptyPasses));
                if (healthy) {
                    onFrame();
                    std::this_thread::sleep_for(kTrackingPause);
                }
                break;
            default:
                std::this_thread::sleep_for(kIdlePause);
        }
    }
    return run ? -1 : 0;
}

}  // namespace host
