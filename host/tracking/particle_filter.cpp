#include "host/tracking/particle_filter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace host {
namespace {

constexpr int kPersonParticles = 2000;
constexpr int kRedrawnParticles = kPersonParticles * 9 / 10;  // The rest are seeded anew each cycle.
constexpr int kDetectionParticles = 1000;
constexpr int kMetropolisPasses = 10;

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
constexpr double kMergeDistanceMm2 = 1000 * 1000;  // Clusters nearer than this are one person.
constexpr double kStrayDistanceMm2 = 1000 * 1000;  // Beyond this a particle no longer belongs to its target.
constexpr int kPersonMissLimit = 20;
constexpr int kDetectionMissLimit = 0;
constexpr int kLabelLimit = 99;  // Particles of a target with a higher id keep their cluster's number.

double Weigh(double distance, double sigma) {
    return 0.5 * std::exp(-distance / (2 * sigma * sigma)) / (std::sqrt(2 * std::numbers::pi) * sigma);
}

bool Contains(const Wedge& w, const Point& p) {
    const auto side = [&](const Point& from, const Point& to) {
        return (to[1] - from[1]) * (p[0] - from[0]) - (to[0] - from[0]) * (p[1] - from[1]);
    };
    const double d1 = side(w.node, w.firstEnd);
    const double d2 = side(w.firstEnd, w.secondEnd);
    const double d3 = side(w.secondEnd, w.node);
    return (d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0);
}

void FindWedge(const Measurements& seen, double reach, Particle& particle) {
    for (int node = 0; node < kNodeCount; ++node) {
        const NodePose& pose = seen.m_nodePose[node];
        const Point origin(pose.x, pose.y);
        const auto rayEnd = [&](double angle) {
            const double radians = (angle + pose.heading) * std::numbers::pi / 180;
            return origin + reach * Point(std::cos(radians), std::sin(radians));
        };
        for (int i = 0; seen.m_nodeActive[node] != 0 && i < seen.m_detectionCount[node]; ++i) {
            const DetectionRecord& record = seen.m_detections[node][i];
            const Wedge wedge{origin, rayEnd(record.angle1), rayEnd(record.angle2)};
            if (Contains(wedge, particle.Position())) {
                particle.wedge = wedge;
                return;
            }
        }
    }
}

}  // namespace

void CParticleFilter::Init(int width, int height) {
    m_width = width;
    m_height = height;
    m_persons.resize(kPersonParticles);
    for (Particle& particle : m_persons) {
        particle = NewParticle(RandomPosition(), kPersonVelocitySigma);
    }
    m_detections.resize(kDetectionParticles);
    RethrowDetections();
}

void CParticleFilter::Update(const Measurements& seen, Tracks& tracks) {
    m_seen = &seen;
    RethrowDetections();
    PredictAndWeighPersons();
    RefineDetections();
    AssociateTargets(m_detections, m_detectionTargets, m_detectionBirthCount, kDetectionMissLimit,
                     m_detectionWeightSum);
    MarkGrid(tracks);
    Resample(tracks.m_targets);
    AssociateTargets(m_persons, tracks.m_targets, tracks.m_targetBirthCount, kPersonMissLimit,
                     m_personWeightSum);
    Show(tracks.particles);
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

Point CParticleFilter::RandomPosition() {
    return {(m_random.Uniform() - 0.5) * m_width, (m_random.Uniform() - 0.5) * m_height};
}

Particle CParticleFilter::NewParticle(const Point& position, double velocitySigma) {
    return {position[0], position[1], Gaussian() * velocitySigma, Gaussian() * velocitySigma};
}

void CParticleFilter::ClampToFloor(Particle& particle) const {
    particle.x = std::clamp(particle.x, -m_width / 2.0, m_width / 2.0);
    particle.y = std::clamp(particle.y, -m_height / 2.0, m_height / 2.0);
}

double CParticleFilter::Likelihood(Particle& particle, double sigma) const {
    FindWedge(*m_seen, std::max(m_width, m_height), particle);
    double least = std::numeric_limits<double>::infinity();
    for (int cluster = 0; cluster < m_seen->floor.m_clusterCount; ++cluster) {
        const auto points = m_seen->floor.Points(cluster);
        const std::size_t samples = std::min<std::size_t>(points.size(), 3);
        for (std::size_t i = 0; i < samples; ++i) {
            const Point& sample = points[points.size() * i / samples];
            const double distance = std::sqrt(SquaredDistance(sample, particle.Position()));
            if (distance < least) {
                least = distance;
                particle.nearest = sample;
            }
        }
    }
    if (std::isinf(least)) {
        return kNoObservationWeight;
    }
    particle.nearestDistance = least;
    return Weigh(least, sigma);
}

double CParticleFilter::GaussPdf(const Particle& particle, double sigma) {
    if (particle.nearest[0] == kNoNearestPoint || particle.nearest[1] == kNoNearestPoint) {
        return kNoObservationWeight;
    }
    return Weigh(std::sqrt(SquaredDistance(particle.Position(), particle.nearest)), sigma);
}

void CParticleFilter::RethrowDetections() {
    for (Particle& particle : m_detections) {
        particle = NewParticle(RandomPosition(), kDetectionVelocitySigma);
        particle.nearestDistance = 1.0;
    }
}

void CParticleFilter::PredictAndWeighPersons() {
    m_personWeightSum = 0;
    for (Particle& particle : m_persons) {
        particle.x += particle.vx * kTimeStepCycles;
        particle.y += particle.vy * kTimeStepCycles;
        ClampToFloor(particle);
        particle.weight = Likelihood(particle, kPersonLikelihoodSigma);
        m_personWeightSum += particle.weight;
    }
}

void CParticleFilter::RefineDetections() {
    std::ranges::sort(m_detections, CompareWeight);
    for (int pass = 0; pass < kMetropolisPasses; ++pass) {
        for (Particle& particle : m_detections) {
            Particle proposal = particle;
            proposal.vx += Gaussian() * kDetectionVelocitySigma;
            proposal.vy += Gaussian() * kDetectionVelocitySigma;
            proposal.x += kTimeStepCycles * proposal.vx + Gaussian() * kProposalSigmaMm;
            proposal.y += kTimeStepCycles * proposal.vy + Gaussian() * kProposalSigmaMm;
            ClampToFloor(proposal);
            proposal.weight = pass == 0 ? Likelihood(proposal, kDetectionLikelihoodSigma)
                                        : GaussPdf(proposal, kDetectionLikelihoodSigma);
            if (m_random.Uniform() * particle.weight < proposal.weight) {
                particle = proposal;
            }
        }
    }
    m_detectionWeightSum = 0;
    for (Particle& particle : m_detections) {
        particle.weight = Likelihood(particle, kDetectionLikelihoodSigma);
        m_detectionWeightSum += particle.weight;
    }
}

void CParticleFilter::MarkGrid(Tracks& tracks) const {
    tracks.m_grid = {};
    for (const auto& target : m_detectionTargets) {
        if (!target) {
            continue;
        }
        const int column = static_cast<int>(target->x + kFloorWidthMm / 2.0) / kGridCellMm;
        const int row = static_cast<int>(target->y + kFloorDepthMm / 2.0) / kGridCellMm;
        if (column >= 1 && column < kGridColumns && row >= 1 && row < kGridRows) {
            tracks.m_grid[row][column] = 1.0;
        }
    }
}

void CParticleFilter::Resample(const TargetSlots& persons) {
    std::ranges::sort(m_persons, CompareWeight);
    std::vector<int> table;
    double sum = 0;
    for (int i = 0; i < kPersonParticles; ++i) {
        sum += m_persons[i].weight;
        table.resize(static_cast<int>(sum / m_personWeightSum * kRedrawnParticles), i);
    }
    table.resize(kRedrawnParticles);
    table.back() = kPersonParticles - 1;

    ParticleSet next;
    next.reserve(kPersonParticles);
    while (next.size() < kRedrawnParticles) {
        Particle& particle = next.emplace_back(m_persons[table[m_random.Below(kRedrawnParticles - 1)]]);
        particle.x += Gaussian() * kPositionJitterMm;
        particle.y += Gaussian() * kPositionJitterMm;
        particle.vx += Gaussian() * kPersonVelocitySigma;
        particle.vy += Gaussian() * kPersonVelocitySigma;
        const auto& owner = persons[particle.slot];
        if (particle.label != 0 && owner &&
            SquaredDistance(particle.Position(), {owner->x, owner->y}) > kStrayDistanceMm2) {
            particle.label = 0;
            particle.slot = 0;
        }
    }

    std::vector<Point> detected;
    for (const auto& target : m_detectionTargets) {
        if (target) {
            detected.emplace_back(target->x, target->y);
        }
    }
    while (next.size() < kPersonParticles) {
        const Point position = detected.empty()
                                   ? RandomPosition()
                                   : detected[m_random.Below(static_cast<int>(detected.size()))] +
                                         Point{Gaussian(), Gaussian()} * kSeedScatterMm;
        next.push_back(NewParticle(position, kPersonVelocitySigma));
    }
    m_persons = std::move(next);
}

std::vector<Point> CParticleFilter::ClusterParticles(std::span<Particle> leaders) {
    std::vector<Point> centres(kMaxTargets);
    std::ranges::generate(centres, [&] { return RandomPosition(); });
    for (;;) {
        std::vector<Point> sums(centres.size());
        std::vector<int> counts(centres.size());
        for (Particle& particle : leaders) {
            const auto nearest =
                std::ranges::min_element(
                    centres, {},
                    [&](const Point& centre) { return SquaredDistance(centre, particle.Position()); }) -
                centres.begin();
            particle.label = static_cast<int>(nearest) + 1;
            sums[nearest] += particle.Position();
            ++counts[nearest];
        }
        std::vector<Point> merged;
        std::vector<int> mergedCounts;
        for (std::size_t i = 0; i < centres.size(); ++i) {
            if (counts[i] == 0) {
                continue;
            }
            const Point mean = sums[i] / counts[i];
            const auto twin = std::ranges::find_if(
                merged, [&](const Point& other) { return SquaredDistance(other, mean) < kMergeDistanceMm2; });
            if (twin == merged.end()) {
                merged.push_back(mean);
                mergedCounts.push_back(counts[i]);
            } else if (int& count = mergedCounts[twin - merged.begin()]; count < counts[i]) {
                *twin = mean;
                count = counts[i];
            }
        }
        if (merged.size() == centres.size()) {
            return merged;
        }
        centres = merged;
    }
}

void CParticleFilter::AssociateTargets(ParticleSet& set, TargetSlots& targets, BirthCounters& birthCounters,
                                       int missLimit, double weightSum) {
    std::ranges::sort(set, CompareWeight);
    if (set.front().weight == kNoObservationWeight) {
        for (auto& target : targets) {
            CountMiss(target, missLimit);
        }
        return;
    }
    std::size_t walked = 0;
    for (double sum = 0; walked < set.size() && sum <= kClusteredWeightShare * weightSum; ++walked) {
        sum += set[walked].weight;
    }
    const std::span<Particle> leaders(set.data(), walked);
    std::vector<ParticleCluster> clusters(ClusterParticles(leaders).size());
    for (const Particle& particle : leaders) {
        ParticleCluster& cluster = clusters[particle.label - 1];
        ++cluster.memberCount;
        cluster.weightSum += particle.weight;
        cluster.weightedPositionSum += particle.weight * particle.Position();
    }
    MatchClusters(clusters, targets, birthCounters, missLimit, m_ids);
    for (Particle& particle : leaders) {
        const ParticleCluster& cluster = clusters[particle.label - 1];
        particle.slot = cluster.slot;
        if (cluster.id < kLabelLimit) {
            particle.label = cluster.id;
        }
    }
}

void CParticleFilter::Show(ParticleCloud& cloud) const {
    cloud.m_particleCount = kPersonParticles;
    for (int i = 0; i < kPersonParticles; ++i) {
        cloud.m_particlePos[i] = m_persons[i].Position();
        cloud.m_particleWeight[i] = m_persons[i].weight;
        cloud.m_particleLabel[i] = m_persons[i].label;
    }
}

}  // namespace host
