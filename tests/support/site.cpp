#include "tests/support/site.h"

#include <arpa/inet.h>
#include <unistd.h>

#include <algorithm>

namespace support {

Site::Site(int walkerCount, std::uint32_t seed) : m_room(seed, walkerCount) {
    for (int node = 0; node < host::kNodeCount; ++node) {
        SwitchOn(node);
    }
}

// The port is fixed, so tests that run side by side differ in their addresses.
std::string Site::Address(int node) {
    const int number = 0x10000 + getpid() % 0x100000 * 8 + node + 1;
    return inet_ntoa({htonl(0x7f000000 + number)});
}

host::Settings Site::Settings(int activeCount, int viewMode) {
    host::Settings settings{.viewMode = viewMode};
    for (int node = 0; node < host::kNodeCount; ++node) {
        settings.nodeIp[node] = Address(node);
        settings.nodeActive[node] = node < activeCount ? 1 : 0;
    }
    return settings;
}

void Site::SwitchOn(int node) {
    m_nodes[node] = std::make_unique<sim::Node>(Address(node), sim::Sensor(m_room, node), m_start);
    m_nodes[node]->SetScript([this, node](const std::string& command) { return OnCommand(node, command); });
}

void Site::Script(int node, const std::string& command, std::vector<std::string> replies) {
    const std::lock_guard lock(m_mutex);
    m_scripts[node][command] = std::move(replies);
}

std::vector<std::string> Site::Commands(int node) const {
    const std::lock_guard lock(m_mutex);
    return m_commands[node];
}

int Site::Count(int node, const std::string& command) const {
    const std::lock_guard lock(m_mutex);
    return static_cast<int>(std::ranges::count(m_commands[node], command));
}

std::vector<sim::Vector> Site::WalkersNow() const {
    return m_room.Walkers(std::chrono::duration<double>(sim::Clock::now() - m_start).count());
}

std::optional<std::string> Site::OnCommand(int node, const std::string& command) {
    const std::lock_guard lock(m_mutex);
    m_commands[node].push_back(command);
    std::vector<std::string>& replies = m_scripts[node][command];
    if (replies.empty()) {
        return std::nullopt;
    }
    std::string reply = replies.front();
    if (replies.size() > 1) {
        replies.erase(replies.begin());
    }
    return reply;
}

}  // namespace support
