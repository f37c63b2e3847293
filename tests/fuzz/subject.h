#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdlib>

#include "host/document/document.h"
#include "host/tracking/particle_filter.h"
#include "tests/support/sandbox.h"
#include "tests/support/witness.h"

namespace fuzz {

struct WithoutSettings {
    WithoutSettings() {
        static const support::Sandbox sandbox;
        std::filesystem::remove(sandbox.SettingsFile());
    }
};

// A new document and tracker for each input, so that a finding repeats from that input alone.
struct Subject : WithoutSettings {
    Subject() { filter.Init(host::kFloorWidthMm, host::kFloorDepthMm); }

    // Whatever was read, the tracker must place every person on or near the floor.
    void TrackAndCheck() {
        for (const auto& target : filter.Update(document).m_targets) {
            if (target &&
                !(std::abs(target->x) < host::kFloorWidthMm && std::abs(target->y) < host::kFloorDepthMm)) {
                std::abort();
            }
        }
    }

    support::Witness witness;
    host::ChostDoc document;
    host::CParticleFilter filter{1};
};

// A valid file with parts overwritten, and perhaps cut short. Starting from nothing, a fuzzer would spend
// its time on the first marker.
inline std::string Damage(std::string file, FuzzedDataProvider& input, auto pickOffset) {
    const bool cut = input.ConsumeIntegralInRange(0, 7) == 7;
    while (input.remaining_bytes() > 0) {
        const std::size_t offset = std::min<std::size_t>(pickOffset(), file.size());
        const std::string patch = input.ConsumeRandomLengthString(600);
        file.replace(offset, patch.size(), patch);
        if (cut && input.remaining_bytes() == 0) {
            file.resize(offset);
        }
    }
    return file;
}

}  // namespace fuzz
