#include "host/tracking/particle_filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "host/tracking/clustering.h"

namespace host {
namespace {

constexpr int kPersonParticles = 2000;
constexpr int kRedrawnParticles = kPersonParticles * 9 / 10;  // The rest are seeded anew each cycle.
constexpr int kDetectionParticles = 1000;
constexpr int kMetropolisPasses = 10;
constexpr std::size_t kSamplesPerCluster = 3;

constexpr double kTimeStepCycles = 1.0;
constexpr double kPositionJitterMm = 8.0;
constexpr double kSeedScatterMm = 10 * kPositionJitterMm;
constexpr double kProposalSigmaMm = 1000.0;
constexpr double kPersonVelocitySigma = 30.0;  // mm per cycle
constexpr double kDetectionVelocitySigma = 100.0;
constexpr double kPersonLikelihoodSigma = 10.0;
constexpr double kDetectionLikelihoodSigma = 10.0;

constexpr double kNoObservationWeight = 0.5;  // No measured weight comes near it.
constexpr double kClusteredWeightShare = 0.8;
constexpr double kStrayDistanceMm2 = 1000 * 1000;  // Beyond this a particle no longer belongs to its target.
constexpr int kPersonMissLimit = 20;
constexpr int kDetectionMissLimit = 0;
constexpr int kLabelLimit = 99;  // Particles of a target with a higher id keep their cluster's number.

/// The exponent holds the distance itself, not its square, so that even a far particle feels a pull.
double Weigh(double distance, double sigma) {
    const double peak = 0.5 / (std::sqrt(2 * std::numbers::pi) * sigma);
    return peak * std::exp(distance * (-0.5 / (sigma * sigma)));
}

/// The weight against the floor point that the particle's last Likelihood found.
double GaussPdf(const Particle& particle, double sigma) {
    if (particle.nearest[0] == kNoNearestPoint || particle.nearest[1] == kNoNearestPoint) {
        return kNoObservationWeight;
    }
    return Weigh(std::sqrt(SquaredDistance(particle.Position(), particle.nearest)), sigma);
}

std::vector<Point> Positions(const TargetSlots& targets) {
    std::vector<Point> positions;
    for (const auto& target : targets) {
        if (target) {
            positions.push_back(target->Position());
        }
    }
    return positions;
}

/// The heaviest particles, up to the one that takes their total past the threshold.
std::span<Particle* const> Leaders(const Ranking& ranking, double threshold) {
    std::size_t count = 0;
    for (double sum = 0; count < ranking.size() && sum <= threshold; ++count) {
        sum += ranking[count]->weight;
    }
    return std::span(ranking).first(count);
}

/// Lists each particle as often as its share of the weight deserves.
std::vector<const Particle*> DrawingTable(const Ranking& ranking, double weightSum) {
    std::vector<const Particle*> table;
    table.reserve(kRedrawnParticles);
    double sum = 0;
    for (const Particle* particle : ranking) {
        sum += particle->weight;
        table.resize(static_cast<std::size_t>(sum / weightSum * kRedrawnParticles), particle);
    }
    table.resize(kRedrawnParticles, ranking.back());
    return table;
}

void MarkGrid(const TargetSlots& detected, Tracks& tracks) {
    tracks.m_grid = {};
    for (const Point& position : Positions(detected)) {
        const int column = static_cast<int>(position[0] + kFloorWidthMm / 2.0) / kGridCellMm;
        const int row = static_cast<int>(position[1] + kFloorDepthMm / 2.0) / kGridCellMm;
        if (column >= 1 && column < kGridColumns && row >= 1 && row < kGridRows) {
            tracks.m_grid[row][column] = 1.0;
        }
    }
}

void Show(const Ranking& ranking, ParticleCloud& cloud) {
    cloud.m_particleCount = static_cast<int>(ranking.size());
    for (int i = 0; i < cloud.m_particleCount; ++i) {
        cloud.m_particlePos[i] = ranking[i]->Position();
        cloud.m_particleWeight[i] = ranking[i]->weight;
        cloud.m_particleLabel[i] = ranking[i]->label;
    }
}

}  // namespace

void CParticleFilter::Init(int width, int height) {
    m_width = width;
    m_height = height;
    m_persons.resize(kPersonParticles);
    std::ranges::generate(m_persons, [&] { return NewParticle(RandomPosition(), kPersonVelocitySigma); });
    m_detections.resize(kDetectionParticles);
}

void CParticleFilter::Update(const Measurements& seen, Tracks& tracks) {
    Observe(seen);
    RethrowDetections();
    PredictAndWeighPersons();
    RefineDetections();
    AssociateTargets(m_detections, m_detectionTargets, m_detectionBirthCount, kDetectionMissLimit,
                     m_detectionWeightSum);
    MarkGrid(m_detectionTargets, tracks);
    Resample(tracks.m_targets);
    const Ranking persons = AssociateTargets(m_persons, tracks.m_targets, tracks.m_targetBirthCount,
                                             kPersonMissLimit, m_personWeightSum);
    Show(persons, tracks.particles);
}

const Tracks& CParticleFilter::Update(ChostDoc& document) {
    {
        const auto contents = document.Lock();
        m_documentMeasurements = contents->nodes.measurements;
        m_documentTracks = contents->tracks;
    }
    Update(m_documentMeasurements, m_documentTracks);
    document.Lock()->tracks = m_documentTracks;
    return m_documentTracks;
}

void CParticleFilter::Observe(const Measurements& seen) {
    m_wedges = BearingWedges(seen, std::max(m_width, m_height));

    std::vector<Point> samples;
    for (int cluster = 0; cluster < seen.floor.m_clusterCount; ++cluster) {
        const std::span<const Point> points = seen.floor.Points(cluster);
        const std::size_t count = std::min(points.size(), kSamplesPerCluster);
        for (std::size_t i = 0; i < count; ++i) {
            samples.push_back(points[points.size() * i / count]);
        }
    }
    m_floorSamples = NearestSite(std::move(samples));
}

void CParticleFilter::RethrowDetections() {
    for (Particle& particle : m_detections) {
        particle = NewParticle(RandomPosition(), kDetectionVelocitySigma);
        particle.nearestDistance = 1.0;
    }
}

void CParticleFilter::PredictAndWeighPersons() {
    for (Particle& particle : m_persons) {
        Move(particle, {0, 0});
    }
    m_personWeightSum = WeighAll(m_persons, kPersonLikelihoodSigma);
}

void CParticleFilter::RefineDetections() {
    // Rethrown particles weigh nothing, so they are in no order, and each one's first proposal is accepted.
    for (Particle& particle : m_detections) {
        Propose(particle);
    }
    WeighAll(m_detections, kDetectionLikelihoodSigma);
    for (int pass = 1; pass < kMetropolisPasses; ++pass) {
        for (Particle& particle : m_detections) {
            MetropolisStep(particle);
        }
    }
    m_detectionWeightSum = WeighAll(m_detections, kDetectionLikelihoodSigma);
}

Ranking CParticleFilter::AssociateTargets(ParticleSet& set, TargetSlots& targets,
                                          BirthCounters& birthCounters, int missLimit, double weightSum) {
    Ranking ranking = RankByWeight(set);
    if (ranking.front()->weight == kNoObservationWeight) {
        for (auto& target : targets) {
            CountMiss(target, missLimit);
        }
        return ranking;
    }

    const auto leaders = Leaders(ranking, kClusteredWeightShare * weightSum);
    std::vector<Point> centres(kMaxClusters);
    std::ranges::generate(centres, [&] { return RandomPosition(); });
    std::vector<ParticleCluster> clusters(ClusterParticles(leaders, std::move(centres)));
    for (const Particle* particle : leaders) {
        ParticleCluster& cluster = clusters[particle->label - 1];
        ++cluster.memberCount;
        cluster.weightSum += particle->weight;
        cluster.weightedPositionSum += particle->weight * particle->Position();
    }

    MatchClusters(clusters, targets, birthCounters, missLimit, m_ids);

    for (Particle* particle : leaders) {
        const ParticleCluster& cluster = clusters[particle->label - 1];
        particle->slot = cluster.slot;
        if (cluster.id < kLabelLimit) {
            particle->label = cluster.id;
        }
    }
    return ranking;
}

void CParticleFilter::Resample(const TargetSlots& persons) {
    const auto table = DrawingTable(RankByWeight(m_persons), m_personWeightSum);
    m_resampled.clear();
    while (m_resampled.size() < kRedrawnParticles) {
        // The table's last entry, which rounding may leave to the lightest particle, is never drawn.
        Particle& particle = m_resampled.emplace_back(*table[m_random.Below(kRedrawnParticles - 1)]);
        particle.x += Gaussian() * kPositionJitterMm;
        particle.y += Gaussian() * kPositionJitterMm;
        particle.vx += Gaussian() * kPersonVelocitySigma;
        particle.vy += Gaussian() * kPersonVelocitySigma;
        const auto& owner = persons[particle.slot];
        if (particle.label != 0 && owner &&
            SquaredDistance(particle.Position(), owner->Position()) > kStrayDistanceMm2) {
            particle.label = 0;
            particle.slot = 0;
        }
    }

    const std::vector<Point> detected = Positions(m_detectionTargets);
    while (m_resampled.size() < kPersonParticles) {
        const Point position = detected.empty()
                                   ? RandomPosition()
                                   : detected[m_random.Below(static_cast<int>(detected.size()))] +
                                         Point{Gaussian(), Gaussian()} * kSeedScatterMm;
        m_resampled.push_back(NewParticle(position, kPersonVelocitySigma));
    }
    m_persons.swap(m_resampled);
}

void CParticleFilter::MetropolisStep(Particle& particle) {
    Particle proposal = particle;
    Propose(proposal);
    proposal.weight = GaussPdf(proposal, kDetectionLikelihoodSigma);
    if (m_random.Uniform() * particle.weight < proposal.weight) {
        particle = proposal;
    }
}

/// Returns the sum of the new weights.
double CParticleFilter::WeighAll(ParticleSet& set, double sigma) {
    double sum = 0;
    for (Particle& particle : set) {
        particle.weight = Likelihood(particle, sigma);
        sum += particle.weight;
    }
    return sum;
}

double CParticleFilter::Likelihood(Particle& particle, double sigma) {
    const Point position = particle.Position();
    const auto wedge = std::ranges::find_if(m_wedges, [&](const Wedge& w) { return w.Contains(position); });
    if (wedge != m_wedges.end()) {
        particle.wedge = *wedge;
    }
    if (m_floorSamples.Sites().empty()) {
        return kNoObservationWeight;
    }
    particle.nearest = m_floorSamples.Sites()[m_floorSamples.Find(position)];
    particle.nearestDistance = std::sqrt(SquaredDistance(position, particle.nearest));
    return Weigh(particle.nearestDistance, sigma);
}

Point CParticleFilter::RandomPosition() {
    return {(m_random.Uniform() - 0.5) * m_width, (m_random.Uniform() - 0.5) * m_height};
}

Particle CParticleFilter::NewParticle(const Point& position, double velocitySigma) {
    return {position[0], position[1], Gaussian() * velocitySigma, Gaussian() * velocitySigma};
}

/// One time step at the particle's velocity and a jump on top of it, but not off the floor.
void CParticleFilter::Move(Particle& particle, const Point& jump) const {
    particle.x =
        std::clamp(particle.x + particle.vx * kTimeStepCycles + jump[0], -m_width / 2.0, m_width / 2.0);
    particle.y =
        std::clamp(particle.y + particle.vy * kTimeStepCycles + jump[1], -m_height / 2.0, m_height / 2.0);
}

void CParticleFilter::Propose(Particle& particle) {
    particle.vx += Gaussian() * kDetectionVelocitySigma;
    particle.vy += Gaussian() * kDetectionVelocitySigma;
    Move(particle, Point{Gaussian(), Gaussian()} * kProposalSigmaMm);
}

}  // namespace host
