#include "fenwarde/Event.h"

#include <utility>

#include "device_api/api/event_handler_manager.h"
#include "device_api/api/forward.h"
#include "device_api/util/paths.h"

namespace com_vum_yolv_zup2_api {

using namespace fenwarde;

Event::Event(jobject obj, std::string deviceid, std::string userid)
    : m_obj(JniManager::getGlobalRef(obj)), m_deviceid(std::move(deviceid)), m_userid(std::move(userid)) {}

Event::~Event() = default;

ApiRef<Event> Event::getInstance(Auth::Token& token) {
    return instantiate(Method::Event_getInstance, token,
                       [&](jobject obj) { return new Event(obj, token.getDeviceid(), token.getUserid()); });
}

int Event::registerEvent(int eventid) {
    return forward(m_obj, Method::Event_registerEvent, in("eventid", eventid));
}

int Event::unregisterEvent(int eventid) {
    return forward(m_obj, Method::Event_unregisterEvent, in("eventid", eventid));
}

int Event::notifyEvent(int eventid, const std::string& detail) {
    return forward(m_obj, Method::Event_notifyEvent, in("eventid", eventid),
                   in("detail", detail, Charset::Locale));
}

int Event::subscribeEvent(int eventid, const CallbackHandler& handler) {
    const auto add = [&] {
        if (EventHandlerManager::isEvent(eventid)) {
            EventHandlerManager::addHandler(eventid, m_deviceid, m_userid, &handler);
        }
    };
    return forwardThen(add, m_obj, Method::Event_subscribeEvent, in("eventid", eventid), Handler(&handler));
}

int Event::unsubscribeEvent(int eventid) {
    const auto remove = [&] {
        if (EventHandlerManager::isEvent(eventid)) {
            EventHandlerManager::removeHandler(eventid, m_deviceid, m_userid);
        }
    };
    return forwardThen(remove, m_obj, Method::Event_unsubscribeEvent, in("eventid", eventid));
}

int Event::getEventList(std::vector<EventInfo>& infos) {
    return forward(m_obj, Method::Event_getEventList, out("infos", infos));
}

int Event::prepare() {
    const Operation operation({"Event", "prepare"}, Level::Info);
    return operation.run([&] {
        const JvmAccess access(jvmGate);
        if (!access) {
            return ZupSystem::ERROR_JNI;
        }
        const Jni jni = access.jni();
        const LocalFrame frame(jni);
        constexpr Method kInit = Method::NativeCallbackHandlerImpl_init;
        jobject name = toJava(jni, getModuleName());
        return operation.callJava(kInit, [&] { return jni.callStatic<int>(kInit, name); });
    });
}

}  // namespace com_vum_yolv_zup2_api
