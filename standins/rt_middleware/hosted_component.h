#pragma once

#include <rtm/CorbaPort.h>
#include <rtm/Manager.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "rt_control.hh"

namespace rt {

using OwnedComponent = std::unique_ptr<RTC::RTObject_impl, RTC::Manager::DeleteProc>;

// An initialised component as the network sees it: its ports, their providers and their connections.
// The ORB borrows it and the component's servants, so it must outlive the ORB's shutdown.
class HostedComponent : public POA_RtControl::ComponentControl {
public:
    HostedComponent(std::string name, OwnedComponent component, const PortableServer::POA_var& adapter);

    const std::string& Name() const { return m_name; }

    // From now on the providers answer. Throws std::runtime_error if the component refuses.
    void Activate();

    RtControl::PortInterfaces* Describe(const char* port) override;
    CORBA::Boolean Connect(const char* port, const char* peer,
                           const RtControl::PortInterfaces& offered) override;
    void Disconnect(const char* port, const char* peer) override;

private:
    struct Provider {
        std::string typeName;
        PortableServer::Servant servant;
        CORBA::Object_var reference;
    };
    struct Consumer {
        std::string typeName;
        RTC::CorbaConsumerBase* consumer;
        std::string peer;  // The port whose provider it holds; empty while unconnected.
    };
    struct Port {
        std::vector<Provider> providers;
        std::vector<Consumer> consumers;
    };

    Port& FindPort(const char* name);

    std::string m_name;
    OwnedComponent m_component;
    PortableServer::POA_var m_adapter;
    std::map<std::string, Port> m_ports;
    std::mutex m_connectionMutex;
    bool m_active = false;
};

}  // namespace rt
