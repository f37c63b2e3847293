#include "host/nodes/exchange.h"

#include <charconv>

namespace host {
namespace {

constexpr auto kGracePeriod = std::chrono::seconds(1);

}  // namespace

Exchange::Exchange(const NodeSocket& node, const std::atomic<bool>& run, std::string_view command,
                   int errorNumber)
    : m_node(node), m_run(run), m_errorNumber(errorNumber) {
    if (!m_run) {
        throw Stopped();
    }
    DropSurplus(m_node);
    if (SendText(command, m_node) != std::ssize(command)) {
        Fail();
    }
}

/// Repeats `receive` until it brings bytes, and returns their number.
template <class Receive>
int Exchange::Await(Receive receive) {
    int received = kNothingYet;
    while (received == kNothingYet) {
        if (!m_run) {
            const auto now = std::chrono::steady_clock::now();
            m_deadline = m_deadline.value_or(now + kGracePeriod);
            if (now > *m_deadline) {
                throw ExchangeFailed();
            }
        }
        received = receive();
    }
    if (received == kSocketError) {
        Fail();
    }
    if (received == kConnectionClosed) {
        throw ExchangeFailed("ending connection\n");
    }
    return received;
}

void Exchange::ReadBytes(void* buffer, int size) {
    for (int filled = 0; filled < size;) {
        filled +=
            Await([&] { return RecvReplyN(m_node, static_cast<char*>(buffer) + filled, size - filled); });
    }
}

int Exchange::ReadCount(int width) {
    std::string field(width, '\0');
    ReadBytes(field.data(), width);
    return ParseCount(field);
}

int Exchange::ReadBareCount(int limit) {
    ReplyBuffer reply{};
    Await([&] { return RecvReply(m_node, reply); });
    const int count = ParseCount(reply.data());
    if (count > limit) {
        Fail();
    }
    return count;
}

/// Digits, with blanks on either side, up to the field's end or a terminating zero.
int Exchange::ParseCount(std::string_view text) const {
    constexpr std::string_view kBlanks = " \t\r\n";
    text = text.substr(0, text.find('\0'));
    text = text.substr(0, text.find_last_not_of(kBlanks) + 1);
    text.remove_prefix(text.empty() ? 0 : text.find_first_not_of(kBlanks));

    int count = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), count);
    if (error != std::errc() || end != text.end() || count < 0) {
        Fail();
    }
    return count;
}

void Exchange::Fail() const {
    throw ExchangeFailed("error occured " + std::to_string(m_errorNumber) + "\n");
}

}  // namespace host
