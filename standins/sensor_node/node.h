#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "host/common/descriptor.h"
#include "standins/sensor_node/sensor.h"

namespace sim {

using Clock = std::chrono::steady_clock;

enum class Behaviour {
    Sound,
    SplitReplies,  ///< Sends each reply but that to "s" in several segments.
    PadReplies,    ///< Sends surplus bytes behind each reply.
    Silent,        ///< Takes commands and answers none.
    Drop,          ///< Closes the connection at the next command.
    Babble,        ///< Answers with random bytes.
};

/// A sensor node that serves one host at a time on port 49152, from a thread of its own.
class Node {
public:
    /// Sees each command on the node's thread, and may give a reply in place of the node's own.
    using Script = std::function<std::optional<std::string>(const std::string& command)>;

    /// Nodes that share `start` scan in step. Throws when the address cannot be listened on.
    Node(const std::string& address, Sensor sensor, Clock::time_point start);

    void SetBehaviour(Behaviour behaviour) { m_behaviour = behaviour; }
    void SetScript(Script script);

    int ConnectionsAccepted() const { return m_connectionsAccepted; }

private:
    void Run(const std::stop_token& stop);
    bool Serve(const host::Descriptor& connection);
    bool Send(const host::Descriptor& connection, const std::string& command, std::string reply);
    std::string Answer(const std::string& command);
    std::string OwnAnswer(char letter, int number);
    std::int64_t CurrentScanNumber() const;
    void AwaitFreshScan();

    const Sensor m_sensor;
    const Clock::time_point m_start;
    const host::Descriptor m_listener;
    const std::string m_roomImage;
    const std::string m_map;

    int m_imageParts = 1;
    int m_roomImageParts = 1;
    int m_mapParts = 1;
    std::string m_peopleImage;
    std::int64_t m_scanNumber = -1;
    Scan m_scan;

    std::atomic<Behaviour> m_behaviour = Behaviour::Sound;
    std::atomic<int> m_connectionsAccepted = 0;
    std::mutex m_scriptMutex;
    Script m_script;
    std::jthread m_thread;
};

}  // namespace sim
