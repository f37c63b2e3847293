#pragma once

#include <string>
#include <vector>

#include "fenwarde/Auth.h"
#include "fenwarde/MapInfo.h"

namespace com_vum_yolv_zup2_api {

using com_vum_yolv_zup2_data::MapInfo;

/// The server's maps. See Auth for what holds for all facades.
class ZupMap {
public:
    static ApiRef<ZupMap> getInstance(Auth::Token& token);
    virtual ~ZupMap();

    int getMapList(std::vector<MapInfo>& infos);
    int getMapInfo(const std::string& mapid, MapInfo& info);
    int setMapInfo(const MapInfo& info);

private:
    explicit ZupMap(jobject obj);

    jobject m_obj;
};

}  // namespace com_vum_yolv_zup2_api
