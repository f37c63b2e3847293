#pragma once

#include <atomic>
#include <string>

#include "host/document/document.h"
#include "host/document/observer.h"
#include "host/tracking/particle_filter.h"

namespace host {

/// Histories, miss limits and velocities count in cycles, and are tuned to this rate.
constexpr int kCyclesPerSecond = 75;

/// Runs one tracker step a cycle while the view is in tracking mode, until `run` is cleared. Writes the
/// tracking log and the update-time log, with `timeStamp` in their names.
void UpdateThreadProc(CParticleFilter& filter, const std::atomic<bool>& run, ChostDoc& document,
                      Observer& observer, const std::string& timeStamp);

}  // namespace host
