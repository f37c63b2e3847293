#include "standins/sensor_node/node.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <charconv>
#include <random>
#include <system_error>

#include "host/common/archive.h"

namespace sim {
namespace {

using host::Descriptor;
using ScanPeriods = std::chrono::duration<std::int64_t, std::ratio<1, kScansPerSecond>>;

constexpr std::uint16_t kPort = 49152;
constexpr int kPeopleImageSide = 128;
constexpr int kRoomImageSide = 256;
constexpr int kStopCheckMs = 20;

void Enable(const Descriptor& socket, int level, int option) {
    const int on = 1;
    ::setsockopt(socket.Get(), level, option, &on, sizeof on);
}

Descriptor Listen(const std::string& addressText) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(kPort);
    if (::inet_pton(AF_INET, addressText.c_str(), &address.sin_addr) != 1) {
        throw std::invalid_argument(addressText + " is not an IPv4 address");
    }
    Descriptor listener(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    Enable(listener, SOL_SOCKET, SO_REUSEADDR);
    Enable(listener, IPPROTO_TCP, TCP_NODELAY);  // Inherited by each connection.
    if (::bind(listener.Get(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener.Get(), 1) != 0) {
        throw std::system_error(errno, std::generic_category(), "cannot listen on " + addressText);
    }
    return listener;
}

template <class Coordinate>
std::string Pack(const std::vector<Vector>& points) {
    host::OutputArchive bytes;
    for (const Vector& point : points) {
        bytes.Narrowed<Coordinate>(std::round(point.real()));
        bytes.Narrowed<Coordinate>(std::round(point.imag()));
    }
    return bytes.Contents();
}

std::string Raw(const auto&... values) {
    host::OutputArchive bytes;
    bytes.Values(values...);
    return bytes.Contents();
}

std::string CountField(std::size_t count, std::size_t width) {
    const std::string digits = std::to_string(count);
    return std::string(width - digits.size(), ' ') + digits;
}

std::string Slice(const std::string& whole, int count, int index) {
    const std::size_t size = whole.size() / count;
    return index < count ? whole.substr(index * size, size) : "";
}

std::string SetPartCount(int& count, int wanted) {
    count = std::max(wanted, 1);
    return wanted > 0 ? "OK" : "NG";
}

std::string Noise() {
    std::minstd_rand random;
    std::string bytes(1000, '\0');
    std::ranges::generate(bytes, [&] { return static_cast<char>(random() >> 8); });
    return bytes;
}

}  // namespace

Node::Node(const std::string& address, Sensor sensor, Clock::time_point start)
    : m_sensor(std::move(sensor)),
      m_start(start),
      m_listener(Listen(address)),
      m_roomImage(m_sensor.RoomImage(kRoomImageSide)),
      m_map(Pack<std::int16_t>(m_sensor.MapPoints())),
      m_thread([this](const std::stop_token& stop) { Run(stop); }) {}

void Node::SetScript(Script script) {
    const std::lock_guard lock(m_scriptMutex);
    m_script = std::move(script);
}

void Node::Run(const std::stop_token& stop) {
    Descriptor connection;
    while (!stop.stop_requested()) {
        std::array<pollfd, 2> watched{{{m_listener.Get(), POLLIN, 0}, {connection.Get(), POLLIN, 0}}};
        ::poll(watched.data(), watched.size(), kStopCheckMs);
        if (watched[0].revents != 0) {
            connection = Descriptor(::accept4(m_listener.Get(), nullptr, nullptr, SOCK_CLOEXEC));
            ++m_connectionsAccepted;
        } else if (watched[1].revents != 0 && !Serve(connection)) {
            connection = {};
        }
    }
}

/// Answers the commands that have arrived, each a letter and its digits. False ends the connection.
bool Node::Serve(const Descriptor& connection) {
    std::array<char, 64> buffer{};
    const ssize_t received = ::recv(connection.Get(), buffer.data(), buffer.size(), 0);
    if (received <= 0) {
        return false;
    }
    for (std::string_view rest(buffer.data(), received); !rest.empty();) {
        const std::string command(rest.substr(0, rest.find_first_not_of("0123456789", 1)));
        rest.remove_prefix(command.size());
        const std::string reply = Answer(command);
        if (!reply.empty() && !Send(connection, command, reply)) {
            return false;
        }
    }
    return true;
}

bool Node::Send(const Descriptor& connection, const std::string& command, std::string reply) {
    const auto send = [&](std::string_view bytes) {
        return ::send(connection.Get(), bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
    };
    switch (m_behaviour) {
        case Behaviour::Sound:
            break;
        case Behaviour::SplitReplies:
            // The first cut falls within "OK" and within a count.
            for (const std::size_t size : {std::size_t{1}, reply.size() / 2}) {
                if (command != "s" && send(reply.substr(0, size))) {
                    reply.erase(0, size);
                    std::this_thread::sleep_for(std::chrono::microseconds(200));
                }
            }
            break;
        case Behaviour::PadReplies:
            reply.append(5, '\0');
            break;
        case Behaviour::Silent:
            return true;
        case Behaviour::Drop:
            return false;
        case Behaviour::Babble:
            reply = Noise();
            break;
    }
    return send(reply);
}

std::string Node::Answer(const std::string& command) {
    {
        const std::lock_guard lock(m_scriptMutex);
        if (std::optional<std::string> reply = m_script ? m_script(command) : std::nullopt) {
            return *reply;
        }
    }
    int number = 0;
    std::from_chars(command.data() + 1, command.data() + command.size(), number);
    return OwnAnswer(command[0], number);
}

std::string Node::OwnAnswer(char letter, int number) {
    switch (letter) {
        case 'd':
            return SetPartCount(m_imageParts, number);
        case 'c':
            return SetPartCount(m_roomImageParts, number);
        case 'k':
            return SetPartCount(m_mapParts, number);
        case 'h':
            return "OK";
        case 'i':
            if (number == 0) {
                m_peopleImage = m_sensor.PeopleImage(kPeopleImageSide, CurrentScanNumber());
            }
            return Slice(m_peopleImage, m_imageParts, number);
        case 'b':
            return Slice(m_roomImage, m_roomImageParts, number);
        case 's':
            return std::to_string(m_map.size() / 4);
        case 'j':
            return Slice(m_map, m_mapParts, number);
        case 'o':
            return Pack<std::int32_t>({m_sensor.Position()}) + Raw(0, 0, 0.0, 0.0, m_sensor.HeadingDegrees());
        case 'q':
            return number == 1 ? Raw(m_sensor.CameraParams()) : Raw(m_sensor.Calibration());
        case 't':
            AwaitFreshScan();
            return CountField(m_scan.persons.size(), 2) + Pack<std::int32_t>(m_scan.persons);
        case 'f':
            AwaitFreshScan();
            return CountField(2 * m_scan.floorPoints.size(), 3) + Pack<std::int16_t>(m_scan.floorPoints);
        case 'r': {
            std::string reply = CountField(m_scan.bearings.size(), 2);
            for (const auto& edges : m_scan.bearings) {
                reply += Raw(edges);
            }
            return reply;
        }
        default:
            return "";  // The keep-alive "e" needs no answer.
    }
}

std::int64_t Node::CurrentScanNumber() const {
    return std::chrono::floor<ScanPeriods>(Clock::now() - m_start).count();
}

void Node::AwaitFreshScan() {
    std::this_thread::sleep_until(m_start +
                                  std::chrono::ceil<Clock::duration>(ScanPeriods(m_scanNumber + 1)));
    m_scanNumber = CurrentScanNumber();
    m_scan = m_sensor.TakeScan(m_scanNumber);
}

}  // namespace sim
