#pragma once

#include <cstdint>
#include <string>

// Starts this process's RT manager, configured by ./rtc.conf if there is one, and creates the component
// ZupTrackSimpleConsumer in it. Returns at once, and does nothing when called again. The manager is shut down
// when the process exits, which waits 1.5 s for that at most. If it cannot be activated, a line on the error
// stream says that nothing will be published. SIGINT is handled as before the call.
void StartRtManager();

// Hands one object to the provider that is connected to the component's port, if any. Never throws. A
// provider that does not answer holds the caller up for 200 ms, and is then left alone for a second.
void PublishObjectInfo(std::string name, std::string place, std::int32_t x, std::int32_t y, std::int32_t z,
                       double vx, double vy, double vz);
