#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace fenwarde {

/// Keeps threads off a JVM that is about to stop. Passing takes no lock and never waits: at a closed gate a
/// thread is turned away, so it cannot deadlock with the one that closed it.
class Gate {
public:
    /// A thread's stay behind a gate. False if it was turned away.
    class Pass {
    public:
        explicit Pass(Gate& gate) noexcept;
        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;
        ~Pass();

        explicit operator bool() const { return m_gate != nullptr; }

    private:
        Gate* m_gate;
    };

    /// Whether the calling thread is behind a gate, where closing one would wait for the thread itself.
    static bool holdsPass();

    /// Does nothing once the gate is closed for good.
    void open();

    /// Both return when everyone has left.
    void close();
    void closeForGood();

    /// Closes for good, but waits only so long for those inside.
    void abandon(std::chrono::milliseconds patience);

private:
    enum class State { Closed, Open, ClosedForGood };

    bool enter();
    void leave();

    std::atomic<State> m_state = State::Closed;
    std::atomic<int> m_inside = 0;
    std::mutex m_mutex;
    std::condition_variable m_emptied;
};

// The cached classes and the references in facades and tokens die with the JVM, so once it has stopped, the
// first two never open again.

/// For the program's calls. Closes before the Java client library is shut down.
inline Gate callGate;

/// For everything else that touches the JVM: deliveries, attaching and detaching. Closes after that shutdown,
/// which may still deliver events.
inline Gate jvmGate;

/// For deliveries. Closes when the process exits with the JVM running, whose threads would otherwise go on
/// delivering while static objects are destroyed.
inline Gate exitGate;

}  // namespace fenwarde
