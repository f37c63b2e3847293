#include "host/ui/publication.h"

#include <numeric>
#include <span>

#include "host/tracking/update_thread.h"

namespace host {
namespace {

constexpr std::size_t kPublishedPersons = 5;
constexpr std::size_t kPublishedSlots = 30;
constexpr double kOriginXMm = -6800;
constexpr double kOriginYMm = 1100;
constexpr double kBandLimitMm = 2200;

std::string MakePersonName(std::size_t number) {
    return "person" + std::to_string(number);
}

/// From the mean of the history's older half to that of its newer half.
double Velocity(const std::array<double, kHistoryLength>& history, auto toNetwork) {
    constexpr int kHalf = kHistoryLength / 2;
    const auto mean = [&](auto first) {
        return std::transform_reduce(first, first + kHalf, 0.0, std::plus(), toNetwork) / kHalf;
    };
    return (mean(history.begin()) - mean(history.begin() + kHalf)) * (double{kCyclesPerSecond} / kHalf);
}

double NetworkX(double floorY) {
    return kOriginYMm - floorY;
}

double NetworkY(double floorX) {
    return floorX - kOriginXMm;
}

}  // namespace

std::vector<PublishedPerson> PersonSelection::Select(const TargetSlots& targets) {
    std::vector<PublishedPerson> persons;
    for (const auto& target : std::span(targets).first(kPublishedSlots)) {
        if (target && NetworkX(target->y) < kBandLimitMm && persons.size() < kPublishedPersons) {
            persons.push_back({MakePersonName(persons.size() + 1), "floor",
                               static_cast<std::int32_t>(NetworkX(target->y)),
                               static_cast<std::int32_t>(NetworkY(target->x)),
                               Velocity(target->historyY, NetworkX), Velocity(target->historyX, NetworkY)});
            m_publishedOnce = true;
        }
    }
    while (m_publishedOnce && persons.size() < kPublishedPersons) {
        persons.push_back({MakePersonName(persons.size() + 1), "out"});
    }
    return persons;
}

}  // namespace host
