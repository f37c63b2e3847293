#pragma once

#include <atomic>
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

private:
    enum class State { Closed, Open, ClosedForGood };

    bool enter();
    void leave();

    std::atomic<State> m_state = State::Closed;
    std::atomic<int> m_inside = 0;
    std::mutex m_mutex;
    std::condition_variable m_emptied;
};

// What these two guard dies with the JVM: the cached classes and the references in facades and tokens.
// So once it has stopped, they never open again.

/// For the program's calls. Closes before the Java client library is shut down.
inline Gate callGate;

/// For everything else that touches the JVM: deliveries, attaching and detaching. Closes after that shutdown,
/// which may still deliver events.
inline Gate jvmGate;

}  // namespace fenwarde
