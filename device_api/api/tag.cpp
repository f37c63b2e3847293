#include "fenwarde/Tag.h"

#include "device_api/api/forward.h"

namespace com_vum_yolv_zup2_api {

using namespace fenwarde;

namespace {

/// The ids that getTagInfo asks for, which are also logged one by one.
class TagIds : public Input<std::vector<std::string>> {
public:
    explicit TagIds(const std::vector<std::string>& ids) : Input("tagids", ids, Charset::Utf8), m_ids(ids) {}

    jobject pass(Jni jni, const Trace& trace) const {
        return listToJava(jni, m_ids,
                          [&](const std::string& id) { trace.say(Level::Debug, "tagid = ", id); });
    }

private:
    const std::vector<std::string>& m_ids;
};

}  // namespace

Tag::Tag(jobject obj) : m_obj(JniManager::getGlobalRef(obj)) {}

Tag::~Tag() = default;

ApiRef<Tag> Tag::getInstance(Auth::Token& token) {
    return instantiate(Method::Tag_getInstance, token, [](jobject obj) { return new Tag(obj); });
}

int Tag::getTagInfo(const std::vector<std::string>& tagids, std::vector<TagInfo>& taginfos) {
    return forward(m_obj, Method::Tag_getTagInfo, TagIds(tagids), out("taginfos", taginfos));
}

int Tag::setTagInfo(const std::vector<TagInfo>& taginfos) {
    return forward(m_obj, Method::Tag_setTagInfo, in("taginfos", taginfos));
}

int Tag::getTagIDByLocationInfo(
    const std::vector<std::pair<TagLocationInfo, std::vector<TagLocationInfo::Key>>>& infos,
    std::vector<std::vector<std::string>>& tagids) {
    return forward(m_obj, Method::Tag_getTagIDByLocationInfo, in("infos", infos), out("tagids", tagids));
}

int Tag::getTagIDByObjectInfo(const std::vector<TagObjectInfo_Key>& infos,
                              std::vector<std::vector<std::string>>& tagids) {
    return forward(m_obj, Method::Tag_getTagIDByObjectInfo, in("infos", infos), out("tagids", tagids));
}

int Tag::getTagIDByTaskInfo(const std::vector<std::pair<TagTaskInfo, std::vector<TagTaskInfo::Key>>>& infos,
                            std::vector<std::vector<std::string>>& tagids) {
    return forward(m_obj, Method::Tag_getTagIDByTaskInfo, in("infos", infos), out("tagids", tagids));
}

int Tag::getTagIDByObjectJanInfo(
    const std::vector<std::pair<ObjectJanInfo, std::vector<ObjectJanInfo::Key>>>& infos,
    std::vector<std::vector<std::string>>& tagids) {
    return forward(m_obj, Method::Tag_getTagIDByObjectJanInfo, in("infos", infos), out("tagids", tagids));
}

int Tag::getObjectShapeInfo(const std::string& tagid, ObjectShapeInfo& info) {
    return forward(m_obj, Method::Tag_getObjectShapeInfo, in("tagid", tagid), out("info", info));
}

int Tag::setObjectShapeInfo(const std::string& tagid, const ObjectShapeInfo& info) {
    return forward(m_obj, Method::Tag_setObjectShapeInfo, in("tagid", tagid), in("info", info));
}

int Tag::getObjectTextureInfo(const std::string& tagid, ObjectTextureInfo& info) {
    return forward(m_obj, Method::Tag_getObjectTextureInfo, in("tagid", tagid), out("info", info));
}

int Tag::setObjectTextureInfo(const std::string& tagid, const ObjectTextureInfo& info) {
    return forward(m_obj, Method::Tag_setObjectTextureInfo, in("tagid", tagid), in("info", info));
}

int Tag::getObjectJanInfo(const std::string& jancode, ObjectJanInfo& info) {
    return forward(m_obj, Method::Tag_getObjectJanInfo, in("jancode", jancode), out("info", info));
}

int Tag::setObjectJanInfo(const std::string& jancode, const ObjectJanInfo& info) {
    return forward(m_obj, Method::Tag_setObjectJanInfo, in("jancode", jancode), in("info", info));
}

int Tag::setLinkJanTagID(const std::string& tagid, const std::string& jancode) {
    return forward(m_obj, Method::Tag_setLinkJanTagID, in("tagid", tagid), in("jancode", jancode));
}

int Tag::getObjectJanInfoByTagID(const std::string& tagid, ObjectJanInfo& info) {
    return forward(m_obj, Method::Tag_getObjectJanInfoByTagID, in("tagid", tagid), out("info", info));
}

}  // namespace com_vum_yolv_zup2_api
