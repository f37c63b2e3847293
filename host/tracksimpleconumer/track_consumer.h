#pragma once

// The consumer's header needs the ORB's, and does not include it.
#include <omniORB4/CORBA.h>

#include <rtm/CorbaConsumer.h>

#include <chrono>
#include <mutex>

#include "ZUP_TRACK_RTC.hh"

// A consumer of zup3::track that one thread can use while the middleware's threads connect and disconnect it,
// and that keeps a provider which does not answer from holding that thread up.
class TrackConsumer : public RTC::CorbaConsumer<zup3::track> {
public:
    using Clock = std::chrono::steady_clock;

    bool setObject(CORBA::Object_ptr object) override;
    void releaseObject() override;

    // The caller's own reference to the provider; nil if there is none, or during the pause after a time-out.
    zup3::track_var ProviderToCall();

    // Takes note of a call that failed after `duration`.
    void CallFailed(zup3::track_ptr provider, const CORBA::Exception& error, Clock::duration duration);

private:
    using Base = RTC::CorbaConsumer<zup3::track>;

    std::recursive_mutex m_mutex;  // Recursive, because the base's setObject may call releaseObject.
    Clock::time_point m_pausedUntil;
    bool m_failureReported = false;
};
