#pragma once

#include <stdexcept>

#include "standins/rt_middleware/remote_port.h"
#include "tests/support/rt_network.h"

namespace support {

// An ORB in this process, for looking into a network as a tool does. Its users link rt_common.
class RtClient {
public:
    explicit RtClient(const RtNetwork& network)
        : m_orb("127.0.0.1:"), m_nameServer(m_orb.Get(), network.NameServerAddress(), kPatience) {}

    CORBA::Object_var Resolve(const std::string& instance) const {
        return m_nameServer.Resolve({rt::LocalHostName(), instance});
    }

    void AwaitName(const std::string& instance) const {
        if (!Eventually([&] { return !CORBA::is_nil(Resolve(instance)); })) {
            throw std::runtime_error(instance + " is never bound");
        }
    }

    rt::RemotePort Port(const std::string& name) const {
        AwaitName(name.substr(0, name.find('.')));
        return {m_nameServer, name};
    }

    CORBA::ORB_ptr Orb() const { return m_orb.Get(); }

private:
    rt::Orb m_orb;
    rt::NameServer m_nameServer;
};

}  // namespace support
