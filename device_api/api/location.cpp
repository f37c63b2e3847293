#include "fenwarde/Location.h"

#include "device_api/api/forward.h"

namespace com_vum_yolv_zup2_api {

using namespace fenwarde;

Location::Location(jobject obj) : m_obj(JniManager::getGlobalRef(obj)) {}

Location::~Location() = default;

ApiRef<Location> Location::getInstance(Auth::Token& token) {
    return instantiate(Method::Location_getInstance, token, [](jobject obj) { return new Location(obj); });
}

int Location::getLocationInfoByVisionID(const std::string& visionid, LocationInfo& info) {
    return forward(m_obj, Method::Location_getLocationInfoByVisionID, in("visionid", visionid),
                   out("info", info));
}

int Location::getLocationInfoByRobotID(const std::string& robotid, LocationInfo& info) {
    return forward(m_obj, Method::Location_getLocationInfoByRobotID, in("robotid", robotid),
                   out("info", info));
}

int Location::setLocationInfoByRobotID(const std::string& robotid, const LocationInfo& info) {
    return forward(m_obj, Method::Location_setLocationInfoByRobotID, in("robotid", robotid),
                   in("info", info));
}

int Location::getVisionInfoByVisionID(const std::string& visionid, VisionInfo& info) {
    return forward(m_obj, Method::Location_getVisionInfoByVisionID, in("visionid", visionid),
                   Update("info", info));
}

int Location::setVisionInfoByVisionID(const std::vector<std::pair<std::string, VisionInfo>>& infos) {
    return forward(m_obj, Method::Location_setVisionInfoByVisionID, in("infos", infos));
}

int Location::getSurroundingInfo(double radius, std::vector<std::pair<std::string, LocationInfo>>& infos) {
    return forward(m_obj, Method::Location_getSurroundingInfo, in("radius", radius), out("infos", infos));
}

int Location::getVisionIDByVisionInfo(
    const std::vector<std::pair<VisionInfo, std::vector<VisionInfo::Key>>>& infos,
    std::vector<std::vector<std::string>>& visionids) {
    return forward(m_obj, Method::Location_getVisionIDByVisionInfo, in("infos", infos),
                   out("visionids", visionids));
}

int Location::getRobotIDByVisionID(const std::string& visionid, std::string& robotid) {
    return forward(m_obj, Method::Location_getRobotIDByVisionID, in("visionid", visionid),
                   out("robotid", robotid));
}

int Location::getVisionIDByRobotID(const std::string& robotid, std::string& visionid) {
    return forward(m_obj, Method::Location_getVisionIDByRobotID, in("robotid", robotid),
                   out("visionid", visionid));
}

int Location::createVisionID(const VisionInfo& info, bool enableExistCheck, std::string& visionid) {
    return forward(m_obj, Method::Location_createVisionID, in("info", info),
                   in("enableExistCheck", enableExistCheck), out("visionid", visionid));
}

int Location::deleteVisionID(const std::string& visionid) {
    return forward(m_obj, Method::Location_deleteVisionID, in("visionid", visionid));
}

}  // namespace com_vum_yolv_zup2_api
