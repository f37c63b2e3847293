#include "standins/rt_middleware/orb.h"

#include <stdexcept>

#include "standins/rt_middleware/report.h"

namespace rt {

Orb::Orb(const std::string& endpoint) : m_endpoint(endpoint) {
    const std::string uri = "giop:tcp:" + endpoint;
    // The ORB's own log would repeat, over several lines, each failure that the layer reports.
    const char* options[][2] = {{"traceLevel", "0"}, {"endPoint", uri.c_str()}, {nullptr, nullptr}};
    int argc = 0;
    m_orb = CORBA::ORB_init(argc, nullptr, "omniORB4", options);
}

Orb::~Orb() {
    Attempt([this] { m_orb->destroy(); });
}

PortableServer::POA_var Orb::Listen() {
    try {
        const CORBA::Object_var object = m_orb->resolve_initial_references("RootPOA");
        PortableServer::POA_var adapter = PortableServer::POA::_narrow(object);
        PortableServer::POAManager_var(adapter->the_POAManager())->activate();
        return adapter;
    } catch (const CORBA::SystemException&) {
        throw std::runtime_error("cannot listen on \"" + m_endpoint + "\" (corba.endpoints)");
    }
}

}  // namespace rt
