#include "host/nodes/socket.h"

#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <optional>

namespace host {
namespace {

constexpr auto kConnectTimeout = std::chrono::seconds(5);
constexpr int kWaitSliceMs = 20;  // How soon a waiting thread notices that it should stop.
constexpr int kListenBacklog = 10;

bool Report(const char* what) {
    std::perror(what);
    return false;
}

bool WaitFor(const Descriptor& socket, short event, int timeoutMs) {
    pollfd watched{socket.Get(), event, 0};
    const int ready = ::poll(&watched, 1, timeoutMs);
    return ready < 0 && errno != EINTR ? Report("select") : ready > 0;
}

std::optional<in_addr> Resolve(const std::string& hostName) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    addrinfo* found = nullptr;
    if (::getaddrinfo(hostName.c_str(), nullptr, &hints, &found) != 0) {
        return std::nullopt;
    }
    const in_addr address = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr;
    ::freeaddrinfo(found);
    return address;
}

/// The error number with which a connect in progress ends; 0 for success.
int AwaitConnection(const Descriptor& socket, const std::atomic<bool>& run) {
    const auto deadline = std::chrono::steady_clock::now() + kConnectTimeout;
    while (!WaitFor(socket, POLLOUT, kWaitSliceMs)) {
        if (!run) {
            return ECANCELED;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return ETIMEDOUT;
        }
    }
    int error = 0;
    socklen_t size = sizeof error;
    return ::getsockopt(socket.Get(), SOL_SOCKET, SO_ERROR, &error, &size) == 0 ? error : errno;
}

bool Connect(const Descriptor& socket, const std::string& hostName, sockaddr_in& address,
             const std::atomic<bool>& run) {
    const std::optional<in_addr> resolved = Resolve(hostName);
    if (!resolved) {
        std::fprintf(stderr, "%s: unknown host\n", hostName.c_str());
        return false;
    }
    address.sin_addr = *resolved;
    if (::connect(socket.Get(), reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        return true;
    }
    if (errno == EINPROGRESS) {
        errno = AwaitConnection(socket, run);
    }
    return errno == 0 || Report("connecting stream socket");
}

bool Listen(const Descriptor& socket, sockaddr_in& address) {
    socklen_t size = sizeof address;
    if (::bind(socket.Get(), reinterpret_cast<sockaddr*>(&address), size) != 0) {
        return Report("binding stream socket");
    }
    if (::getsockname(socket.Get(), reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        return Report("getting socket name");
    }
    return ::listen(socket.Get(), kListenBacklog) == 0 || Report("listen");
}

}  // namespace

Descriptor OpenStreamSocket(const std::string& hostName, std::uint16_t& port, const std::atomic<bool>& run) {
    Descriptor socket(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    if (!(hostName.empty() ? Listen(socket, address) : Connect(socket, hostName, address, run))) {
        return {};
    }
    port = ntohs(address.sin_port);
    return socket;
}

int RecvReplyN(const NodeSocket& node, void* buffer, int size) {
    if (!WaitFor(node.socket, POLLIN, kWaitSliceMs)) {
        return kNothingYet;
    }
    const auto received = static_cast<int>(::recv(node.socket.Get(), buffer, size, 0));
    if (received < 0 && errno == EAGAIN) {
        return kNothingYet;
    }
    if (received == kSocketError) {
        Report("reading stream message");
    } else if (received == kConnectionClosed) {
        std::puts("ending connection");
    }
    return received;
}

int RecvReply(const NodeSocket& node, ReplyBuffer& buffer) {
    const int received = RecvReplyN(node, buffer.data(), static_cast<int>(buffer.size()) - 1);
    if (received > 0) {
        buffer[received] = '\0';
    }
    return received;
}

int SendText(std::string_view text, const NodeSocket& node) {
    if (text == "exit") {
        return kSocketError;
    }
    const auto sent = static_cast<int>(::send(node.socket.Get(), text.data(), text.size(), MSG_NOSIGNAL));
    if (sent == kSocketError) {
        Report("reading stream message");
    }
    return sent;
}

void DropSurplus(const NodeSocket& node) {
    // Counted first, because reading until the socket is empty might never end.
    int surplus = 0;
    if (::ioctl(node.socket.Get(), FIONREAD, &surplus) == 0 && surplus > 0) {
        std::string discarded(surplus, '\0');
        ::recv(node.socket.Get(), discarded.data(), discarded.size(), 0);
    }
}

bool IsClosedByPeer(const NodeSocket& node) {
    return WaitFor(node.socket, POLLRDHUP, 0);
}

}  // namespace host
