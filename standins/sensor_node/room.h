#pragma once

#include <complex>
#include <cstdint>
#include <vector>

namespace sim {

/// A place or direction on the floor: x + iy, in mm from the room's centre.
using Vector = std::complex<double>;

constexpr double kRoomWidthMm = 9000;
constexpr double kRoomDepthMm = 12000;
constexpr double kWallHeightMm = 2600;
constexpr double kBodyRadiusMm = 150;
constexpr double kBodyHeightMm = 1800;
constexpr double kWalkingSpeedMmPerS = 1000;
constexpr int kMaxWalkers = 12;

/// Four walls, and people who walk round two oval lanes in opposite directions, always at least 1.5 m
/// apart. Where they are depends on the seed and the time alone.
class Room {
public:
    Room(std::uint32_t seed, int walkerCount);

    std::uint32_t Seed() const { return m_seed; }
    std::vector<Vector> Walkers(double seconds) const;

private:
    struct Walker {
        double laneRadiusMm;
        double startMm;
        double speedMmPerS;
    };

    std::uint32_t m_seed;
    std::vector<Walker> m_walkers;
};

/// Where a level ray ends.
struct Hit {
    static constexpr int kWall = -1;

    double distanceMm = 0;
    int walker = kWall;
};

/// `direction` has length 1.
Hit CastRay(Vector origin, Vector direction, const std::vector<Vector>& walkers);

}  // namespace sim
