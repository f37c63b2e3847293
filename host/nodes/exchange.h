#pragma once

#include <atomic>
#include <chrono>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "host/common/archive.h"
#include "host/nodes/socket.h"

namespace host {

/// The dialogue with a node is out of step, and its connection of no more use.
struct ExchangeFailed : std::exception {
    explicit ExchangeFailed(std::string text = {}) : message(std::move(text)) {}

    std::string message;  // For the operator; empty when there is nothing to tell.
};

/// The run flag was cleared between two exchanges. The connection is still good.
struct Stopped : std::exception {};

/// One command and its reply. A node may take as long as it likes, until the run flag is cleared; from
/// then on it has one more second. Every operation can throw ExchangeFailed.
class Exchange {
public:
    /// Sends the command, or throws Stopped. `errorNumber` identifies the command in messages.
    Exchange(const NodeSocket& node, const std::atomic<bool>& run, std::string_view command, int errorNumber);

    /// Collects exactly `size` bytes, however TCP has split them.
    void ReadBytes(void* buffer, int size);

    template <RawValue T>
    T Read() {
        T value{};
        ReadBytes(&value, sizeof value);
        return value;
    }

    /// A decimal count in a field of `width` characters.
    int ReadCount(int width);

    /// A decimal count that is the whole reply. Nothing marks its end, so it is what one receive brings.
    int ReadBareCount(int limit);

private:
    template <class Receive>
    int Await(Receive receive);
    int ParseCount(std::string_view text) const;
    [[noreturn]] void Fail() const;

    const NodeSocket& m_node;
    const std::atomic<bool>& m_run;
    int m_errorNumber;
    std::optional<std::chrono::steady_clock::time_point> m_deadline;
};

}  // namespace host
