#include "fenwarde/Module.h"

#include <utility>

#include "device_api/api/event_handler_manager.h"
#include "device_api/api/forward.h"

namespace com_vum_yolv_zup2_api {

using namespace fenwarde;

Module::Module(jobject obj, std::string deviceid, std::string userid)
    : m_obj(JniManager::getGlobalRef(obj)), m_deviceid(std::move(deviceid)), m_userid(std::move(userid)) {}

Module::~Module() = default;

ApiRef<Module> Module::getInstance(Auth::Token& token) {
    return instantiate(Method::Module_getInstance, token,
                       [&](jobject obj) { return new Module(obj, token.getDeviceid(), token.getUserid()); });
}

int Module::callFunction(const std::string& moduleid, const std::string& func, const std::string& param,
                         std::string& output) {
    return forward(m_obj, Method::Module_callFunction, in("moduleid", moduleid), in("func", func),
                   in("param", param), out("output", output, Charset::Locale));
}

int Module::setHandler(const std::string& moduleid, const CallbackHandler* handler) {
    const auto update = [&] {
        if (handler) {
            EventHandlerManager::addHandler(EventInfo::EVENTID_MODULE, m_deviceid, m_userid, moduleid,
                                            handler);
        } else {
            EventHandlerManager::removeHandler(EventInfo::EVENTID_MODULE, m_deviceid, m_userid, moduleid);
        }
    };
    return forwardThen(update, m_obj, Method::Module_setHandler, in("moduleid", moduleid), Handler(handler));
}

}  // namespace com_vum_yolv_zup2_api
