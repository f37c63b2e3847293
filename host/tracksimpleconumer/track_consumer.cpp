#include "host/tracksimpleconumer/track_consumer.h"

#include <iostream>
#include <utility>

namespace {

constexpr std::chrono::milliseconds kCallTimeout{200};
constexpr std::chrono::seconds kPauseAfterTimeout{1};

void LimitCallTime(CORBA::Object_ptr object) {
    if (!CORBA::is_nil(object)) {
        omniORB::setClientCallTimeout(object, static_cast<CORBA::ULong>(kCallTimeout.count()));
    }
}

}  // namespace

bool TrackConsumer::setObject(CORBA::Object_ptr object) {
    const std::lock_guard lock(m_mutex);
    // Narrowing may itself call the provider, and may give a new reference: both need the limit.
    LimitCallTime(object);
    const bool accepted = Base::setObject(object);
    LimitCallTime(_ptr());
    m_pausedUntil = {};
    m_failureReported = false;
    return accepted;
}

void TrackConsumer::releaseObject() {
    const std::lock_guard lock(m_mutex);
    Base::releaseObject();
}

zup3::track_var TrackConsumer::ProviderToCall() {
    const std::lock_guard lock(m_mutex);
    return Clock::now() < m_pausedUntil ? zup3::track::_nil() : zup3::track::_duplicate(_ptr());
}

void TrackConsumer::CallFailed(zup3::track_ptr provider, const CORBA::Exception& error,
                               Clock::duration duration) {
    {
        const std::lock_guard lock(m_mutex);
        if (provider != _ptr()) {
            return;  // Replaced during the call. Its successor is not to blame.
        }
        // A time-out is told by the time it took: its exception depends on the ORB's version and settings,
        // and on whether it struck while connecting.
        if (duration > kCallTimeout / 2) {
            m_pausedUntil = Clock::now() + kPauseAfterTimeout;
        }
        if (std::exchange(m_failureReported, true)) {
            return;
        }
    }
    std::cerr << "The provider at port ZUPtrack does not answer (" << error._name()
              << "); publications are lost until it does.\n";
}
