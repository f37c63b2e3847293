#include <log4cxx/consoleappender.h>
#include <log4cxx/logger.h>
#include <log4cxx/simplelayout.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <future>
#include <latch>
#include <thread>

#include "fenwarde/Event.h"
#include "fenwarde/Location.h"
#include "tests/device_api/support.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

template <class Function>
auto onAnotherThread(const Function& function) {
    return std::async(std::launch::async, function);
}

/// Has the spy misbehave from the very start, when no test could script it yet.
void scriptAtStart(const std::string& method, const std::string& behaviour) {
    setenv("SPY_SCRIPT", (method + " " + behaviour).c_str(), 1);
}

TEST(DeviceLifeCycle, StartsOnceAndStopsOnce) {
    LogCapture log("INFO");
    EXPECT_EQ(ZupSystem::destroy(), ZupSystem::NG_DEVICE_NO_INIT);
    EXPECT_EQ(JniManager::stopVM(), ZupSystem::ERROR_NO_JVM);
    EXPECT_EQ(ZupSystem::detachCurrentThread(), ZupSystem::ERROR_JNI);
    log.take();

    ASSERT_EQ(ZupSystem::initialize(), ZupSystem::OK);
    const std::string jar = std::getenv("ZUPAPI_HOME") + std::string("/device/bin/spy.jar");
    EXPECT_EQ(log.take(), (Lines{
                              "INFO [ZupSystem.Initialize] start",
                              "INFO [JniManager.StartVM] import lib:-Djava.class.path=" + jar + ":.",
                              "INFO [JniManager.StartVM] create jvm ret=0",
                              "INFO [JniManager.StartVM] ret = 0",
                              "INFO [JavaApiInfo.prepare] ret = 0",
                              "INFO [Event.prepare] call java init",
                              "INFO [Event.prepare] ret = 0",
                              "INFO [ZupSystem.Initialize] call java initialize",
                              "INFO [ZupSystem.Initialize] ret = 0",
                              "INFO [ZupSystem.Initialize] end",
                          }));
    EXPECT_EQ(ZupSystem::initialize(), ZupSystem::NG_DEVICE_INIT);
    EXPECT_TRUE(ZupSystem::isInitialize());
    EXPECT_EQ(spy("calls"), "NativeCallbackHandlerImpl.init(Fenwarde)\nZupSystem.initialize()");
    EXPECT_EQ(spy("loader"), "true");
    EXPECT_THAT(spy("property sun.boot.library.path"),
                testing::StartsWith(spy("property java.home") + "/lib:"))
        << "the JVM's own libraries come first";
    log.take();

    EXPECT_EQ(ZupSystem::destroy(), ZupSystem::OK);
    EXPECT_EQ(log.take(), (Lines{
                              "INFO [ZupSystem.destroy] start",
                              "INFO [ZupSystem.destroy] call java destroy",
                              "INFO [JniManager.stopVM] ret = 0",
                              "INFO [ZupSystem.destroy] ret = 0",
                              "INFO [ZupSystem.destroy] end",
                          }));
    EXPECT_FALSE(ZupSystem::isInitialize());
    EXPECT_EQ(JniManager::getJniEnv(), nullptr);
    EXPECT_EQ(ZupSystem::destroy(), ZupSystem::NG_DEVICE_NO_INIT);
    EXPECT_EQ(JniManager::stopVM(), ZupSystem::ERROR_NO_JVM);
}

TEST(DeviceLifeCycle, DoesNotStartWithoutAHomeButDoesOnceItHasOne) {
    unsetenv("ZUPAPI_HOME");
    LogCapture log;
    EXPECT_EQ(ZupSystem::initialize(), ZupSystem::ERROR_START_JVM);
    EXPECT_EQ(log.take(), (Lines{
                              "INFO [ZupSystem.Initialize] start",
                              "DEBUG [JniManager.StartVM] start",
                              "ERROR ZUPAPI_HOME not found.",
                              "INFO [ZupSystem.Initialize] ret = -121",
                              "INFO [ZupSystem.Initialize] end",
                          }));
    useSpy();
    const RunningLibrary library;
}

TEST(DeviceLifeCycle, LeavesTheProgramItsSignals) {
    const sighandler_t own = [](int) {};
    const std::pair<int, sighandler_t> dispositions[]{
        {SIGINT, own}, {SIGTERM, SIG_DFL}, {SIGHUP, own}, {SIGQUIT, SIG_IGN}};
    for (const auto& [number, handler] : dispositions) {
        std::signal(number, handler);
    }
    for (const auto step : {ZupSystem::initialize, ZupSystem::destroy}) {
        ASSERT_EQ(step(), ZupSystem::OK);
        for (const auto& [number, handler] : dispositions) {
            EXPECT_EQ(std::signal(number, handler), handler) << strsignal(number);
        }
    }
}

TEST(DeviceLifeCycle, LeavesTheProgramItsLocaleEvenWhenTheStartFails) {
    useLocale("de_DE.UTF-8");
    ASSERT_NE(std::setlocale(LC_TIME, ""), nullptr);
    const std::string before = std::setlocale(LC_ALL, nullptr);
    const LogCapture log;
    scriptAtStart("ZupSystem.initialize", "-104");
    EXPECT_EQ(ZupSystem::initialize(), -104);
    EXPECT_EQ(std::setlocale(LC_ALL, nullptr), before);
    EXPECT_EQ(uselocale(nullptr), LC_GLOBAL_LOCALE);
    EXPECT_EQ(std::atof("1.5"), 1.5);
}

class DeviceStack : public testing::TestWithParam<rlim_t> {};

TEST_P(DeviceStack, StaysAsDeepAsItsLimitAllows) {
    rlimit stack{};
    getrlimit(RLIMIT_STACK, &stack);
    if (const rlim_t wanted = std::min(GetParam(), stack.rlim_max); stack.rlim_cur != wanted) {
        // Room for the stack is set aside as a program starts, so this one starts again.
        stack.rlim_cur = wanted;
        ASSERT_EQ(setrlimit(RLIMIT_STACK, &stack), 0);
        execl("/proc/self/exe", "test", ("--gtest_filter=" + GTEST_FLAG_GET(filter)).c_str(), nullptr);
    }
    const RunningLibrary library;

    const std::size_t size = std::min<rlim_t>(stack.rlim_cur, 32 << 20) / 8 * 7;
    auto* const bytes = static_cast<volatile char*>(alloca(size));
    for (std::size_t i = 0; i < size; i += 1024) {
        bytes[i] = 1;  // A stack that was cut short ends the process here.
    }
    EXPECT_TRUE(Login().token.isLogin());
}

INSTANTIATE_TEST_SUITE_P(, DeviceStack, testing::Values(8 << 20, 32 << 20, RLIM_INFINITY));

struct FailedStart {
    std::string name;
    std::string home;
    std::string method;
    std::string behaviour;
    int result;
    std::string line;
};

class DeviceFailedStart : public testing::TestWithParam<FailedStart> {};

TEST_P(DeviceFailedStart, IsReportedAndLeavesTheJvmRunningWithNothingPending) {
    const FailedStart& failure = GetParam();
    useSpy(failure.home);
    scriptAtStart(failure.method, failure.behaviour);
    LogCapture log;
    EXPECT_EQ(ZupSystem::initialize(), failure.result);
    const Lines lines = log.take();
    EXPECT_THAT(lines, Contains(failure.line));
    if (failure.result == ZupSystem::ERROR_JNI) {
        EXPECT_THAT(lines, testing::Not(Contains("DEBUG [JavaApiInfo.prepare] end")));
        EXPECT_FALSE(Auth::getInstance("dev", "user", ""));
    }
    EXPECT_FALSE(ZupSystem::isInitialize());
    EXPECT_FALSE(JniManager::getJniEnv()->ExceptionCheck());

    EXPECT_EQ(ZupSystem::initialize(), ZupSystem::ERROR_START_JVM);
    EXPECT_EQ(ZupSystem::destroy(), ZupSystem::NG_DEVICE_NO_INIT);
    EXPECT_EQ(JniManager::stopVM(), ZupSystem::OK) << "the second start has not lost the JVM";
}

const std::vector<FailedStart> kFailedStarts{
    {"NoJar", "nothing_here", "", "", -123, "DEBUG [JavaApiInfo.prepare] 'ZupSystem' class can't be found"},
    {"NoTokenGetter", "without_6", "", "", -123,
     "DEBUG [JavaApiInfo.prepare] 'Auth.Token.getUserid' method can't be found"},
    {"NoLinkVision", "without_29", "", "", -123,
     "ERROR [JavaApiInfo.prepare] 'RobotExtend.linkVision' method can't be found"},
    {"NoConstructor", "without_58", "", "", -123,
     "DEBUG [JavaApiInfo.prepare] 'LocationInfo.<init>' method can't be found"},
    {"NoRegistrationGetter", "without_171", "", "", -123,
     "ERROR [JavaApiInfo.prepare] 'CabinetObjectInfo.getRegistration' method can't be found"},
    {"BindingRefused", "whole", "NativeCallbackHandlerImpl.init", "-1", -124,
     "INFO [Event.prepare] ret = -1"},
    {"BindingThrows", "whole", "NativeCallbackHandlerImpl.init", "throw", -124,
     "INFO [Event.prepare] exception occurred in java"},
    {"JavaRefuses", "whole", "ZupSystem.initialize", "-104", -104, "INFO [ZupSystem.Initialize] ret = -104"},
    {"JavaThrows", "whole", "ZupSystem.initialize", "throw", -100,
     "ERROR [ZupSystem.Initialize] exception occurred in java"},
};

INSTANTIATE_TEST_SUITE_P(, DeviceFailedStart, testing::ValuesIn(kFailedStarts),
                         [](const auto& test) { return test.param.name; });

class DeviceFailedStop : public testing::TestWithParam<std::pair<std::string, int>> {};

TEST_P(DeviceFailedStop, LeavesTheJvmAndItsFacadesRunning) {
    const RunningLibrary library;
    const ApiRef<Location> location = Login().open<Location>();
    script("ZupSystem.destroy", GetParam().first);
    EXPECT_EQ(ZupSystem::destroy(), GetParam().second);
    EXPECT_FALSE(ZupSystem::isInitialize());
    EXPECT_EQ(ZupSystem::initialize(), ZupSystem::ERROR_START_JVM);
    EXPECT_EQ(location->deleteVisionID("v"), ZupSystem::OK);
}

INSTANTIATE_TEST_SUITE_P(, DeviceFailedStop,
                         testing::Values(std::pair("-200", -200), std::pair("throw", -100)),
                         [](const auto& test) { return test.index == 0 ? "JavaRefuses" : "JavaThrows"; });

TEST(DeviceLifeCycle, AThreadIsDetachedOnRequestOrWhenItEnds) {
    const RunningLibrary library;
    const ApiRef<Location> location = Login().open<Location>();
    EXPECT_EQ(ZupSystem::detachCurrentThread(), ZupSystem::ERROR_JNI) << "this one started the JVM";
    const int threads = std::stoi(spy("threads"));

    std::thread([&] {
        LogCapture log("INFO");
        EXPECT_EQ(ZupSystem::detachCurrentThread(), ZupSystem::ERROR_JNI);
        EXPECT_EQ(location->deleteVisionID("v"), ZupSystem::OK);
        EXPECT_EQ(ZupSystem::detachCurrentThread(), ZupSystem::OK);
        EXPECT_EQ(ZupSystem::detachCurrentThread(), ZupSystem::ERROR_JNI);
        const std::string thread = "thread " + std::to_string(gettid());
        EXPECT_THAT(log.take(thread),
                    ElementsAre("INFO [JniManager.getJniEnv] " + thread + "is attached",
                                "INFO [JniManager.removeJniEnv] " + thread + "is detached"));
        EXPECT_EQ(std::stoi(spy("threads")), threads + 1);
    }).join();
    EXPECT_EQ(std::stoi(spy("threads")), threads);
}

TEST(DeviceLifeCycle, StopsFromAnyThreadWhateverTheOthersHaveDone) {
    std::latch started(1);
    std::latch stopped(1);
    const std::jthread starterThatLivesOn([&] {
        EXPECT_EQ(ZupSystem::initialize(), ZupSystem::OK);
        started.count_down();
        stopped.wait();
    });
    started.wait();
    const ApiRef<Location> location = Login().open<Location>();
    std::thread([&] { EXPECT_EQ(location->deleteVisionID("v"), ZupSystem::OK); }).join();

    EXPECT_EQ(onAnotherThread(ZupSystem::destroy).get(), ZupSystem::OK);
    stopped.count_down();
}

TEST(DeviceLifeCycle, RacingStartsAndStopsExcludeEachOther) {
    std::atomic<int> starts = 0;
    std::atomic<int> stops = 0;
    std::vector<std::jthread> threads;
    for (int i = 0; i < 8; ++i) {
        threads.emplace_back([&] {
            const int start = ZupSystem::initialize();
            const int stop = ZupSystem::destroy();
            EXPECT_THAT(start, testing::AnyOf(0, -102, -121));
            EXPECT_THAT(stop, testing::AnyOf(0, -103));
            starts += start == ZupSystem::OK ? 1 : 0;
            stops += stop == ZupSystem::OK ? 1 : 0;
        });
    }
    threads.clear();
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(stops, 1);
}

/// Keeps a delivery running until the test releases it.
struct Hold final : CallbackHandler {
    void handle(EventData& /*data*/) override {
        running.count_down();
        released.wait();
    }

    std::latch running{1};
    std::latch released{1};
};

TEST(DeviceLifeCycle, DestroyWaitsForACallInFlightAndTurnsLaterOnesAway) {
    const RunningLibrary library;
    Login login;
    const ApiRef<Location> location = login.open<Location>();

    // The spy delivers an event in the middle of the call, and waits for the handler.
    Hold hold;
    login.open<Event>()->subscribeEvent(1, hold);
    script("Location.getVisionIDByRobotID", "deliver");
    std::string visionid;
    auto call = onAnotherThread([&] { return location->getVisionIDByRobotID("r", visionid); });
    hold.running.wait();

    LogCapture log("INFO");
    auto destroy = onAnotherThread(ZupSystem::destroy);
    EXPECT_TRUE(eventually([&] { return location->deleteVisionID("v") == ZupSystem::ERROR_JNI; }));
    EXPECT_THAT(log.take("call java destroy"), IsEmpty());
    hold.released.count_down();
    EXPECT_EQ(call.get(), ZupSystem::OK);
    EXPECT_EQ(visionid, kUtf8A);
    EXPECT_EQ(destroy.get(), ZupSystem::OK);
}

TEST(DeviceLifeCycle, DestroyWaitsForARunningHandler) {
    const RunningLibrary library;
    Login login;
    const ApiRef<Event> event = login.open<Event>();
    Hold hold;
    event->subscribeEvent(1, hold);
    spy("post NotifyEventType,Deviceid=dev,Eventid=1");
    hold.running.wait();

    auto destroy = onAnotherThread(ZupSystem::destroy);
    EXPECT_TRUE(eventually([&] { return login.token.getValue() == nullptr; })) << "it gets as far as the JVM";
    EXPECT_EQ(destroy.wait_for(std::chrono::seconds(1)), std::future_status::timeout);
    hold.released.count_down();
    EXPECT_EQ(destroy.get(), ZupSystem::OK);
}

TEST(DeviceLifeCycle, AHandlerCallsTheLibraryWhileAnotherThreadIsInDestroy) {
    const RunningLibrary library;
    Login login;
    const ApiRef<Event> event = login.open<Event>();
    std::vector<int> results;
    Callback handler([&](EventData&) {
        results = {event->registerEvent(2), ZupSystem::destroy(), ZupSystem::initialize(),
                   ZupSystem::detachCurrentThread()};
    });
    event->subscribeEvent(1, handler);

    deliver("NotifyEventType,Deviceid=dev,Eventid=1");
    EXPECT_THAT(results, ElementsAre(0, -122, -102, -123));
    ASSERT_TRUE(ZupSystem::isInitialize());

    script("ZupSystem.destroy", "deliver");
    EXPECT_EQ(ZupSystem::destroy(), ZupSystem::OK);
    EXPECT_THAT(results, ElementsAre(-123, -103, -121, -123));
}

TEST(DeviceLifeCycle, WhatWasObtainedBeforeDestroyIsRefusedAfterIt) {
    const RunningLibrary library;
    Login login;
    const ApiRef<Location> location = login.open<Location>();
    ASSERT_EQ(ZupSystem::destroy(), ZupSystem::OK);
    EXPECT_EQ(ZupSystem::initialize(), ZupSystem::ERROR_START_JVM);

    LogCapture log;
    std::string robotid = "untouched";
    EXPECT_EQ(location->getRobotIDByVisionID("v", robotid), ZupSystem::ERROR_JNI);
    EXPECT_EQ(robotid, "untouched");
    EXPECT_EQ(log.take(), (Lines{"DEBUG [Location :: getRobotIDByVisionID] start",
                                 "INFO [Location :: getRobotIDByVisionID] ret = -123",
                                 "DEBUG [Location :: getRobotIDByVisionID] end"}));
    EXPECT_FALSE(login.open<Location>());
    EXPECT_EQ(login.token.getValue(), nullptr);
    EXPECT_FALSE(login.auth->login().isLogin());
    EXPECT_EQ(login.auth->logout(), ZupSystem::ERROR_JNI);
}

/// Made before main, so it outlives every static object that is made on first use.
struct LastGlobal {
    ~LastGlobal() {
        if (event &&
            (event->notifyEvent(1, kEucA) != ZupSystem::OK || ZupSystem::destroy() != ZupSystem::OK)) {
            std::abort();
        }
    }

    ApiRef<Event> event;
} lastGlobal;

TEST(DeviceLifeCycle, TheDestructorOfAGlobalMayCallAndDestroyTheLibrary) {
    useLocale("ja_JP.EUC-JP");
    const auto logger = log4cxx::Logger::getLogger("com.vum.yolv.zup2_cpp");
    logger->addAppender(
        std::make_shared<log4cxx::ConsoleAppender>(std::make_shared<log4cxx::SimpleLayout>()));
    logger->setLevel(log4cxx::Level::getDebug());
    ASSERT_EQ(ZupSystem::initialize(), ZupSystem::OK);
    lastGlobal.event = Login().open<Event>();
    EXPECT_EQ(lastGlobal.event->notifyEvent(1, kEucA), ZupSystem::OK);
}

}  // namespace
