// Measures the program `host` from outside, on a virtual screen with software GL, four nodes and five
// walkers.

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "tests/support/desktop.h"
#include "tests/support/rt_network.h"
#include "tests/support/site.h"

namespace {

using support::HostProgram;
using Clock = std::chrono::steady_clock;

constexpr std::chrono::seconds kSpan{10};
constexpr int kCallsPerRedraw = 5;

// The fields of /proc/<pid>/stat, numbered from 1.
double Statistic(const HostProgram& host, int field) {
    std::ifstream file("/proc/" + std::to_string(host.Id()) + "/stat");
    return std::stod(*std::next(std::istream_iterator<std::string>(file), field - 1));
}

double PerSecond(const auto& count) {
    const double before = count();
    const auto start = Clock::now();
    std::this_thread::sleep_for(kSpan);
    const std::chrono::duration<double> passed = Clock::now() - start;
    return (count() - before) / passed.count();
}

void Await(const auto& condition) {
    if (!support::Eventually(condition)) {
        throw std::runtime_error("host does not answer");
    }
}

}  // namespace

int main() {
    const support::Sandbox sandbox;
    const support::VirtualScreen screen;
    unsetenv("LP_NUM_THREADS");
    const support::RtNetwork network;
    const support::RecordingProvider provider(network);
    support::Site site(5);
    support::Site::Settings(4, host::kTrackingMode).Write();
    HostProgram host(network.Folder());
    HostProgram::AwaitWindows("host");
    network.Connect(support::kPublisherPort, support::kRecordingPort);
    HostProgram::Press(HostProgram::Button::Connect);
    Await([&] { return !provider.Calls().empty(); });

    for (const auto& [mode, nextCommand] : {std::pair("tracking", "t"), std::pair("set-up", "f")}) {
        const double redraws =
            PerSecond([&] { return std::ranges::count(provider.Output(), '\n'); }) / kCallsPerRedraw;
        const int before = site.Count(0, nextCommand);
        const auto start = Clock::now();
        HostProgram::Press(HostProgram::Button::ViewSwitch);
        Await([&, command = nextCommand] { return site.Count(0, command) > before; });
        std::printf("%s mode: %.1f redraws a second, %.0f MB resident, a click takes effect within %.0f ms\n",
                    mode, redraws, Statistic(host, 24) * getpagesize() / 1e6,
                    std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }

    HostProgram::Press(HostProgram::Button::Disconnect);
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const double ticks = PerSecond([&] { return Statistic(host, 14) + Statistic(host, 15); });
    std::printf("disconnected and idle: %.1f%% of a core\n", 100 * ticks / sysconf(_SC_CLK_TCK));
    return host.Close().value_or(1);
}
