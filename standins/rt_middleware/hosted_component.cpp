#include "standins/rt_middleware/hosted_component.h"

#include <stdexcept>
#include <utility>

namespace rt {

HostedComponent::HostedComponent(std::string name, OwnedComponent component,
                                 const PortableServer::POA_var& adapter)
    : m_name(std::move(name)), m_component(std::move(component)), m_adapter(adapter) {
    for (const RTC::CorbaPort* declared : m_component->Ports()) {
        Port& port = m_ports[declared->Name()];
        for (const auto& [typeName, servant] : declared->Providers()) {
            // A reference with no servant behind it yet: it can be connected, but its calls fail.
            port.providers.push_back(
                {typeName, servant, m_adapter->create_reference(servant->_mostDerivedRepoId())});
        }
        for (const auto& [typeName, consumer] : declared->Consumers()) {
            port.consumers.push_back({typeName, consumer, {}});
        }
    }
}

void HostedComponent::Activate() {
    if (m_active) {
        return;
    }
    if (m_component->onActivated(0) != RTC::RTC_OK) {
        throw std::runtime_error("component " + m_name + " refuses to be activated");
    }
    for (const auto& [name, port] : m_ports) {
        for (const Provider& provider : port.providers) {
            const PortableServer::ObjectId_var id = m_adapter->reference_to_id(provider.reference);
            m_adapter->activate_object_with_id(id, provider.servant);
        }
    }
    m_active = true;
}

RtControl::PortInterfaces* HostedComponent::Describe(const char* port) {
    const Port& found = FindPort(port);
    RtControl::PortInterfaces_var interfaces = new RtControl::PortInterfaces;
    interfaces->length(found.providers.size() + found.consumers.size());
    CORBA::ULong next = 0;
    for (const Provider& provider : found.providers) {
        interfaces[next].typeName = provider.typeName.c_str();
        interfaces[next++].provider = provider.reference;
    }
    for (const Consumer& consumer : found.consumers) {
        interfaces[next++].typeName = consumer.typeName.c_str();
    }
    return interfaces._retn();
}

CORBA::Boolean HostedComponent::Connect(const char* port, const char* peer,
                                        const RtControl::PortInterfaces& offered) {
    const std::lock_guard lock(m_connectionMutex);
    bool connected = false;
    for (Consumer& consumer : FindPort(port).consumers) {
        for (CORBA::ULong i = 0; i < offered.length(); ++i) {
            if (consumer.typeName == offered[i].typeName.in() && !CORBA::is_nil(offered[i].provider) &&
                consumer.consumer->setObject(offered[i].provider)) {
                consumer.peer = peer;
                connected = true;
                break;
            }
        }
    }
    return connected;
}

void HostedComponent::Disconnect(const char* port, const char* peer) {
    const std::lock_guard lock(m_connectionMutex);
    for (Consumer& consumer : FindPort(port).consumers) {
        if (consumer.peer == peer) {
            consumer.consumer->releaseObject();
            consumer.peer.clear();
        }
    }
}

HostedComponent::Port& HostedComponent::FindPort(const char* name) {
    const auto found = m_ports.find(name);
    if (found == m_ports.end()) {
        throw RtControl::NoSuchPort();
    }
    return found->second;
}

}  // namespace rt
