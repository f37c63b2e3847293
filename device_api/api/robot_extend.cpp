#include "fenwarde/RobotExtend.h"

#include "device_api/api/forward.h"

namespace com_vum_yolv_zup2_api {

using namespace fenwarde;

RobotExtend::RobotExtend(jobject obj) : m_obj(JniManager::getGlobalRef(obj)) {}

RobotExtend::~RobotExtend() = default;

ApiRef<RobotExtend> RobotExtend::getInstance(Auth::Token& token) {
    return instantiate(Method::RobotExtend_getInstance, token,
                       [](jobject obj) { return new RobotExtend(obj); });
}

int RobotExtend::sendInfo(const RobotInfo& info) {
    return forward(m_obj, Method::RobotExtend_sendInfo, in("info", info));
}

int RobotExtend::linkVision(const LocationInfo& info, std::string& visionid) {
    return forward(m_obj, Method::RobotExtend_linkVision, in("info", info), out("visionid", visionid));
}

}  // namespace com_vum_yolv_zup2_api
