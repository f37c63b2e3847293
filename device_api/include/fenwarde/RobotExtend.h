#pragma once

#include <string>

#include "fenwarde/Auth.h"
#include "fenwarde/LocationInfo.h"
#include "fenwarde/RobotInfo.h"

namespace com_vum_yolv_zup2_api {

using com_vum_yolv_zup2_data::LocationInfo;
using com_vum_yolv_zup2_data::RobotInfo;

/// What a robot tells of itself. See Auth for what holds for all facades.
class RobotExtend {
public:
    static ApiRef<RobotExtend> getInstance(Auth::Token& token);
    virtual ~RobotExtend();

    int sendInfo(const RobotInfo& info);

    /// Links a location to a vision, and gives the vision's id.
    int linkVision(const LocationInfo& info, std::string& visionid);

private:
    explicit RobotExtend(jobject obj);

    jobject m_obj;
};

}  // namespace com_vum_yolv_zup2_api
