// What PublishObjectInfo costs beside a bare call to the same provider: Sorrelin, in another process.

#include <benchmark/benchmark.h>

#include <chrono>

#include "ZUP_TRACK_RTC.hh"
#include "host/tracksimpleconumer/publisher.h"
#include "standins/rt_middleware/remote_port.h"
#include "tests/support/rt_network.h"

namespace {

using Microseconds = std::chrono::duration<double, std::micro>;

template <class Call>
Microseconds TimeOf(const Call& call) {
    const auto start = std::chrono::steady_clock::now();
    call();
    return std::chrono::steady_clock::now() - start;
}

// The two take turns, so that the machine's noise falls on both alike.
void PublishAgainstBareCall(benchmark::State& state, zup3::track_ptr provider) {
    Microseconds bare{};
    Microseconds published{};
    for ([[maybe_unused]] auto iteration : state) {
        bare +=
            TimeOf([&] { provider->UpdateObjInfo("person1", "floor", 1100, 6800, 0, 250.0, -900.0, 0.0); });
        published += TimeOf([] { PublishObjectInfo("person1", "floor", 1100, 6800, 0, 250.0, -900.0, 0.0); });
    }
    state.counters["bare_us"] = {bare.count(), benchmark::Counter::kAvgIterations};
    state.counters["publish_us"] = {published.count(), benchmark::Counter::kAvgIterations};
    state.counters["ratio"] = published / bare;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);

    const support::RtNetwork network;
    const support::ChildProcess sink(network.ManagerCommand("Sorrelin"));
    const std::filesystem::path startFolder = std::filesystem::current_path();
    std::filesystem::current_path(network.Folder());
    StartRtManager();
    std::filesystem::current_path(startFolder);
    network.Connect(support::kPublisherPort, support::kSorrelinPort);

    int noArguments = 0;
    const CORBA::ORB_var orb = CORBA::ORB_init(noArguments, nullptr);  // The manager's: a process has one.
    const rt::NameServer nameServer(orb, network.NameServerAddress(), rt::kToolTimeout);
    const zup3::track_var provider =
        zup3::track::_narrow(rt::RemotePort(nameServer, support::kSorrelinPort).Interfaces()[0].provider);

    benchmark::RegisterBenchmark("PublishAgainstBareCall", PublishAgainstBareCall, provider.in())
        ->UseRealTime();
    benchmark::RunSpecifiedBenchmarks();
}
