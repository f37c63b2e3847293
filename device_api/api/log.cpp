#include "fenwarde/Log.h"

#include "device_api/api/forward.h"

namespace com_vum_yolv_zup2_api {

using namespace fenwarde;

Log::Log(jobject obj) : m_obj(JniManager::getGlobalRef(obj)) {}

Log::~Log() = default;

ApiRef<Log> Log::getInstance(Auth::Token& token) {
    return instantiate(Method::Log_getInstance, token, [](jobject obj) { return new Log(obj); });
}

int Log::getActionInfo(const std::vector<std::pair<LogActionInfo, std::vector<LogActionInfo::Key>>>& infos,
                       const int& num, std::vector<std::vector<std::string>>& strings,
                       std::vector<std::vector<ActionInfo>>& actions) {
    return forward(m_obj, Method::Log_getActionInfo, in("infos", infos), in("num", num),
                   out(kUnlogged, strings), out("infos", actions));
}

int Log::setActionInfo(const std::string& rid, const ActionInfo& info) {
    return forward(m_obj, Method::Log_setActionInfo, in("rid", rid), in("info", info));
}

}  // namespace com_vum_yolv_zup2_api
