#include "host/tracking/particle.h"

#include <algorithm>
#include <array>
#include <bit>
#include <numeric>

namespace host {

/// Comparing random weights mispredicts every other branch. Doubles that are not negative are ordered as
/// their bits are, so a radix sort on the upper half leaves only near-ties to be compared.
Ranking RankByWeight(ParticleSet& set) {
    Ranking ranking(set.size());
    std::ranges::transform(set, ranking.begin(), [](Particle& particle) { return &particle; });

    Ranking sorted(set.size());
    for (int shift = 32; shift < 64; shift += 8) {
        const auto digit = [shift](const Particle* particle) {
            return static_cast<std::uint8_t>(~std::bit_cast<std::uint64_t>(particle->weight) >> shift);
        };
        std::array<int, 256> places{};
        for (const Particle* particle : ranking) {
            ++places[digit(particle)];
        }
        std::exclusive_scan(places.begin(), places.end(), places.begin(), 0);
        for (Particle* particle : ranking) {
            sorted[places[digit(particle)]++] = particle;
        }
        ranking.swap(sorted);
    }

    for (auto next = ranking.begin(); next != ranking.end(); ++next) {
        for (auto place = next; place != ranking.begin() && CompareWeight(place[0], place[-1]); --place) {
            std::iter_swap(place, place - 1);
        }
    }
    return ranking;
}

}  // namespace host
