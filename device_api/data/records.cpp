#include <algorithm>

#include "device_api/data/schema.h"
#include "device_api/util/to_string.h"
#include "fenwarde/TagObjectInfo_Key.h"

namespace com_vum_yolv_zup2_data {
namespace {

using fenwarde::Print;

/// The opening, then the record's own fields as in "id = [7], comment = [NULL]}".
template <class Record>
std::string textForm(std::string text, const Record& record) {
    const char* separator = "";
    for (const Print turn : {Print::InOrder, Print::Last}) {
        const auto print = [&](const auto& field) {
            if (field.options.print == turn) {
                text.append(separator).append(field.label).append(field.label.empty() ? "[" : " = [");
                text.append(fenwarde::toString(fenwarde::valueIn(record.*field.member))).append("]");
                separator = ", ";
            }
        };
        std::apply([&](const auto&... fields) { (print(fields), ...); }, fenwarde::Schema<Record>::kFields);
    }
    return text + "}";
}

}  // namespace

// The blanks in these openings are uneven, and stay so: whoever reads the log may rely on them.

std::string LocationInfo::toString() const {
    return textForm("{[LocationInfo] ", *this);
}

std::string VisionInfo::toString() const {
    return textForm("{[VisionInfo] " + LocationInfo::toString() + " ", *this);
}

std::string TagLocationInfo::toString() const {
    return textForm("{[TagLocationInfo] " + LocationInfo::toString() + " ", *this);
}

std::string RobotInfo::toString() const {
    return textForm("{[RobotInfo] ", *this);
}

std::string MapInfo::toString() const {
    return textForm("{[MapInfo] ", *this);
}

std::string TransformInfo::toString() const {
    return textForm("{[TransformInfo]", *this);
}

std::string TagObjectInfo::toString() const {
    return textForm("{[TagObjectInfo] ", *this);
}

std::string CabinetObjectInfo::toString() const {
    return textForm("{[CabinetObjectInfo] " + TagObjectInfo::toString() + " ", *this);
}

std::string ContentObjectInfo::toString() const {
    return textForm("{[ContentObjectInfo] " + TagObjectInfo::toString() + " ", *this);
}

std::string TagTaskInfo::toString() const {
    return textForm("{[TagTaskInfo] ", *this);
}

std::string TagInfo::toString() const {
    return textForm("{[TagInfo] ", *this);
}

std::string ObjectJanInfo::toString() const {
    return textForm("{[ObjectJanInfo] ", *this);
}

std::string ObjectShapeInfo::toString() const {
    return textForm("{[ObjectShapeInfo] ", *this);
}

std::string ObjectTextureInfo::toString() const {
    return textForm("{[ObjectTextureInfo] ", *this);
}

std::string EventInfo::toString() const {
    return textForm("{[EventInfo] ", *this);
}

std::string ActionInfo::toString() const {
    return textForm("{[ActionInfo] ", *this);
}

std::string LogActionInfo::toString() const {
    return textForm("{[LogActionInfo] " + ActionInfo::toString(), *this);
}

std::string EventData::toString() const {
    return textForm("{[EventData] ", *this);
}

std::string NotifyEventType::toString() const {
    return textForm("{[NotifyEventType] " + EventData::toString() + " ", *this);
}

std::string SendTaskType::toString() const {
    return textForm("{[SendTaskType] " + EventData::toString() + " ", *this);
}

std::string CallHandlerType::toString() const {
    return textForm("{[CallHandlerType] " + EventData::toString() + " ", *this);
}

std::string BinaryInfo::toString() const {
    return fenwarde::concat("{[BinaryInfo] info = [", fenwarde::toString(getInfo(), m_length),
                            "], length = [", m_length, "]}");
}

std::string TagObjectInfo_Key::toString() const {
    return fenwarde::concat("{ [TagObjectInfo_Key] [", getObj(), "], [", m_keys, "] }");
}

void BinaryInfo::init(const signed char* data, unsigned int length) {
    std::vector<signed char> bytes;
    if (data) {
        bytes.resize(std::size_t{length} + 1);
        std::copy_n(data, length, bytes.begin());
    }
    m_bytes = std::move(bytes);
    m_length = length;
}

TagObjectInfo_Key::TagObjectInfo_Key(const TagObjectInfo& obj, const std::vector<TagObjectInfo::Key>& keys)
    : m_keys(keys.begin(), keys.end()) {
    const TagObjectInfo plain = obj;  // These keys name the fields of the plain kind, whatever obj is.
    setObj(&plain);
}

TagObjectInfo_Key::TagObjectInfo_Key(const CabinetObjectInfo& obj,
                                     const std::vector<CabinetObjectInfo::Key>& keys)
    : m_keys(keys.begin(), keys.end()) {
    setObj(&obj);
}

TagObjectInfo_Key::TagObjectInfo_Key(const ContentObjectInfo& obj,
                                     const std::vector<ContentObjectInfo::Key>& keys)
    : m_keys(keys.begin(), keys.end()) {
    setObj(&obj);
}

}  // namespace com_vum_yolv_zup2_data
