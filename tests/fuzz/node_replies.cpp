#include "host/nodes/commands.h"
#include "tests/fuzz/subject.h"
#include "tests/support/site.h"

namespace {

using host::NodeCommands;

// A reply that is too short would be awaited for ever, so each is filled up to the longest there is.
constexpr std::size_t kLongestReply = 2080;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Subject subject;
    const host::Settings settings = support::Site::Settings(2, host::kTrackingMode);
    subject.document.Lock()->nodes.measurements.m_nodeActive = settings.nodeActive;

    // The host talks to one node at a time, so the nodes can share the input.
    static support::Site site(0);
    FuzzedDataProvider input(data, size);
    for (const int node : {0, 1}) {
        site[node].SetScript([&](const std::string& command) {
            std::string reply = input.ConsumeRandomLengthString(kLongestReply);
            if (input.ConsumeBool()) {  // A sound count, so that what follows it gets read.
                const int limit = command == "f" ? 999 : command == "s" ? 520 : 99;
                reply.insert(0, std::to_string(input.ConsumeIntegralInRange(limit / 10 + 1, limit)) +
                                    (command == "s" ? std::string(1, '\0') : ""));
            }
            reply.resize(kLongestReply, command == "s" ? '\0' : input.ConsumeIntegral<char>());
            return reply;
        });
    }

    const std::atomic<bool> run = true;
    host::NodeConnections connections(subject.document, subject.witness);
    NodeCommands nodes(connections, run, subject.document, subject.witness);
    for (const auto command :
         {&NodeCommands::NodeGetFloorPoints, &NodeCommands::NodeGetDetections, &NodeCommands::NodeGetPose,
          &NodeCommands::NodeCmdT, &NodeCommands::NodeCmdS, &NodeCommands::NodeCmdJ,
          &NodeCommands::NodeGetCalibration, &NodeCommands::NodeCmdK}) {
        if (!connections.Open(settings.nodeIp, run)) {
            std::abort();
        }
        std::invoke(command, nodes);
    }
    nodes.HandOver();
    subject.TrackAndCheck();
    subject.TrackAndCheck();

    for (const int node : {0, 1}) {
        site[node].SetScript({});
    }
    return 0;
}
