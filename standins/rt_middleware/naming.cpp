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

CosNaming::Name PathOf(const ComponentName& name) {
    CosNaming::Name path;
    path.length(2);
    path[0].id = name.host.c_str();
    path[0].kind = "host_cxt";
    path[1].id = name.instance.c_str();
    path[1].kind = "rtc";
    return path;
}

bool BindPatiently(const NameServer& server, const ComponentName& name, CORBA::Object_ptr object,
                   const std::stop_token& stop) {
    for (int attempt = 1; !stop.stop_requested(); ++attempt) {
        try {
            server.Bind(name, object);
            return true;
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

void NameServer::Bind(const ComponentName& name, CORBA::Object_ptr object) const {
    CosNaming::Name context = PathOf(name);
    context.length(1);
    try {
        CORBA::release(m_root->bind_new_context(context));
    } catch (const CosNaming::NamingContext::AlreadyBound&) {
        // All components of a machine share the context.
    }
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
