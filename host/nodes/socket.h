#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>

#include "host/common/descriptor.h"

// Failures are described on the standard error stream. No call waits long without giving its caller a
// chance to stop.

namespace host {

constexpr std::uint16_t kNodePort = 49152;

constexpr int kNothingYet = -2;
constexpr int kSocketError = -1;
constexpr int kConnectionClosed = 0;

struct NodeSocket {
    Descriptor socket;
    std::string address;
};

/// Up to 1024 bytes and a terminating zero.
using ReplyBuffer = std::array<char, 1025>;

/// Connects to `hostName`, giving up after five seconds or once `run` is cleared. With an empty name it
/// listens instead, and `port` receives the port bound. Holds -1 on failure.
Descriptor OpenStreamSocket(const std::string& hostName, std::uint16_t& port, const std::atomic<bool>& run);

/// One receive, after a short wait: the byte count, kNothingYet, kSocketError or kConnectionClosed.
int RecvReplyN(const NodeSocket& node, void* buffer, int size);

/// As RecvReplyN, with a zero behind the bytes.
int RecvReply(const NodeSocket& node, ReplyBuffer& buffer);

/// The number of bytes sent, or kSocketError. "exit" is never sent.
int SendText(std::string_view text, const NodeSocket& node);

/// Discards what has arrived so far.
void DropSurplus(const NodeSocket& node);

bool IsClosedByPeer(const NodeSocket& node);

}  // namespace host
