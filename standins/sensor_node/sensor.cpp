#include "standins/sensor_node/sensor.h"

#include <cmath>
#include <numbers>
#include <random>

namespace sim {
namespace {

using std::numbers::pi;

constexpr double kWallClearanceMm = 50;
constexpr double kHalfFieldDegrees = 45;
constexpr int kRayCount = 361;
constexpr double kRangeNoiseMm = 15;

constexpr double kCameraHeightMm = 1300;
constexpr double kImageWidthPx = 640;
constexpr double kImageHeightPx = 480;
constexpr double kFocalLengthPx = kImageWidthPx / 2;  // For 90 degrees across.
constexpr double kPixelPitchMm = 0.0074;

using Bgr = std::array<std::uint8_t, 3>;

double RayDegrees(int ray) {
    return kHalfFieldDegrees * (2.0 * ray / (kRayCount - 1) - 1);
}

double ScanSeconds(std::int64_t number) {
    return static_cast<double>(number) / kScansPerSecond;
}

/// Each wall has its own colour, a skirting board and a row of windows, so that a bad fit shows.
Bgr RoomColour(Vector place, double heightMm) {
    constexpr std::array<Bgr, 4> kWalls{{{150, 200, 235}, {225, 195, 160}, {160, 215, 170}, {190, 180, 230}}};
    const bool alongY = kRoomWidthMm / 2 - std::abs(place.real()) < kRoomDepthMm / 2 - std::abs(place.imag());
    const double along = alongY ? place.imag() : place.real();
    const double across = alongY ? place.real() : place.imag();
    if (heightMm < 0) {
        return {90, 90, 90};
    }
    if (heightMm > kWallHeightMm) {
        return {240, 240, 240};
    }
    if (heightMm < 250) {
        return {40, 70, 110};
    }
    if (heightMm > 1100 && heightMm < 2100 && std::abs(std::remainder(along, 3000)) < 700) {
        return {150, 90, 40};
    }
    return kWalls[(alongY ? 0 : 2) + (across > 0 ? 0 : 1)];
}

Bgr BodyColour(int walker, double heightMm) {
    constexpr std::array<Bgr, 6> kShirts{
        {{40, 40, 220}, {60, 180, 40}, {230, 130, 30}, {20, 200, 240}, {200, 60, 190}, {210, 210, 40}}};
    if (walker == Hit::kWall || heightMm < 0 || heightMm > kBodyHeightMm) {
        return {0, 0, 0};
    }
    if (heightMm < 850) {
        return {110, 60, 40};
    }
    if (heightMm < 1500) {
        return kShirts[walker % kShirts.size()];
    }
    return heightMm < 1700 ? Bgr{150, 185, 235} : Bgr{25, 40, 65};
}

}  // namespace

Sensor::Sensor(Room room, int corner)
    : m_room(std::move(room)), m_corner(corner), m_heading(pi / 4 + corner * pi / 2) {
    m_position = {std::copysign(kRoomWidthMm / 2 - kWallClearanceMm, -std::cos(m_heading)),
                  std::copysign(kRoomDepthMm / 2 - kWallClearanceMm, -std::sin(m_heading))};
}

double Sensor::HeadingDegrees() const {
    return m_heading * 180 / pi;
}

std::array<double, 9> Sensor::CameraParams() const {
    return {kImageWidthPx,     kImageWidthPx,      kPixelPitchMm,
            kPixelPitchMm,     kPixelPitchMm,      kPixelPitchMm,
            kImageWidthPx / 2, kImageHeightPx / 2, 1.0};
}

std::array<double, 21> Sensor::Calibration() const {
    std::array<double, 21> block{};
    block[0] = block[1] = kFocalLengthPx * kPixelPitchMm;
    block[6] = m_position.real();
    block[7] = m_position.imag();
    block[8] = kCameraHeightMm;
    block[11] = m_heading;
    return block;
}

std::vector<Vector> Sensor::MapPoints() const {
    std::vector<Vector> points;
    for (int ray = 0; ray < kRayCount; ++ray) {
        const Vector direction = Direction(RayDegrees(ray));
        points.push_back(m_position + direction * CastRay(m_position, direction, {}).distanceMm);
    }
    return points;
}

Scan Sensor::TakeScan(std::int64_t number) const {
    std::seed_seq seed{std::int64_t{m_room.Seed()}, std::int64_t{m_corner}, number};
    std::minstd_rand random(seed);
    std::normal_distribution noise(0.0, kRangeNoiseMm);
    const std::vector<Vector> walkers = m_room.Walkers(ScanSeconds(number));

    Scan scan;
    int previous = Hit::kWall;
    for (int ray = 0; ray < kRayCount; ++ray) {
        const double degrees = RayDegrees(ray);
        const Hit hit = CastRay(m_position, Direction(degrees), walkers);
        if (hit.walker != Hit::kWall) {
            if (hit.walker != previous) {
                scan.bearings.push_back({degrees, degrees});
                scan.persons.push_back(walkers[hit.walker] + Vector{noise(random), noise(random)});
            }
            scan.bearings.back()[1] = degrees;
            scan.floorPoints.push_back(m_position + Direction(degrees) * (hit.distanceMm + noise(random)));
        }
        previous = hit.walker;
    }
    return scan;
}

/// `paint` gives the colour for a column's hit, its place on the floor, and the height seen there.
template <class Paint>
std::string Sensor::Photograph(int side, const std::vector<Vector>& walkers, Paint paint) const {
    const auto slope = [side](int pixel, double sizePx) {
        return ((pixel + 0.5) / side - 0.5) * sizePx / kFocalLengthPx;
    };
    std::vector<Bgr> pixels(static_cast<std::size_t>(side) * side);
    for (int column = 0; column < side; ++column) {
        const double angle = -std::atan(slope(column, kImageWidthPx));
        const Vector direction = std::polar(1.0, m_heading + angle);
        const Hit hit = CastRay(m_position, direction, walkers);
        const double depthMm = hit.distanceMm * std::cos(angle);
        for (int row = 0; row < side; ++row) {
            pixels[row * side + column] = paint(hit, m_position + direction * hit.distanceMm,
                                                kCameraHeightMm + slope(row, kImageHeightPx) * depthMm);
        }
    }
    return {reinterpret_cast<const char*>(pixels.data()), pixels.size() * sizeof(Bgr)};
}

std::string Sensor::RoomImage(int side) const {
    return Photograph(side, {},
                      [](Hit, Vector place, double heightMm) { return RoomColour(place, heightMm); });
}

std::string Sensor::PeopleImage(int side, std::int64_t scanNumber) const {
    return Photograph(side, m_room.Walkers(ScanSeconds(scanNumber)),
                      [](Hit hit, Vector, double heightMm) { return BodyColour(hit.walker, heightMm); });
}

Vector Sensor::Direction(double degreesFromHeading) const {
    return std::polar(1.0, m_heading + degreesFromHeading * pi / 180);
}

}  // namespace sim
