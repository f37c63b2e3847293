#include <gmock/gmock.h>
#include <sys/fsuid.h>

#include <map>
#include <memory>
#include <numeric>

#include "host/tracking/clustering.h"
#include "host/tracking/logs.h"
#include "host/tracking/particle_filter.h"
#include "tests/support/measure.h"
#include "tests/support/sandbox.h"
#include "tests/support/witness.h"

namespace host {
namespace {

using testing::ElementsAre;

int CountTargets(const TargetSlots& targets) {
    return static_cast<int>(
        std::ranges::count_if(targets, [](const auto& slot) { return slot.has_value(); }));
}

class Filter : public testing::Test {
protected:
    void Restart(std::uint64_t seed) {
        m_filter = std::make_unique<CParticleFilter>(seed);
        m_filter->Init(kFloorWidthMm, kFloorDepthMm);
        m_tracks = {};
    }

    void Step(int cycles = 1) {
        while (cycles-- > 0) {
            m_filter->Update(m_seen, m_tracks);
        }
    }

    std::unique_ptr<CParticleFilter> m_filter;
    Measurements m_seen;
    Tracks m_tracks;
};

// Multiple-object tracking accuracy: one less the misses, false tracks and id switches per true position.
class Score {
public:
    void Add(const std::vector<sim::Vector>& walkers, TargetSlots targets) {
        for (int walker = 0; walker < std::ssize(walkers); ++walker, ++m_truths) {
            const auto error = [&](const std::optional<CTarget>& target) {
                return target ? std::abs(sim::Vector(target->x, target->y) - walkers[walker]) : HUGE_VAL;
            };
            std::optional<CTarget>& nearest = *std::ranges::min_element(targets, {}, error);
            if (error(nearest) > kGateMm) {
                ++m_faults;
                continue;
            }
            m_errors.push_back(error(nearest));
            int& lastId = m_ids.try_emplace(walker, nearest->id).first->second;
            m_faults += std::exchange(lastId, nearest->id) != nearest->id ? 1 : 0;
            nearest.reset();
        }
        m_faults += CountTargets(targets);
    }

    double Mota() const { return 1 - m_faults / m_truths; }
    double MeanErrorMm() const { return std::reduce(m_errors.begin(), m_errors.end()) / m_errors.size(); }

private:
    static constexpr double kGateMm = 750;
    double m_truths = 0;
    double m_faults = 0;
    std::vector<double> m_errors;
    std::map<int, int> m_ids;
};

class Accuracy : public Filter, public testing::WithParamInterface<int> {};

TEST_P(Accuracy, FollowsWalkersFromTheFirstScan) {
    double meanErrorMm = 0;
    const std::array seeds{1, 2, 3, 4};
    for (const int seed : seeds) {
        const sim::Room room(seed, GetParam());
        Restart(seed);
        Score score;
        for (int scan = 0; scan < 10 * sim::kScansPerSecond; ++scan) {
            support::Measure(room, scan, m_seen);
            Step();
            score.Add(room.Walkers(1.0 * scan / sim::kScansPerSecond), m_tracks.m_targets);
        }
        std::printf("%d walkers, seed %d: MOTA %.3f, mean error %.0f mm\n", GetParam(), seed, score.Mota(),
                    score.MeanErrorMm());
        EXPECT_GE(score.Mota(), 0.97);
        meanErrorMm += score.MeanErrorMm() / seeds.size();
    }
    EXPECT_LE(meanErrorMm, 100);
}

INSTANTIATE_TEST_SUITE_P(Walkers, Accuracy, testing::Range(1, 9));

TEST_F(Filter, PersonIsShownAndOutlivesTheMeasurementsBy21Cycles) {
    Restart(1);
    ClusterFloorPoint({-2900, 4100}, m_seen.floor);
    Step(30);
    ASSERT_EQ(CountTargets(m_tracks.m_targets), 1);
    const CTarget person = *m_tracks.m_targets[0];
    EXPECT_LT(cv::norm(person.Position() - Point(-2900, 4100)), 50);
    EXPECT_EQ(m_tracks.m_grid[65][15], 1.0);
    EXPECT_EQ(m_tracks.particles.m_particleCount, 2000);
    EXPECT_EQ(m_tracks.particles.m_particleLabel[0], person.id);
    EXPECT_TRUE(std::ranges::is_sorted(m_tracks.particles.m_particleWeight, std::greater()));

    m_seen.floor.m_clusterCount = 0;
    Step(21);
    ASSERT_TRUE(m_tracks.m_targets[0]);
    EXPECT_EQ(m_tracks.m_targets[0]->Position(), person.Position());
    EXPECT_EQ(m_tracks.m_grid[65][15], 0.0);
    Step();
    EXPECT_EQ(CountTargets(m_tracks.m_targets), 0);

    Step(50);  // With nothing to follow the particles drift, but leave the floor only by their jitter.
    for (const Point& place : std::span(m_tracks.particles.m_particlePos).first(2000)) {
        ASSERT_LT(std::abs(place[0]), kFloorWidthMm / 2 + 100);
        ASSERT_LT(std::abs(place[1]), kFloorDepthMm / 2 + 100);
    }
}

class Association : public testing::Test {
protected:
    static ParticleCluster At(double x, int members = 5, double weight = 2) {
        return {members, weight, Point(x * weight, 0)};
    }

    // The ids that the clusters are given.
    std::vector<int> Match(std::vector<ParticleCluster> clusters) {
        MatchClusters(clusters, m_targets, m_birthCounters, 20, m_ids);
        std::vector<int> ids;
        std::ranges::transform(clusters, std::back_inserter(ids), &ParticleCluster::id);
        return ids;
    }

    TargetSlots m_targets;
    BirthCounters m_birthCounters{};
    TargetIds m_ids;
};

TEST_F(Association, FirstPersonIsBornAtOnceAndOthersOnTheirFifthCycleInARow) {
    EXPECT_THAT(Match({At(0), At(3000)}), ElementsAre(1, 0));
    for (int round = 0; round < 2; ++round) {
        Match({At(0)});
        for (int cycle = 0; cycle < 4; ++cycle) {
            EXPECT_THAT(Match({At(0), At(3000), At(6000)}), ElementsAre(1, 0, 0));
        }
    }
    EXPECT_THAT(Match({At(0), At(3000), At(6000)}), ElementsAre(1, 2, 3));
    EXPECT_THAT(m_targets[2]->historyX, testing::Each(6000));
}

TEST_F(Association, MatchesWithinAMetreAndSkipsClustersThatAreSmallOrWeightless) {
    EXPECT_THAT(Match({At(0, 4), At(0, 9, 0.0), At(10)}), ElementsAre(0, 0, 1));
    EXPECT_THAT(Match({At(1011)}), ElementsAre(0));
    EXPECT_EQ(m_targets[0]->missCount, 1);
    EXPECT_THAT(Match({At(1010), At(10)}), ElementsAre(1, 0));
    EXPECT_EQ(m_targets[0]->missCount, 0);
    EXPECT_THAT(std::span(m_targets[0]->historyX).first(2), ElementsAre(1010, 10));
}

TEST_F(Association, IdsStartAgainAfter100001) {
    for (int id = 1; id <= 100'001; ++id) {
        ASSERT_EQ(m_ids.Next(), id);
    }
    EXPECT_EQ(m_ids.Next(), 1);
}

TEST(Clustering, NearGroupsMergeAndEmptyCentresDropOut) {
    ParticleSet set{{.x = 0}, {.x = 999}, {.x = 999}, {.x = 3000}, {.x = 4000}};
    EXPECT_EQ(ClusterParticles(RankByWeight(set), {{-5000, 0}, {0, 0}, {999, 0}, {3000, 0}, {4000, 0}}), 3);
    std::vector<int> labels;
    std::ranges::transform(set, std::back_inserter(labels), &Particle::label);
    EXPECT_THAT(labels, ElementsAre(1, 1, 1, 2, 3));

    // Only the centre of the larger group reaches the third, whether it comes first or second.
    set = {{.x = 0}, {.x = 900}, {.x = 900}, {.x = 1850}};
    EXPECT_EQ(ClusterParticles(RankByWeight(set), {{0, 0}, {900, 0}, {1850, 0}}), 1);
    EXPECT_EQ(ClusterParticles(RankByWeight(set), {{900, 0}, {0, 0}, {1850, 0}}), 1);
}

TEST(ShortCuts, NearestSiteAgreesWithAFullSearch) {
    Random random(1);
    // Coarse, for ties, and reaching beyond the floor.
    const auto somewhere = [&] { return Point(random.Below(150) - 75, random.Below(210) - 105) * 100.0; };
    for (const int count : {1, 5, 99, 297}) {
        std::vector<Point> sites(count);
        std::ranges::generate(sites, somewhere);
        NearestSite search(sites);
        for (int i = 0; i < 10'000; ++i) {
            const Point point = somewhere();
            const auto distance = [&](const Point& site) { return SquaredDistance(site, point); };
            ASSERT_EQ(search.Find(point), std::ranges::min_element(sites, {}, distance) - sites.begin());
        }
    }
}

TEST(ShortCuts, RankingAgreesWithAStableSort) {
    Random random(1);
    ParticleSet set(2000);
    Ranking expected;
    for (Particle& particle : set) {
        particle.weight = random.Below(5) * std::exp(-random.Below(200)) * (1 + random.Below(3) * 1e-12);
        expected.push_back(&particle);
    }
    std::ranges::stable_sort(expected, CompareWeight);
    EXPECT_EQ(RankByWeight(set), expected);
}

TEST(ShortCuts, GaussianIsStandardNormal) {
    Random random(1);
    std::vector<double> draws(200'000);
    std::ranges::generate(draws, [&] { return random.Gaussian(); });
    for (const double limit : {-3.0, -1.0, 0.0, 0.5, 2.0}) {
        const double below = std::ranges::count_if(draws, [&](double draw) { return draw < limit; });
        EXPECT_NEAR(below / draws.size(), std::erfc(-limit / std::sqrt(2)) / 2, 0.004) << limit;
    }
    EXPECT_NEAR(std::inner_product(draws.begin() + 1, draws.end(), draws.begin(), 0.0) / draws.size(), 0,
                0.01);
}

TEST(Bearings, WedgeLiesBetweenTheRaysInEitherOrder) {
    for (const DetectionRecord record : {DetectionRecord{-10, 10}, DetectionRecord{10, -10}}) {
        const Wedge wedge = BearingWedge({.x = 100, .y = 0, .heading = 90}, record, 18000);
        EXPECT_TRUE(wedge.Contains({270, 1000}));
        EXPECT_FALSE(wedge.Contains({280, 1000}));
        EXPECT_FALSE(wedge.Contains({100, -1}));
        EXPECT_FALSE(wedge.Contains({100, 17800}));
    }
}

TEST(Logs, KeepWholeLinesAndReportAFailureOnce) {
    const support::Sandbox sandbox;
    support::Witness witness;
    LogFile log("folder/log.txt", witness);
    TargetSlots targets;
    WriteTrackingLine(log, std::chrono::microseconds(13'999), targets);
    targets[0] = CTarget{5, -0.9, 12.9};
    targets[98] = CTarget{6, -5999.9, 9000};
    WriteTrackingLine(log, std::chrono::milliseconds(61'005), targets);
    {
        const support::FileSizeLimit limit(50);
        log.WriteLine("more than fits");
        log.WriteLine("more than fits");
    }
    EXPECT_EQ(support::ReadFile("folder/log.txt"), "0.013000;\r\n61.005000;0:0,12,98:-5999,9000,\r\n");
    EXPECT_THAT(witness.TakeMessages(), ElementsAre(testing::StartsWith("Cannot write folder/log.txt: ")));

    LogFile("folder/log.txt/other.txt", witness).WriteLine("lost");
    EXPECT_THAT(witness.TakeMessages(),
                ElementsAre(testing::StartsWith("Cannot create folder/log.txt/other.txt: ")));

    std::filesystem::permissions(".", std::filesystem::perms{0555});
    const int user = setfsuid(65534);  // Root could write there all the same.
    LogFile("new/log.txt", witness).WriteLine("lost");
    setfsuid(user);
    std::filesystem::permissions(".", std::filesystem::perms::owner_all);
    EXPECT_THAT(witness.TakeMessages(), ElementsAre("Cannot create new/log.txt: Permission denied"));
}

}  // namespace
}  // namespace host
