#pragma once

#include <cmath>
#include <cstdint>
#include <optional>

namespace host {

/// The tracker's own generator (SplitMix64): fast, and the same on every platform for a given seed.
class Random {
public:
    explicit Random(std::uint64_t seed) : m_state(seed) {}

    /// In [0, 1).
    double Uniform() { return static_cast<double>(static_cast<std::int64_t>(Next() >> 11)) * 0x1p-53; }

    /// In [0, count).
    int Below(int count) { return static_cast<int>(Uniform() * count); }

    /// Standard normal, by the polar method.
    double Gaussian() {
        if (m_spare) {
            const double spare = *m_spare;
            m_spare.reset();
            return spare;
        }
        double a = 0;
        double b = 0;
        double s = 0;
        do {
            a = 2 * Uniform() - 1;
            b = 2 * Uniform() - 1;
            s = a * a + b * b;
        } while (s <= 0 || s >= 1);
        const double factor = std::sqrt(-2 * std::log(s) / s);
        m_spare = a * factor;
        return b * factor;
    }

private:
    std::uint64_t Next() {
        std::uint64_t bits = m_state += 0x9e3779b97f4a7c15;
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        return bits ^ (bits >> 31);
    }

    std::uint64_t m_state;
    std::optional<double> m_spare;
};

}  // namespace host
