#include "standins/rt_middleware/remote_port.h"

#include <stdexcept>

namespace rt {
namespace {

// As in "provides zup3::track".
std::string Summary(const RtControl::PortInterfaces& interfaces) {
    std::string text;
    for (CORBA::ULong i = 0; i < interfaces.length(); ++i) {
        text += i > 0 ? " and " : "";
        text += CORBA::is_nil(interfaces[i].provider) ? "requires " : "provides ";
        text += interfaces[i].typeName.in();
    }
    return text.empty() ? "has no interface" : text;
}

}  // namespace

RemotePort::RemotePort(const NameServer& server, const std::string& name) : m_server(server) {
    const auto slash = name.find('/');
    const auto start = slash == std::string::npos ? 0 : slash + 1;
    const auto point = name.find('.', start);
    if (point == std::string::npos) {
        throw std::runtime_error("\"" + name + "\" is not COMPONENT.PORT");
    }
    m_component = {start == 0 ? LocalHostName() : name.substr(0, slash), name.substr(start, point - start)};
    m_port = name.substr(point + 1);
}

template <class Operation>
auto RemotePort::Call(const Operation& operation) const {
    try {
        return operation(FindComponent());
    } catch (const RtControl::NoSuchPort&) {
        throw std::runtime_error("component " + m_component.instance + " has no port " + m_port);
    } catch (const CORBA::SystemException& error) {
        throw std::runtime_error("component " + m_component.instance + " does not answer (" + error._name() +
                                 ")");
    }
}

RtControl::PortInterfaces RemotePort::Interfaces() const {
    const RtControl::PortInterfaces_var interfaces =
        Call([this](const auto& component) { return component->Describe(m_port.c_str()); });
    return interfaces.in();
}

void RemotePort::ConnectWith(const RemotePort& peer) const {
    const auto offer = [](const RemotePort& to, const RemotePort& from,
                          const RtControl::PortInterfaces& offered) {
        return to.Call([&](const auto& component) {
            return component->Connect(to.m_port.c_str(), from.FullName().c_str(), offered);
        });
    };
    const RtControl::PortInterfaces ours = Interfaces();
    const RtControl::PortInterfaces theirs = peer.Interfaces();
    const bool weConsume = offer(*this, peer, theirs);
    const bool theyConsume = offer(peer, *this, ours);
    if (!weConsume && !theyConsume) {
        throw std::runtime_error("the interface types do not match: " + FullName() + " " + Summary(ours) +
                                 ", " + peer.FullName() + " " + Summary(theirs));
    }
}

void RemotePort::LetGoOf(const RemotePort& peer) const {
    Call([&](const auto& component) { component->Disconnect(m_port.c_str(), peer.FullName().c_str()); });
}

std::string RemotePort::FullName() const {
    return m_component.host + "/" + m_component.instance + "." + m_port;
}

RtControl::ComponentControl_var RemotePort::FindComponent() const {
    CORBA::Object_var object;
    try {
        object = m_server.Resolve(m_component);
    } catch (const CORBA::SystemException& error) {
        throw std::runtime_error("no name server at " + m_server.Address() + " (" + error._name() + ")");
    }
    if (CORBA::is_nil(object)) {
        throw std::runtime_error("no component " + m_component.instance + " of host " + m_component.host +
                                 " in the name server at " + m_server.Address());
    }
    return NarrowWithTimeout<RtControl::ComponentControl>(object, kToolTimeout);
}

}  // namespace rt
