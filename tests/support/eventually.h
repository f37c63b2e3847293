#pragma once

#include <chrono>
#include <thread>

namespace support {

// Long enough for a machine under heavy load. Only a failing test waits for it.
constexpr std::chrono::seconds kPatience{60};

// Waits for the condition, and tells whether it came true in time.
template <class Condition>
[[nodiscard]] bool Eventually(const Condition& condition, std::chrono::milliseconds timeout = kPatience) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

}  // namespace support
