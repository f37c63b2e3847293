#include "host/tracksimpleconumer/publisher.h"

#include <coil/Properties.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <iostream>
#include <mutex>
#include <new>
#include <thread>

#include "host/tracksimpleconumer/zup_track_simple_consumer.h"

namespace {

// clang-format off
const char* kProfile[] = {
    "implementation_id", "ZupTrackSimpleConsumer",
    "type_name",         "ZupTrackSimpleConsumer",
    "description",       "Zup Track Simple Consumer",
    "version",           "1.0.0",
    "vendor",            "Daravo university",
    "category",          "Category",
    "activity_type",     "PERIODIC",
    "kind",              "DataFlowComponent",
    "max_instance",      "1",
    "language",          "C++",
    "lang_type",         "compile",
    ""};
// clang-format on

constexpr std::chrono::milliseconds kShutdownDeadline{1500};

RTC::Manager* g_manager = nullptr;

// A middleware may destroy the component on a thread of its own. The lock is never held across a remote call.
std::mutex g_componentMutex;
ZupTrackSimpleConsumer* g_component = nullptr;

RTC::RTObject_impl* ComponentCreate(RTC::Manager* manager) {
    return new (std::nothrow) ZupTrackSimpleConsumer(manager);
}

void ComponentDelete(RTC::RTObject_impl* component) {
    delete component;
}

// A manager may wait without limit for a frozen peer, or for itself. The program's own work is done by now.
void ShutDownManager(int exitCode, void* /*unused*/) {
    std::promise<void> done;
    const std::jthread watchdog([exitCode, shutdown = done.get_future()] {
        if (shutdown.wait_for(kShutdownDeadline) == std::future_status::timeout) {
            std::fflush(stdout);
            std::_Exit(exitCode);
        }
    });
    g_manager->terminate();
    g_manager->join();
    done.set_value();
}

zup3::track_var ProviderToCall() {
    const std::lock_guard lock(g_componentMutex);
    return g_component != nullptr ? g_component->Consumer().ProviderToCall() : zup3::track_var();
}

}  // namespace

ZupTrackSimpleConsumer::ZupTrackSimpleConsumer(RTC::Manager* manager)
    : RTC::DataFlowComponentBase(manager), m_port("ZUPtrack") {}

ZupTrackSimpleConsumer::~ZupTrackSimpleConsumer() {
    const std::lock_guard lock(g_componentMutex);
    if (g_component == this) {
        g_component = nullptr;
    }
}

RTC::ReturnCode_t ZupTrackSimpleConsumer::onInitialize() {
    m_port.registerConsumer("ZUPtrack", "zup3::track", m_consumer);
    addPort(m_port);
    return RTC::RTC_OK;
}

void ZupTrackSimpleConsumerInit(RTC::Manager* manager) {
    coil::Properties profile(kProfile);
    manager->registerFactory(profile, ComponentCreate, ComponentDelete);
}

void ModuleInitProc(RTC::Manager* manager) {
    ZupTrackSimpleConsumerInit(manager);
    auto* component =
        dynamic_cast<ZupTrackSimpleConsumer*>(manager->createComponent("ZupTrackSimpleConsumer"));
    if (component == nullptr) {
        std::cerr << "Component create failed." << std::endl;
        std::abort();
    }
    const std::lock_guard lock(g_componentMutex);
    g_component = component;
}

void StartRtManager() {
    if (g_manager != nullptr) {
        return;
    }
    static char program[] = "host";
    static char* arguments[] = {program, nullptr};
    // The manager takes SIGINT, and would answer it by ending only itself.
    struct sigaction onInterrupt {};
    sigaction(SIGINT, nullptr, &onInterrupt);
    g_manager = RTC::Manager::init(1, arguments);
    sigaction(SIGINT, &onInterrupt, nullptr);
    g_manager->setModuleInitProc(ModuleInitProc);
    if (!g_manager->activateManager()) {
        // To run it now, or to shut it down, would abort the process.
        std::cerr << "The RT manager cannot be activated (see rtc.conf), so nothing will be published.\n";
        return;
    }
    g_manager->runManager(true);
    // The ORB's own clean-up hangs while a manager runs. Registered last, this comes before it, and before
    // that of any module which the activation loaded.
    on_exit(ShutDownManager, nullptr);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the texts stay valid whatever happens during the call.
void PublishObjectInfo(std::string name, std::string place, std::int32_t x, std::int32_t y, std::int32_t z,
                       double vx, double vy, double vz) {
    const zup3::track_var provider = ProviderToCall();
    if (CORBA::is_nil(provider)) {
        return;
    }
    const auto start = TrackConsumer::Clock::now();
    try {
        provider->UpdateObjInfo(name.c_str(), place.c_str(), x, y, z, vx, vy, vz);
    } catch (const CORBA::Exception& error) {
        const std::lock_guard lock(g_componentMutex);
        if (g_component != nullptr) {
            g_component->Consumer().CallFailed(provider, error, TrackConsumer::Clock::now() - start);
        }
    }
}
