// The road from the Java client library's threads to the program's handlers.

#include "device_api/api/event_handler_manager.h"
#include "device_api/jvm/converters.h"
#include "device_api/jvm/operation.h"

namespace fenwarde {
namespace {

/// No lock is held here, so a handler may subscribe, unsubscribe and log out.
template <class... Pieces>
void callEach(const std::vector<CallbackHandler*>& handlers, EventData& data, const Trace& trace,
              const Pieces&... line) {
    for (CallbackHandler* handler : handlers) {
        handler->handle(data);
        trace.say(Level::Debug, line...);
    }
}

void deliver(NotifyEventType event, const Trace& trace) {
    const std::string eventid = event.getEventid();
    const std::string deviceid = event.getDeviceid();
    if (const std::optional<int> id = fromString(eventid); id && EventHandlerManager::isEvent(*id)) {
        callEach(EventHandlerManager::getHandlers(*id, deviceid), event, trace,
                 "event handler is called: eventid = ", eventid, "deviceid = ", deviceid);
    }
}

void deliver(SendTaskType task, const Trace& trace) {
    const std::string deviceid = task.getDeviceid();
    callEach(EventHandlerManager::getHandlers(EventInfo::EVENTID_TASK, deviceid), task, trace,
             "task handler is called: eventid = ", EventInfo::EVENTID_TASK, "deviceid = ", deviceid);
}

void deliver(CallHandlerType call, const Trace& trace) {
    const std::string deviceid = call.getDeviceid();
    const std::string moduleid = call.getModuleid();
    callEach(EventHandlerManager::getHandlers(EventInfo::EVENTID_MODULE, deviceid, moduleid), call, trace,
             "module handler is called: eventid = ", EventInfo::EVENTID_MODULE, "deviceid = ", deviceid,
             "moduleid = ", moduleid);
}

void dispatch(Jni jni, jobject data, const Trace& trace) {
    if (jni.isA(data, Class::NotifyEventType)) {
        deliver(fromJava<NotifyEventType>(jni, data), trace);
    } else if (jni.isA(data, Class::SendTaskType)) {
        deliver(fromJava<SendTaskType>(jni, data), trace);
    } else if (jni.isA(data, Class::CallHandlerType)) {
        deliver(fromJava<CallHandlerType>(jni, data), trace);
    }
}

}  // namespace

extern "C" JNIEXPORT jint JNICALL
Java_com_vum_yolv_zup2_api_NativeCallbackHandlerImpl_forward(JNIEnv* env, jobject /*self*/, jobject data) {
    const Gate::Pass beforeExit(exitGate);
    if (!beforeExit) {
        return ZupSystem::ERROR_JNI;  // Without a word: the log may be gone already.
    }
    const Operation operation({__func__, "", ""});
    return operation.run([&] {
        const Gate::Pass pass(jvmGate);
        if (!pass) {
            return ZupSystem::ERROR_JNI;
        }
        if (data) {
            dispatch(Jni(env), data, operation);
        }
        return ZupSystem::OK;
    });
}

}  // namespace fenwarde
