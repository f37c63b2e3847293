#include "tests/support/rt_network.h"

#include <netinet/in.h>
#include <sys/socket.h>

#include <fstream>
#include <stdexcept>

#include "tests/support/checked.h"

namespace support {
namespace {

// While the socket is bound, the system gives its port to nobody else; as it does not listen, a server that
// asks for this very port still gets it.
int ReserveLoopbackPort(const host::Descriptor& socket) {
    const int yes = 1;
    Checked(setsockopt(socket.Get(), SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes), "setsockopt");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    Checked(bind(socket.Get(), reinterpret_cast<sockaddr*>(&address), size), "bind");
    Checked(getsockname(socket.Get(), reinterpret_cast<sockaddr*>(&address), &size), "getsockname");
    return ntohs(address.sin_port);
}

}  // namespace

RtNetwork::RtNetwork() : m_portReservation(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    const std::string port = std::to_string(ReserveLoopbackPort(m_portReservation));
    m_address = "127.0.0.1:" + port;
    WriteConfig("rtc.conf", "");
    m_nameServer.emplace(std::vector<std::string>{OMNINAMES, "-start", port, "-datadir", Folder(),
                                                  "-ignoreport", "-ORBendPoint", "giop:tcp:" + m_address});
    if (!Eventually([this] { return m_nameServer->Errors().find("Root context is") != std::string::npos; })) {
        throw std::runtime_error("The name server does not start: " + m_nameServer->Errors());
    }
}

void RtNetwork::WriteConfig(const std::string& file, const std::string& lines) const {
    std::ofstream(Folder() / file) << "corba.nameservers: " << m_address << "\n"
                                   << "manager.modules.load_path: " MODULE_LOAD_PATH "\n"
                                   << lines;
}

std::vector<std::string> RtNetwork::ManagerCommand(const std::string& module, bool activate) const {
    const std::string file = module + ".conf";
    WriteConfig(file, "manager.modules.preload: " + module + ".so\nmanager.components.precreate: " + module +
                          (activate ? "\nmanager.components.preactivation: " + module + "0\n" : "\n"));
    return {RT_MANAGER, "-f", Folder() / file};
}

void RtNetwork::Connect(const std::string& first, const std::string& second) const {
    RunConnectTool({RT_CONNECT, first, second});
}

void RtNetwork::Disconnect(const std::string& first, const std::string& second) const {
    RunConnectTool({RT_CONNECT, "--disconnect", first, second});
}

void RtNetwork::RunConnectTool(const std::vector<std::string>& command) const {
    std::string errors;
    const auto succeeds = [&] {
        ChildProcess tool(command, Folder());
        const bool succeeded = tool.Wait() == 0;
        errors = tool.Errors();
        return succeeded;
    };
    if (!Eventually(succeeds)) {
        throw std::runtime_error(errors);
    }
}

RecordingProvider::RecordingProvider(const RtNetwork& network, bool activate)
    : ChildProcess(network.ManagerCommand("RecordingSink", activate)) {}

std::vector<ObjectInfo> RecordingProvider::Calls() const {
    const std::string output = Output();
    std::istringstream wholeLines(output.substr(0, output.rfind('\n') + 1));
    std::vector<ObjectInfo> calls;
    for (ObjectInfo call; wholeLines >> call;) {
        calls.push_back(call);
    }
    return calls;
}

}  // namespace support
