#pragma once

#include <cstdint>
#include <ctime>

#include "host/document/document.h"
#include "host/tracking/association.h"
#include "host/tracking/nearest_site.h"
#include "host/tracking/particle.h"
#include "host/tracking/random.h"

namespace host {

/// Turns floor points into tracked persons, with two particle sets. The detection set is thrown over the
/// whole floor anew each cycle and climbs onto the measurements; where it gathers, the person set is
/// seeded. The person set carries the persons from cycle to cycle. One thread at a time.
class CParticleFilter {
public:
    explicit CParticleFilter(std::uint64_t seed = std::time(nullptr)) : m_random(seed) {}

    /// Spreads both sets over a floor of this size in mm. Targets and their ids stay.
    void Init(int width, int height);

    /// One cycle.
    void Update(const Measurements& seen, Tracks& tracks);

    /// One cycle on a copy of the document, which then receives the result.
    const Tracks& Update(ChostDoc& document);

private:
    void Observe(const Measurements& seen);
    void RethrowDetections();
    void PredictAndWeighPersons();
    void RefineDetections();
    Ranking AssociateTargets(ParticleSet& set, TargetSlots& targets, BirthCounters& birthCounters,
                             int missLimit, double weightSum);
    void Resample(const TargetSlots& persons);

    void MetropolisStep(Particle& particle);
    double WeighAll(ParticleSet& set, double sigma);
    double Likelihood(Particle& particle, double sigma);
    double Gaussian() { return m_random.Gaussian(); }
    Point RandomPosition();
    Particle NewParticle(const Point& position, double velocitySigma);
    void Move(Particle& particle, const Point& jump) const;
    void Propose(Particle& particle);

    Random m_random;
    int m_width = 0;
    int m_height = 0;
    ParticleSet m_persons;
    ParticleSet m_resampled;  // Takes turns with m_persons.
    ParticleSet m_detections;
    double m_personWeightSum = 0;
    double m_detectionWeightSum = 0;
    TargetSlots m_detectionTargets;
    BirthCounters m_detectionBirthCount{};
    TargetIds m_ids;

    // This cycle's measurements, prepared for the likelihood.
    std::vector<Wedge> m_wedges;
    NearestSite m_floorSamples;

    Measurements m_documentMeasurements;
    Tracks m_documentTracks;
};

}  // namespace host
