#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace host {

/// The tracker's own generator (SplitMix64): fast, and repeatable for a given seed.
class Random {
public:
    explicit Random(std::uint64_t seed) : m_state(seed) {}

    /// In [0, 1).
    double Uniform() { return static_cast<double>(static_cast<std::int64_t>(Next() >> 11)) * 0x1p-53; }

    /// In [0, count).
    int Below(int count) { return static_cast<int>(Uniform() * count); }

    /// Standard normal.
    double Gaussian() {
        if (m_spareCount == 0) {
            DrawGaussians();
        }
        return m_spares[--m_spareCount];
    }

private:
    static constexpr std::size_t kPairsPerDraw = 128;

    std::uint64_t Next() {
        std::uint64_t bits = m_state += 0x9e3779b97f4a7c15;
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        return bits ^ (bits >> 31);
    }

    void DrawGaussians();

    std::uint64_t m_state;
    std::array<double, 2 * kPairsPerDraw> m_spares{};
    std::size_t m_spareCount = 0;
};

}  // namespace host
