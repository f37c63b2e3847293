#pragma once

#include <string>
#include <utility>
#include <vector>

#include "fenwarde/Auth.h"
#include "fenwarde/ObjectJanInfo.h"
#include "fenwarde/ObjectShapeInfo.h"
#include "fenwarde/ObjectTextureInfo.h"
#include "fenwarde/TagInfo.h"
#include "fenwarde/TagLocationInfo.h"
#include "fenwarde/TagObjectInfo_Key.h"
#include "fenwarde/TagTaskInfo.h"

namespace com_vum_yolv_zup2_api {

using com_vum_yolv_zup2_data::ObjectJanInfo;
using com_vum_yolv_zup2_data::ObjectShapeInfo;
using com_vum_yolv_zup2_data::ObjectTextureInfo;
using com_vum_yolv_zup2_data::TagInfo;
using com_vum_yolv_zup2_data::TagLocationInfo;
using com_vum_yolv_zup2_data::TagObjectInfo_Key;
using com_vum_yolv_zup2_data::TagTaskInfo;

/// Tags and the objects that carry them. See Auth for what holds for all facades.
class Tag {
public:
    static ApiRef<Tag> getInstance(Auth::Token& token);
    virtual ~Tag();

    int getTagInfo(const std::vector<std::string>& tagids, std::vector<TagInfo>& taginfos);
    int setTagInfo(const std::vector<TagInfo>& taginfos);

    // A search gives one list of ids for each condition, which is a sample and the fields to compare.
    int getTagIDByLocationInfo(
        const std::vector<std::pair<TagLocationInfo, std::vector<TagLocationInfo::Key>>>& infos,
        std::vector<std::vector<std::string>>& tagids);
    int getTagIDByObjectInfo(const std::vector<TagObjectInfo_Key>& infos,
                             std::vector<std::vector<std::string>>& tagids);
    int getTagIDByTaskInfo(const std::vector<std::pair<TagTaskInfo, std::vector<TagTaskInfo::Key>>>& infos,
                           std::vector<std::vector<std::string>>& tagids);
    int getTagIDByObjectJanInfo(
        const std::vector<std::pair<ObjectJanInfo, std::vector<ObjectJanInfo::Key>>>& infos,
        std::vector<std::vector<std::string>>& tagids);

    int getObjectShapeInfo(const std::string& tagid, ObjectShapeInfo& info);
    int setObjectShapeInfo(const std::string& tagid, const ObjectShapeInfo& info);

    int getObjectTextureInfo(const std::string& tagid, ObjectTextureInfo& info);
    int setObjectTextureInfo(const std::string& tagid, const ObjectTextureInfo& info);

    int getObjectJanInfo(const std::string& jancode, ObjectJanInfo& info);
    int setObjectJanInfo(const std::string& jancode, const ObjectJanInfo& info);

    /// Links a tag to a product.
    int setLinkJanTagID(const std::string& tagid, const std::string& jancode);
    int getObjectJanInfoByTagID(const std::string& tagid, ObjectJanInfo& info);

private:
    explicit Tag(jobject obj);

    jobject m_obj;
};

}  // namespace com_vum_yolv_zup2_api
