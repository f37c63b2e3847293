#include <benchmark/benchmark.h>

#include <memory>

#include "host/tracking/particle_filter.h"
#include "tests/support/measure.h"

namespace {

constexpr int kWarmUpCycles = 75;

/// As many clusters as the document holds, of five points each, that sway together.
void FillWithClusters(std::int64_t cycle, host::Measurements& seen) {
    const double sway = 300 * std::sin(static_cast<double>(cycle) / 25);
    seen.floor.m_clusterCount = 0;
    for (int cluster = 0; cluster < host::kMaxClusters; ++cluster) {
        const int column = cluster % 9;
        const int row = cluster / 9;
        for (int point = 0; point < 5; ++point) {
            host::ClusterFloorPoint({-5200 + 1300 * column + 40 * point + sway, -7500.0 + 1500 * row},
                                    seen.floor);
        }
    }
}

/// One whole tracker step, for a number of walkers or for 99 clusters.
void step(benchmark::State& state) {
    const auto size = static_cast<int>(state.range(0));
    const sim::Room room(1, std::min(size, sim::kMaxWalkers));
    const auto contents = std::make_unique<host::Contents>();
    host::Measurements& seen = contents->nodes.measurements;
    const auto filter = std::make_unique<host::CParticleFilter>(1);
    filter->Init(host::kFloorWidthMm, host::kFloorDepthMm);

    std::int64_t cycle = 0;
    const auto measure = [&] {
        size == host::kMaxClusters ? FillWithClusters(cycle++, seen) : support::Measure(room, cycle++, seen);
    };
    while (cycle < kWarmUpCycles) {
        measure();
        filter->Update(seen, contents->tracks);
    }
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        measure();
        state.ResumeTiming();
        filter->Update(seen, contents->tracks);
    }
}

}  // namespace

BENCHMARK(step)->Arg(1)->Arg(5)->Arg(8)->Arg(99)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
