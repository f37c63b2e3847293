#pragma once

#include <chrono>
#include <omniORB4/Naming.hh>
#include <string>
#include <thread>

#include "standins/rt_middleware/orb.h"

namespace rt {

std::string LocalHostName();

// A component's place in the naming service: <host>.host_cxt/<instance>.rtc.
struct ComponentName {
    std::string host;
    std::string instance;
};

// A client of the naming service at "host:port". Its calls throw the ORB's system exceptions.
class NameServer {
public:
    // Contacts nobody. Throws std::runtime_error if the address is malformed.
    NameServer(CORBA::ORB_ptr orb, const std::string& address, std::chrono::milliseconds callTimeout);

    // Nil if the name is not bound.
    CORBA::Object_var Resolve(const ComponentName& name) const;

    // False if the name is bound already.
    bool Bind(const ComponentName& name, CORBA::Object_ptr object) const;

    // Replaces an earlier binding, such as a killed process leaves behind.
    void Rebind(const ComponentName& name, CORBA::Object_ptr object) const;

    // Leaves the name alone if another object has taken it over.
    void Unbind(const ComponentName& name, CORBA::Object_ptr object) const;

    const std::string& Address() const { return m_address; }

private:
    std::string m_address;
    CosNaming::NamingContext_var m_root;
};

// Binds the name, unless its holder still answers, and unbinds it when the returned thread is stopped. On a
// thread of its own, so that a slow or frozen name server or holder does not delay the program's start.
std::jthread HoldName(const NameServer& server, const ComponentName& name, const CORBA::Object_var& object);

}  // namespace rt
