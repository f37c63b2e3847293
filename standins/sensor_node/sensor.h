#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "standins/sensor_node/room.h"

namespace sim {

constexpr int kCornerCount = 4;
constexpr int kScansPerSecond = 75;

/// One sweep of the range finder, less the walls.
struct Scan {
    std::vector<Vector> floorPoints;
    std::vector<std::array<double, 2>> bearings;  // Each visible person's edges, in degrees from the heading.
    std::vector<Vector> persons;                  // Their centres.
};

/// A range finder and a camera in one corner of the room, which both look across it over 90 degrees.
class Sensor {
public:
    Sensor(Room room, int corner);

    Vector Position() const { return m_position; }
    double HeadingDegrees() const;
    std::array<double, 9> CameraParams() const;
    std::array<double, 21> Calibration() const;

    /// Points along the walls in view.
    std::vector<Vector> MapPoints() const;

    /// The same for the same room and number, noise included.
    Scan TakeScan(std::int64_t number) const;

    /// Square BGR images with the bottom row first: the empty room, and the people alone on black.
    std::string RoomImage(int side) const;
    std::string PeopleImage(int side, std::int64_t scanNumber) const;

private:
    Vector Direction(double degreesFromHeading) const;
    template <class Paint>
    std::string Photograph(int side, const std::vector<Vector>& walkers, Paint paint) const;

    Room m_room;
    int m_corner;
    Vector m_position;
    double m_heading;  // Radians.
};

}  // namespace sim
