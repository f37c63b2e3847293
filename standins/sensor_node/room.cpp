#include "standins/sensor_node/room.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>

namespace sim {
namespace {

using std::numbers::pi;

// A lane is two straights along y, joined by half circles.
constexpr double kStraightMm = 3000;
constexpr std::array kLaneRadiiMm{1500.0, 3200.0};
constexpr double kLeastGapMm = 2000;  // Along a lane; the shortest way is then still above 1.5 m.

double LaneLength(double radius) {
    return 2 * (kStraightMm + pi * radius);
}

Vector LanePoint(double radius, double along) {
    const double halfLap = LaneLength(radius) / 2;
    const double halves = std::floor(along / halfLap);
    along -= halves * halfLap;
    const Vector point =
        along < kStraightMm ? Vector(radius, along - kStraightMm / 2)
                            : Vector(0, kStraightMm / 2) + std::polar(radius, (along - kStraightMm) / radius);
    return std::fmod(halves, 2) == 0 ? point : -point;
}

double DistanceToWall(double position, double direction, double roomSize) {
    return direction == 0 ? HUGE_VAL : (std::copysign(roomSize / 2, direction) - position) / direction;
}

}  // namespace

Room::Room(std::uint32_t seed, int walkerCount) : m_seed(seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> fraction;
    double speed = fraction(random) < 0.5 ? kWalkingSpeedMmPerS : -kWalkingSpeedMmPerS;
    int left = walkerCount;
    for (const double radius : kLaneRadiiMm) {
        const int count = std::min(left, (walkerCount + 1) / 2);
        const double offset = fraction(random) * LaneLength(radius);
        for (int i = 0; i < count; ++i) {
            const double share = LaneLength(radius) / count;
            m_walkers.push_back(
                {radius, offset + i * share + fraction(random) * (share - kLeastGapMm), speed});
        }
        left -= count;
        speed = -speed;
    }
}

std::vector<Vector> Room::Walkers(double seconds) const {
    std::vector<Vector> positions(m_walkers.size());
    std::ranges::transform(m_walkers, positions.begin(), [&](const Walker& walker) {
        return LanePoint(walker.laneRadiusMm, walker.startMm + walker.speedMmPerS * seconds);
    });
    return positions;
}

Hit CastRay(Vector origin, Vector direction, const std::vector<Vector>& walkers) {
    Hit hit{std::min(DistanceToWall(origin.real(), direction.real(), kRoomWidthMm),
                     DistanceToWall(origin.imag(), direction.imag(), kRoomDepthMm))};
    for (int walker = 0; walker < std::ssize(walkers); ++walker) {
        const Vector seen = (walkers[walker] - origin) * std::conj(direction);  // Ahead + i * aside.
        if (seen.real() > 0 && std::abs(seen.imag()) < kBodyRadiusMm) {
            const double distance =
                seen.real() - std::sqrt(kBodyRadiusMm * kBodyRadiusMm - seen.imag() * seen.imag());
            if (distance < hit.distanceMm) {
                hit = {distance, walker};
            }
        }
    }
    return hit;
}

}  // namespace sim
