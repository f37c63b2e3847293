#include "standins/rt_middleware/naming.h"

#include <unistd.h>

#include <array>
#include <climits>
#include <condition_variable>
#include <mutex>
#include <stdexcept>

#include "standins/rt_middleware/report.h"

namespace rt {
namespace {

// A slow name server gets many short calls rather than one long one, which would hold up the program's exit.
constexpr int kBindAttempts = 40;

// Likewise a name's holder, which has a second in all.
constexpr int kProbeAttempts = 20;
constexpr std::chrono::milliseconds kProbeTimeout{50};

CosNaming::Name PathOf(const ComponentName& name) {
    CosNaming::Name path;
    path.length(2);
    path[0].id = name.host.c_str();
    path[0].kind = "host_cxt";
    path[1].id = name.instance.c_str();
    path[1].kind = "rtc";
    return path;
}

bool Answers(CORBA::Object_ptr holder, const std::stop_token& stop) {
    if (CORBA::is_nil(holder)) {
        return false;
    }
    omniORB::setClientCallTimeout(holder, static_cast<CORBA::ULong>(kProbeTimeout.count()));
    for (int attempt = 0; attempt < kProbeAttempts && !stop.stop_requested(); ++attempt) {
        try {
            return !holder->_non_existent();
        } catch (const CORBA::TIMEOUT&) {
            // It may be only slow.
        } catch (const CORBA::SystemException&) {
            break;
        }
    }
    return false;
}

// Whether the name is the object's afterwards.
bool Claim(const NameServer& server, const ComponentName& name, CORBA::Object_ptr object,
           const std::stop_token& stop) {
    if (server.Bind(name, object)) {
        return true;
    }
    const CORBA::Object_var holder = server.Resolve(name);
    if (object->_is_equivalent(holder)) {
        return true;  // An earlier attempt has arrived after all.
    }
    if (Answers(holder, stop)) {
        Report("another program holds the name " + name.instance + ", so this one cannot be connected");
        return false;
    }
    if (stop.stop_requested()) {
        return false;
    }
    server.Rebind(name, object);
    return true;
}

bool BindPatiently(const NameServer& server, const ComponentName& name, CORBA::Object_ptr object,
                   const std::stop_token& stop) {
    for (int attempt = 1; !stop.stop_requested(); ++attempt) {
        try {
            return Claim(server, name, object, stop);
        } catch (const CORBA::Exception& error) {
            if (CORBA::TIMEOUT::_downcast(&error) == nullptr || attempt == kBindAttempts) {
                Report("no name server at " + server.Address() + " (" + error._name() + "), so " +
                       name.instance + " cannot be connected");
                break;
            }
        }
    }
    return false;
}

void WaitForStop(const std::stop_token& stop) {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    std::condition_variable_any().wait(lock, stop, [] { return false; });
}

}  // namespace

std::string LocalHostName() {
    std::array<char, HOST_NAME_MAX + 1> name{};
    return gethostname(name.data(), name.size()) == 0 ? name.data() : "localhost";
}

NameServer::NameServer(CORBA::ORB_ptr orb, const std::string& address, std::chrono::milliseconds callTimeout)
    : m_address(address) {
    try {
        const CORBA::Object_var root =
            orb->string_to_object(("corbaloc::" + address + "/NameService").c_str());
        m_root = NarrowWithTimeout<CosNaming::NamingContext>(root, callTimeout);
    } catch (const CORBA::SystemException&) {
        throw std::runtime_error("\"" + address + "\" is not host:port (corba.nameservers)");
    }
}

CORBA::Object_var NameServer::Resolve(const ComponentName& name) const {
    try {
        return m_root->resolve(PathOf(name));
    } catch (const CORBA::UserException&) {
        return CORBA::Object::_nil();
    }
}

bool NameServer::Bind(const ComponentName& name, CORBA::Object_ptr object) const {
    CosNaming::Name context = PathOf(name);
    context.length(1);
    try {
        CORBA::release(m_root->bind_new_context(context));
    } catch (const CosNaming::NamingContext::AlreadyBound&) {
        // All components of a machine share the context.
    }
    try {
        m_root->bind(PathOf(name), object);
        return true;
    } catch (const CosNaming::NamingContext::AlreadyBound&) {
        return false;
    }
}

void NameServer::Rebind(const ComponentName& name, CORBA::Object_ptr object) const {
    m_root->rebind(PathOf(name), object);
}

void NameServer::Unbind(const ComponentName& name, CORBA::Object_ptr object) const {
    if (object->_is_equivalent(Resolve(name))) {
        m_root->unbind(PathOf(name));
    }
}

std::jthread HoldName(const NameServer& server, const ComponentName& name, const CORBA::Object_var& object) {
    return std::jthread([server, name, object](const std::stop_token& stop) {
        if (!BindPatiently(server, name, object, stop)) {
            return;
        }
        WaitForStop(stop);
        try {
            server.Unbind(name, object);
        } catch (const CORBA::Exception&) {
            // The name server is gone or frozen. A name left behind is replaced at the next start.
        }
    });
}

}  // namespace rt
