#include <list>
#include <sstream>

#include "fenwarde/Event.h"
#include "fenwarde/Module.h"
#include "fenwarde/Task.h"
#include "tests/device_api/support.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::string kEvent5 = "NotifyEventType,Deviceid=dev,Eventid=5";
const std::string kTask = "SendTaskType,Deviceid=dev";
const std::string kModuleA = "CallHandlerType,Deviceid=dev,Moduleid=A";

class DeviceDelivery : public testing::Test {
protected:
    /// A handler that notes its name when it is called.
    const Callback& named(const std::string& name) {
        return m_handlers.emplace_back([this, name](EventData&) { m_called.push_back(name); });
    }

    Lines receiversOf(const std::string& payload, int result = ZupSystem::OK) {
        EXPECT_EQ(deliver(payload), result) << payload;
        return std::exchange(m_called, {});
    }

    const RunningLibrary library;
    Login bob{"dev", "bob"};
    Login amy{"dev", "amy"};

private:
    std::list<Callback> m_handlers;
    Lines m_called;
};

TEST_F(DeviceDelivery, GoesByEventDeviceAndModuleToAllUsersInTheirOrder) {
    bob.open<Event>()->subscribeEvent(5, named("bob 5"));
    bob.open<Event>()->subscribeEvent(5, named("too late"));
    bob.open<Event>()->subscribeEvent(0, named("bob 0"));
    amy.open<Event>()->subscribeEvent(5, named("amy 5"));
    Login("other", "amy").open<Event>()->subscribeEvent(5, named("elsewhere"));
    const ApiRef<Event> reserved = amy.open<Event>();
    EXPECT_EQ(reserved->subscribeEvent(EventInfo::EVENTID_TASK, named("no task handler")), ZupSystem::OK);
    EXPECT_EQ(reserved->subscribeEvent(EventInfo::EVENTID_MODULE, named("no module")), ZupSystem::OK);
    bob.open<Task>()->setTaskHandler(&named("task"));
    bob.open<Module>()->setHandler("A", &named("A"));
    amy.open<Module>()->setHandler("0", &named("0"));
    bob.open<Event>()->unsubscribeEvent(EventInfo::EVENTID_TASK);
    reserved->unsubscribeEvent(EventInfo::EVENTID_MODULE);
    EXPECT_THAT(spy("calls"), testing::EndsWith("Event.unsubscribeEvent(-2)"));

    using Case = std::pair<std::string, Lines>;
    for (const auto& [payload, receivers] : std::vector<Case>{
             {kEvent5, {"amy 5", "bob 5"}},
             {"NotifyEventType,Deviceid=other,Eventid= 005th", {"elsewhere"}},
             {"NotifyEventType,Deviceid=dev,Eventid=6", {}},
             {"NotifyEventType,Deviceid=dev,Eventid=0", {"bob 0"}},
             {"NotifyEventType,Deviceid=dev,Eventid=five", {}},
             {"NotifyEventType,Deviceid=dev", {}},
             {"NotifyEventType,Deviceid=dev,Eventid=-1", {}},
             {"NotifyEventType,Deviceid=dev,Eventid=-2", {}},
             {kTask, {"task"}},
             {kModuleA, {"A"}},
             {"CallHandlerType,Deviceid=dev,Moduleid=0", {"0"}},
             {"CallHandlerType,Deviceid=dev,Moduleid=B", {}},
             {"null", {}},
             {"some string", {}},
         }) {
        EXPECT_EQ(receiversOf(payload), receivers) << payload;
    }
}

TEST_F(DeviceDelivery, RegistrationsChangeOnlyWhenJavaAgrees) {
    const auto registerAll = [&] {
        bob.open<Event>()->subscribeEvent(5, named("event"));
        bob.open<Task>()->setTaskHandler(&named("task"));
        bob.open<Module>()->setHandler("A", &named("module"));
    };
    const auto removeAll = [&] {
        bob.open<Event>()->unsubscribeEvent(5);
        bob.open<Task>()->setTaskHandler(nullptr);
        bob.open<Module>()->setHandler("A", nullptr);
    };
    const auto javaDoes = [](const char* behaviour) {
        for (const char* method : {"Event.subscribeEvent", "Event.unsubscribeEvent", "Task.setTaskHandler",
                                   "Module.setHandler", "Auth.logout"}) {
            script(method, behaviour);
        }
    };
    const auto handlers = [&] {
        return receiversOf(kEvent5).size() + receiversOf(kTask).size() + receiversOf(kModuleA).size();
    };

    for (const char* failure : {"-205", "1", "throw"}) {
        SCOPED_TRACE(failure);
        javaDoes(failure);
        registerAll();
        EXPECT_EQ(handlers(), 0);
        javaDoes("0");
        registerAll();
        javaDoes(failure);
        removeAll();
        bob.auth->logout();
        EXPECT_EQ(handlers(), 3);
        javaDoes("0");
        removeAll();
        EXPECT_EQ(handlers(), 0);
    }

    registerAll();
    amy.open<Event>()->subscribeEvent(5, named("amy"));
    Login("other", "bob").auth->logout();
    EXPECT_EQ(handlers(), 4);
    bob.auth->logout();
    EXPECT_EQ(handlers(), 1);
    EXPECT_THAT(receiversOf(kEvent5), ElementsAre("amy"));
}

TEST_F(DeviceDelivery, LogoutRemovesHandlersUnderTheIdsThatItsLoginsWereGiven) {
    const std::string event = "NotifyEventType,Deviceid=d\uFFFD,Eventid=5";
    Login login("d\xFF", "user");  // Java answers with U+FFFD for that byte.
    login.open<Event>()->subscribeEvent(5, named("old"));
    EXPECT_EQ(Auth(*login.auth).logout(), ZupSystem::OK);

    login.token = login.auth->login();
    login.open<Event>()->subscribeEvent(5, named("new"));
    EXPECT_THAT(receiversOf(event), ElementsAre("new"));
}

TEST_F(DeviceDelivery, AHandlerMayUnsubscribeOrLogOut) {
    std::vector<int> results;
    const Callback unsubscribes(
        [&](EventData&) { results.push_back(amy.open<Event>()->unsubscribeEvent(5)); });
    const Callback logsOut([&](EventData&) { results.push_back(bob.auth->logout()); });
    amy.open<Event>()->subscribeEvent(5, unsubscribes);
    bob.open<Event>()->subscribeEvent(5, logsOut);
    EXPECT_EQ(deliver(kEvent5), ZupSystem::OK);
    EXPECT_EQ(deliver(kEvent5), ZupSystem::OK);
    EXPECT_THAT(results, ElementsAre(ZupSystem::OK, ZupSystem::OK));
}

TEST_F(DeviceDelivery, EndsWhereAHandlerOrAGetterThrows) {
    const Callback throws([](EventData&) { throw 1; });
    amy.open<Event>()->subscribeEvent(5, throws);
    bob.open<Event>()->subscribeEvent(5, named("bob"));
    LogCapture log("ERROR");
    EXPECT_THAT(receiversOf(kEvent5, ZupSystem::ERROR_DEVICE), IsEmpty());
    EXPECT_THAT(log.take(),
                ElementsAre("ERROR [Java_com_vum_yolv_zup2_api_NativeCallbackHandlerImpl_forward] ERROR"));

    amy.open<Event>()->unsubscribeEvent(5);
    script("NotifyEventType.getContent", "throw");
    EXPECT_THAT(receiversOf(kEvent5, ZupSystem::ERROR_DEVICE), IsEmpty());
    script("NotifyEventType.getContent", "");
    EXPECT_THAT(receiversOf(kEvent5), ElementsAre("bob"));
}

TEST_F(DeviceDelivery, IsLoggedFromRegistrationToRemoval) {
    const Callback& handler = named("any");
    const std::string address = (std::ostringstream() << &handler).str();
    const ApiRef<Event> event = bob.open<Event>();
    bob.open<Task>()->setTaskHandler(&handler);
    bob.open<Module>()->setHandler("A", &handler);
    const std::string registry = "DEBUG [EventHandlerManager.";
    const std::string native = " [Java_com_vum_yolv_zup2_api_NativeCallbackHandlerImpl_forward] ";

    LogCapture log;
    event->subscribeEvent(5, handler);
    EXPECT_THAT(
        log.take("[Event"),
        ElementsAre("DEBUG [Event :: subscribeEvent] start",
                    "DEBUG [Event :: subscribeEvent] input: eventid = 5",
                    "INFO [Event :: subscribeEvent] call java subscribeEvent", registry + "addHandler] start",
                    registry + "addHandler] handler has been added : keys = 5,dev,bob,0",
                    registry + "addHandler] handler has been added : handler = " + address,
                    registry + "addHandler] end", "INFO [Event :: subscribeEvent] ret = 0",
                    "DEBUG [Event :: subscribeEvent] end"));

    deliver("NotifyEventType,Deviceid=dev,Eventid=05");
    EXPECT_THAT(log.take("Handler"),
                ElementsAre("DEBUG" + native + "start", registry + "getHandlers] start",
                            registry + "getHandlers] handler has been found : keys = 5,dev,bob,0",
                            registry + "getHandlers] handler has been found : handlers = " + address,
                            registry + "getHandlers] end",
                            "DEBUG" + native + "event handler is called: eventid = 05deviceid = dev",
                            "INFO" + native + "ret = 0", "DEBUG" + native + "end"));

    deliver(kTask);
    deliver(kModuleA);
    EXPECT_THAT(
        log.take("is called"),
        ElementsAre("DEBUG" + native + "task handler is called: eventid = -1deviceid = dev",
                    "DEBUG" + native + "module handler is called: eventid = -2deviceid = devmoduleid = A"));

    event->unsubscribeEvent(5);
    bob.auth->logout();
    EXPECT_THAT(log.take("removed"),
                ElementsAre(registry + "removeHandler] handler has been removed : keys = 5,dev,bob,0",
                            registry + "removeHandlers] handler has been removed : keys =-1,dev,bob,0",
                            registry + "removeHandlers] handler has been removed : keys =-2,dev,bob,A"));
}

}  // namespace
