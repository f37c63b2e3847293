#pragma once

#include <string>

#include "rt_control.hh"
#include "standins/rt_middleware/naming.h"

namespace rt {

// The time that a tool allows each of its calls.
constexpr std::chrono::seconds kToolTimeout{5};

// A port of a component in some manager, looked up anew for each call. Every failure is a std::runtime_error
// that tells the user what is missing.
class RemotePort {
public:
    // `name` is "[HOST/]COMPONENT.PORT"; without HOST, the component is one of this machine.
    RemotePort(const NameServer& server, const std::string& name);

    RtControl::PortInterfaces Interfaces() const;

    // Gives the consumers of each port the providers of the other.
    void ConnectWith(const RemotePort& peer) const;

    // Makes this port let go of the peer's providers, if it holds any. The peer is not contacted.
    void LetGoOf(const RemotePort& peer) const;

private:
    std::string FullName() const;
    RtControl::ComponentControl_var FindComponent() const;

    template <class Operation>
    auto Call(const Operation& operation) const;

    NameServer m_server;
    ComponentName m_component;
    std::string m_port;
};

}  // namespace rt
