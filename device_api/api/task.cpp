#include "fenwarde/Task.h"

#include <utility>

#include "device_api/api/event_handler_manager.h"
#include "device_api/api/forward.h"

namespace com_vum_yolv_zup2_api {

using namespace fenwarde;

Task::Task(jobject obj, std::string deviceid, std::string userid)
    : m_obj(JniManager::getGlobalRef(obj)), m_deviceid(std::move(deviceid)), m_userid(std::move(userid)) {}

Task::~Task() = default;

ApiRef<Task> Task::getInstance(Auth::Token& token) {
    return instantiate(Method::Task_getInstance, token,
                       [&](jobject obj) { return new Task(obj, token.getDeviceid(), token.getUserid()); });
}

int Task::sendTask(const std::string& robotid, const std::string& task) {
    return forward(m_obj, Method::Task_sendTask, in("robotid", robotid), in("task", task, Charset::Locale));
}

int Task::setTaskHandler(const CallbackHandler* handler) {
    const auto update = [&] {
        if (handler) {
            EventHandlerManager::addHandler(EventInfo::EVENTID_TASK, m_deviceid, m_userid, handler);
        } else {
            EventHandlerManager::removeHandler(EventInfo::EVENTID_TASK, m_deviceid, m_userid);
        }
    };
    return forwardThen(update, m_obj, Method::Task_setTaskHandler, Handler(handler));
}

}  // namespace com_vum_yolv_zup2_api
