#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/document/contents.h"

namespace host {

/// A person in the RT network's coordinates, whose x is 1100 mm less the floor's y, and whose y is the
/// floor's x plus 6800 mm. Height and vertical speed are always 0.
struct PublishedPerson {
    std::string name;
    std::string place;
    std::int32_t x = 0;  // mm
    std::int32_t y = 0;
    double vx = 0;  // mm/s, at the update thread's rate
    double vy = 0;
};

/// Chooses what each redraw publishes.
class PersonSelection {
public:
    /// The first five persons in the published band, as "person1" to "person5". Once anyone has been
    /// published, the names left over follow with the place "out".
    std::vector<PublishedPerson> Select(const TargetSlots& targets);

private:
    bool m_publishedOnce = false;
};

}  // namespace host
