#include "device_api/jvm/gate.h"

namespace fenwarde {
namespace {

thread_local int passesHeld = 0;

}  // namespace

Gate::Pass::Pass(Gate& gate) noexcept : m_gate(gate.enter() ? &gate : nullptr) {
    if (m_gate) {
        ++passesHeld;
    }
}

Gate::Pass::~Pass() {
    if (m_gate) {
        --passesHeld;
        m_gate->leave();
    }
}

bool Gate::holdsPass() {
    return passesHeld > 0;
}

void Gate::open() {
    State expected = State::Closed;
    m_state.compare_exchange_strong(expected, State::Open);
}

void Gate::close() {
    State expected = State::Open;
    m_state.compare_exchange_strong(expected, State::Closed);
    std::unique_lock lock(m_mutex);
    m_emptied.wait(lock, [this] { return m_inside == 0; });
}

void Gate::closeForGood() {
    m_state = State::ClosedForGood;
    close();
}

void Gate::abandon(std::chrono::milliseconds patience) {
    m_state = State::ClosedForGood;
    std::unique_lock lock(m_mutex);
    m_emptied.wait_for(lock, patience, [this] { return m_inside == 0; });
}

bool Gate::enter() {
    if (m_state != State::Open) {
        return false;  // Uncounted, so that threads which keep knocking cannot hold up close().
    }
    ++m_inside;
    if (m_state == State::Open) {
        return true;
    }
    leave();
    return false;
}

void Gate::leave() {
    if (--m_inside == 0 && m_state != State::Open) {
        const std::lock_guard lock(m_mutex);
        m_emptied.notify_all();
    }
}

}  // namespace fenwarde
