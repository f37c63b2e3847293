#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "host/document/settings.h"
#include "standins/sensor_node/node.h"

namespace support {

// A room with four simulated nodes, on loopback addresses that no other process uses.
class Site {
public:
    explicit Site(int walkerCount, std::uint32_t seed = 1);

    static std::string Address(int node);

    // These nodes' addresses, with the first few active.
    static host::Settings Settings(int activeCount, int viewMode);

    sim::Node& operator[](int node) { return *m_nodes[node]; }
    void SwitchOff(int node) { m_nodes[node].reset(); }
    void SwitchOn(int node);

    // From now on the node answers the command so: with each reply in turn, and then always with the last.
    void Script(int node, const std::string& command, std::vector<std::string> replies);

    // All that the node has received.
    std::vector<std::string> Commands(int node) const;
    int Count(int node, const std::string& command) const;

    const sim::Room& Room() const { return m_room; }
    std::vector<sim::Vector> WalkersNow() const;

private:
    std::optional<std::string> OnCommand(int node, const std::string& command);

    sim::Room m_room;
    sim::Clock::time_point m_start = sim::Clock::now();
    mutable std::mutex m_mutex;
    host::PerNode<std::vector<std::string>> m_commands;
    host::PerNode<std::map<std::string, std::vector<std::string>>> m_scripts;
    host::PerNode<std::unique_ptr<sim::Node>> m_nodes;
};

}  // namespace support
