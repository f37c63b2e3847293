#pragma once

#include <omniORB4/CORBA.h>

#include <rtm/CorbaConsumer.h>

#include <string>
#include <vector>

namespace RTC {

// A service port: the interfaces that a component provides and requires under one name. It borrows its
// servants and consumers. Two ports' interfaces are paired by their type names alone.
class CorbaPort {
public:
    explicit CorbaPort(const char* name) : m_name(name) {}

    bool registerProvider(const char* /*instanceName*/, const char* typeName,
                          PortableServer::ServantBase& servant) {
        m_providers.push_back({typeName, &servant});
        return true;
    }

    bool registerConsumer(const char* /*instanceName*/, const char* typeName, CorbaConsumerBase& consumer) {
        m_consumers.push_back({typeName, &consumer});
        return true;
    }

    // For the layer's own use.
    template <class T>
    struct Registered {
        std::string typeName;
        T* object;
    };
    const std::string& Name() const { return m_name; }
    const auto& Providers() const { return m_providers; }
    const auto& Consumers() const { return m_consumers; }

private:
    std::string m_name;
    std::vector<Registered<PortableServer::ServantBase>> m_providers;
    std::vector<Registered<CorbaConsumerBase>> m_consumers;
};

}  // namespace RTC
