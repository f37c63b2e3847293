#pragma once

#include <omniORB4/CORBA.h>

#include <chrono>
#include <string>

namespace rt {

// Owns the process's ORB. References must be released before it is destroyed.
class Orb {
public:
    // `endpoint` is "host:port", where either may be empty. Nothing listens there before Listen().
    explicit Orb(const std::string& endpoint);
    Orb(const Orb&) = delete;
    Orb& operator=(const Orb&) = delete;
    ~Orb();

    // Begins to serve requests, and gives the adapter for servants. Throws std::runtime_error.
    PortableServer::POA_var Listen();

    CORBA::ORB_ptr Get() const { return m_orb.in(); }

private:
    std::string m_endpoint;
    CORBA::ORB_var m_orb;
};

// A reference of interface T whose calls fail after `timeout`. The object itself is not asked.
template <class T>
typename T::_var_type NarrowWithTimeout(CORBA::Object_ptr object, std::chrono::milliseconds timeout) {
    typename T::_var_type narrowed = T::_unchecked_narrow(object);
    if (!CORBA::is_nil(narrowed)) {
        omniORB::setClientCallTimeout(narrowed, static_cast<CORBA::ULong>(timeout.count()));
    }
    return narrowed;
}

}  // namespace rt
