#include "fenwarde/ZupMap.h"

#include "device_api/api/forward.h"

namespace com_vum_yolv_zup2_api {

using namespace fenwarde;

ZupMap::ZupMap(jobject obj) : m_obj(JniManager::getGlobalRef(obj)) {}

ZupMap::~ZupMap() = default;

ApiRef<ZupMap> ZupMap::getInstance(Auth::Token& token) {
    return instantiate(Method::ZupMap_getInstance, token, [](jobject obj) { return new ZupMap(obj); });
}

int ZupMap::getMapList(std::vector<MapInfo>& infos) {
    return forward(m_obj, Method::ZupMap_getMapList, out("infos", infos));
}

int ZupMap::getMapInfo(const std::string& mapid, MapInfo& info) {
    return forward(m_obj, Method::ZupMap_getMapInfo, in("mapid", mapid), out("info", info));
}

int ZupMap::setMapInfo(const MapInfo& info) {
    return forward(m_obj, Method::ZupMap_setMapInfo, in("info", info));
}

}  // namespace com_vum_yolv_zup2_api
