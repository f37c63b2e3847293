#include "host/tracking/update_thread.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "host/tracking/logs.h"

namespace host {

void UpdateThreadProc(CParticleFilter& filter, const std::atomic<bool>& run, ChostDoc& document,
                      Observer& observer, const std::string& timeStamp) {
    using Clock = std::chrono::steady_clock;
    constexpr auto kCycle =
        std::chrono::ceil<Clock::duration>(std::chrono::duration<int, std::ratio<1, kCyclesPerSecond>>(1));

    LogFile trackingFile("tracking/tracking(" + timeStamp + ").txt", observer);
    LogFile updateTimes("updatetime/updatetime(" + timeStamp + ").txt", observer);
    const Clock::time_point start = Clock::now();

    for (Clock::time_point due = start; run; std::this_thread::sleep_until(due)) {
        const Clock::time_point cycleStart = Clock::now();
        const int viewMode = document.m_viewMode;
        if (viewMode == kTrackingMode) {
            const Tracks& tracks = filter.Update(document);
            observer.RequestRedraw();
            WriteTrackingLine(trackingFile, Clock::now() - start, tracks.m_targets);
        }
        if (viewMode != kSetupMode) {
            WriteUpdateTime(updateTimes, cycleStart);
        }
        // Lost time is not made up: a burst of cycles would age the targets and shrink their velocities.
        due = std::max(due + kCycle, Clock::now());
    }
    filter.Init(kFloorWidthMm, kFloorDepthMm);
}

}  // namespace host
