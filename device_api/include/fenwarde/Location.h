#pragma once

#include <string>
#include <utility>
#include <vector>

#include "fenwarde/Auth.h"
#include "fenwarde/LocationInfo.h"
#include "fenwarde/VisionInfo.h"

namespace com_vum_yolv_zup2_api {

using com_vum_yolv_zup2_data::LocationInfo;
using com_vum_yolv_zup2_data::VisionInfo;

/// Where robots and visions are. See Auth for what holds for all facades.
class Location {
public:
    static ApiRef<Location> getInstance(Auth::Token& token);
    virtual ~Location();

    int getLocationInfoByVisionID(const std::string& visionid, LocationInfo& info);
    int getLocationInfoByRobotID(const std::string& robotid, LocationInfo& info);
    int setLocationInfoByRobotID(const std::string& robotid, const LocationInfo& info);

    /// Fields that the Java side leaves alone keep the values that they have in info.
    int getVisionInfoByVisionID(const std::string& visionid, VisionInfo& info);
    int setVisionInfoByVisionID(const std::vector<std::pair<std::string, VisionInfo>>& infos);

    /// The ids and locations of what lies within the radius.
    int getSurroundingInfo(double radius, std::vector<std::pair<std::string, LocationInfo>>& infos);

    /// One list of ids for each condition, which is a sample and the fields to compare.
    int getVisionIDByVisionInfo(const std::vector<std::pair<VisionInfo, std::vector<VisionInfo::Key>>>& infos,
                                std::vector<std::vector<std::string>>& visionids);

    int getRobotIDByVisionID(const std::string& visionid, std::string& robotid);
    int getVisionIDByRobotID(const std::string& robotid, std::string& visionid);

    int createVisionID(const VisionInfo& info, bool enableExistCheck, std::string& visionid);
    int deleteVisionID(const std::string& visionid);

private:
    explicit Location(jobject obj);

    jobject m_obj;
};

}  // namespace com_vum_yolv_zup2_api
