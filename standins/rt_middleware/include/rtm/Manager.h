#pragma once

#include <coil/Properties.h>
#include <rtm/DataFlowComponentBase.h>

#include <atomic>
#include <memory>

namespace RTC {

// The process's one manager: it owns the ORB and the components. Nothing here throws: a failure gets one line
// on the error stream. terminate() may be called from any thread, all else from one thread at a time.
//
// It has an installed middleware's awkward habits, so that what works here works there: it takes SIGINT, it
// never shuts itself down, and to run or join it after a failed activation aborts the process.
class Manager {
public:
    using InitProc = void (*)(Manager*);
    using CreateProc = RTObject_impl* (*)(Manager*);
    using DeleteProc = void (*)(RTObject_impl*);

    // Reads the configuration ("-f FILE", else ./rtc.conf, else defaults) and starts the ORB. If that fails,
    // there is a manager all the same, whose activation fails. From now on SIGINT calls terminate().
    static Manager* init(int argc, char** argv);

    void setModuleInitProc(InitProc procedure);

    // Loads the configured modules, runs the init procedure, creates and activates the configured components,
    // and begins to bind the components' names.
    bool activateManager();

    // Requests are served on the ORB's threads either way; to block is to join().
    void runManager(bool noBlock);

    // False if the profile's "implementation_id" already has a factory.
    bool registerFactory(coil::Properties& profile, CreateProc create, DeleteProc destroy);

    // Creates and initialises a component, which the manager owns. Null on failure.
    RTObject_impl* createComponent(const char* implementationId);

    // Asks for the shutdown.
    void terminate();

    // Waits for terminate(), then unbinds the names, destroys the components and ends the ORB.
    void join();

private:
    class Runtime;

    Manager(int argc, char** argv);
    ~Manager();

    void RequireRuntime() const;

    InitProc m_initProc = nullptr;
    std::unique_ptr<Runtime> m_runtime;  // Null after a failed start or activation, and after the shutdown.
    std::atomic<bool> m_terminated = false;
};

}  // namespace RTC
