// rt-connect: connects or parts two service ports.

#include <cstdlib>
#include <iostream>
#include <string_view>

#include "standins/rt_middleware/config.h"
#include "standins/rt_middleware/remote_port.h"
#include "standins/rt_middleware/report.h"

namespace {

struct Request {
    std::optional<std::filesystem::path> configFile;
    bool disconnect = false;
    std::vector<std::string> ports;
};

std::optional<Request> ParseArguments(int argc, char** argv) {
    Request request;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "-f" && i + 1 < argc) {
            request.configFile = argv[++i];
        } else if (argument == "--disconnect") {
            request.disconnect = true;
        } else if (argument.starts_with('-')) {
            return std::nullopt;
        } else {
            request.ports.emplace_back(argument);
        }
    }
    return request.ports.size() == 2 ? std::optional(request) : std::nullopt;
}

// One end is freed even if the other does not answer: a frozen provider is a good reason to disconnect.
void Disconnect(const rt::RemotePort& first, const rt::RemotePort& second) {
    try {
        first.LetGoOf(second);
    } catch (const std::runtime_error&) {
        second.LetGoOf(first);
        throw;
    }
    second.LetGoOf(first);
}

void Run(const Request& request) {
    const rt::Config config = rt::ReadConfig(request.configFile);
    const rt::Orb orb(config.endpoint);
    const rt::NameServer server(orb.Get(), config.nameServer, rt::kToolTimeout);
    const rt::RemotePort first(server, request.ports[0]);
    const rt::RemotePort second(server, request.ports[1]);
    if (request.disconnect) {
        Disconnect(first, second);
    } else {
        first.ConnectWith(second);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Request> request = ParseArguments(argc, argv);
    if (!request) {
        std::cerr
            << "usage: rt-connect [-f FILE] [--disconnect] [HOST/]COMPONENT.PORT [HOST/]COMPONENT.PORT\n";
        return 2;
    }
    return rt::Attempt([&] { Run(*request); }) ? EXIT_SUCCESS : EXIT_FAILURE;
}
