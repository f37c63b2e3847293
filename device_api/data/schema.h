#pragma once

// Each record's fields, stated once. The text form, the Java methods to bind and both converters follow.

#include <string_view>
#include <tuple>
#include <type_traits>

#include "device_api/data/java_ids.h"
#include "device_api/util/text.h"
#include "fenwarde/CallHandlerType.h"
#include "fenwarde/EventInfo.h"
#include "fenwarde/LogActionInfo.h"
#include "fenwarde/MapInfo.h"
#include "fenwarde/NotifyEventType.h"
#include "fenwarde/ObjectJanInfo.h"
#include "fenwarde/ObjectShapeInfo.h"
#include "fenwarde/ObjectTextureInfo.h"
#include "fenwarde/RobotInfo.h"
#include "fenwarde/SendTaskType.h"
#include "fenwarde/TagInfo.h"
#include "fenwarde/TransformInfo.h"
#include "fenwarde/VisionInfo.h"

namespace fenwarde {

using namespace com_vum_yolv_zup2_data;

enum class Print { InOrder, Last, Never };

/// Where a field departs from the usual.
struct FieldOptions {
    Print print = Print::InOrder;
    Charset toJava = Charset::Utf8;
    Charset fromJava = Charset::Utf8;
    int javaPosition = -1;  // Its place in the Java class, if that is not its place in the list.
};

constexpr FieldOptions kNotPrinted{.print = Print::Never};
constexpr FieldOptions kPrintedLast{.print = Print::Last};
constexpr FieldOptions kLocaleText{.toJava = Charset::Locale, .fromJava = Charset::Locale};

/// The value of a member, null when unset. The members of the event payloads are plain, and always set.
template <class Storage>
const auto* valueIn(const Storage& member) {
    if constexpr (requires { member.get(); }) {
        return member.get();
    } else {
        return &member;
    }
}

template <class Storage, class Value>
void store(Storage& member, const Value& value) {
    if constexpr (requires { member.set(&value); }) {
        member.set(&value);
    } else {
        member = value;
    }
}

template <class Record, class Storage>
struct FieldSpec {
    using Value = std::remove_cvref_t<decltype(*valueIn(std::declval<Storage>()))>;

    Storage Record::*member;
    std::string_view label;  // In the text form.
    std::string_view stem;   // Of the Java accessors: their name without "get", "is" or "set".
    FieldOptions options;
};

template <class Record, class Storage>
constexpr FieldSpec<Record, Storage> field(Storage Record::*member, std::string_view label,
                                           std::string_view stem = {}, FieldOptions options = {}) {
    return {member, label, stem, options};
}

/// The base of a Schema whose record has a Java class.
template <class R, Class javaClass, Method constructor>
struct JavaSchema {
    using Record = R;
    static constexpr Class kClass = javaClass;
    static constexpr Method kConstructor = constructor;
};

template <class T>
concept JavaRecord = requires {
    Schema<T>::kConstructor;
};

/// Calls visit(field, getter, setter) for each field of the record's Java class.
template <JavaRecord Record, class Visitor>
constexpr void forEachJavaField(const Visitor& visit) {
    using S = Schema<Record>;
    const auto visitAll = [&](const auto&... fields) {
        int index = 0;
        const auto visitOne = [&](const auto& field) {
            const int position = field.options.javaPosition < 0 ? index : field.options.javaPosition;
            const int getter = static_cast<int>(S::kConstructor) + 1 + 2 * position;
            visit(field, static_cast<Method>(getter), static_cast<Method>(getter + 1));
            ++index;
        };
        (visitOne(fields), ...);
    };
    if constexpr (requires { S::kJavaFields; }) {
        std::apply(visitAll, S::kJavaFields);
    } else {
        std::apply(visitAll, S::kFields);
    }
}

// A Schema lists the record's own fields as kFields. A derived record adds kJavaFields, with those of its
// base, which it reaches through its own Java class. The sample of a search names its adaptor's constructor.

template <>
struct Schema<LocationInfo> : JavaSchema<LocationInfo, Class::LocationInfo, Method::LocationInfo_new> {
    static constexpr std::tuple kFields{
        field(&Record::m_coordinateX, "coordinateX", "CoordinateX"),
        field(&Record::m_coordinateY, "coordinateY", "CoordinateY"),
        field(&Record::m_coordinateZ, "coordinateZ", "CoordinateZ"),
        field(&Record::m_orientP, "orientP", "OrientP"),
        field(&Record::m_orientR, "orientR", "OrientR"),
        field(&Record::m_orientY, "orientY", "OrientY"),
        field(&Record::m_velocityX, "velocityX", "VelocityX"),
        field(&Record::m_velocityY, "velocityY", "VelocityY"),
        field(&Record::m_velocityZ, "velocityZ", "VelocityZ"),
        field(&Record::m_additionalInfo, "additionalInfo", "AdditionalInfo"),
        field(&Record::m_time, "time", "TimeByString"),
    };
};

template <>
struct Schema<VisionInfo> : JavaSchema<VisionInfo, Class::VisionInfo, Method::VisionInfo_new> {
    static constexpr Method kKeyAdaptor = Method::VisionInfo_KeyAdaptor_new;
    static constexpr std::tuple kFields{
        field(&Record::m_property, "property", "Property"),
        field(&Record::m_status, "status", "Status"),
        field(&Record::m_name, "name", "Name"),
        field(&Record::m_action, "action", "Action"),
        field(&Record::m_place, "place", "Place"),
        field(&Record::m_image, "image", "Image", kNotPrinted),
    };
    static constexpr auto kJavaFields = std::tuple_cat(Schema<LocationInfo>::kFields, kFields);
};

template <>
struct Schema<TagLocationInfo>
    : JavaSchema<TagLocationInfo, Class::TagLocationInfo, Method::TagLocationInfo_new> {
    static constexpr Method kKeyAdaptor = Method::TagLocationInfo_KeyAdaptor_new;
    static constexpr std::tuple kFields{
        field(&Record::m_locType, "locType", "LocType"),
    };
    static constexpr auto kJavaFields = std::tuple_cat(Schema<LocationInfo>::kFields, kFields);
};

template <>
struct Schema<RobotInfo> : JavaSchema<RobotInfo, Class::RobotInfo, Method::RobotInfo_new> {
    static constexpr std::tuple kFields{
        field(&Record::m_height, "height", "Height"),
        field(&Record::m_color, "color", "Color"),
        field(&Record::m_radius, "radius", "Radius"),
        field(&Record::m_status, "status", "Status"),
        field(&Record::m_skills, "skills", "Skills"),
        field(&Record::m_coordinateid, "coordinateid", "Coordinateid"),
        field(&Record::m_message, "message", "Message", kLocaleText),
        field(&Record::m_image, "image", "Image", kNotPrinted),
        field(&Record::m_shape, "shape", "Shape"),
        field(&Record::m_srdRadius, "srdRadius", "SrdRadius"),
    };
};

template <>
struct Schema<MapInfo> : JavaSchema<MapInfo, Class::MapInfo, Method::MapInfo_new> {
    static constexpr std::tuple kFields{
        field(&Record::m_mapid, "mapid", "Mapid"),
        field(&Record::m_coordid, "coordid", "Coordid"),
        field(&Record::m_scale, "scale", "Scale"),
        field(&Record::m_type, "type", "Type"),
        field(&Record::m_startX, "startX", "StartX"),
        field(&Record::m_startY, "startY", "StartY"),
        field(&Record::m_startZ, "startZ", "StartZ"),
        field(&Record::m_endX, "endX", "EndX"),
        field(&Record::m_endY, "endY", "EndY"),
        field(&Record::m_endZ, "endZ", "EndZ"),
        field(&Record::m_content, "content", "Content", kNotPrinted),
    };
};

template <>
struct Schema<TransformInfo> {
    using Record = TransformInfo;
    static constexpr std::tuple kFields{
        field(&Record::m_param1, "param1"),   field(&Record::m_param2, "param2"),
        field(&Record::m_param3, "param3"),   field(&Record::m_param4, "param4"),
        field(&Record::m_param5, "param5"),   field(&Record::m_param6, "param6"),
        field(&Record::m_param7, "param7"),   field(&Record::m_param8, "param8"),
        field(&Record::m_param9, "param9"),   field(&Record::m_param10, "param10"),
        field(&Record::m_param11, "param11"), field(&Record::m_param12, "param12"),
    };
};

template <>
struct Schema<TagObjectInfo> : JavaSchema<TagObjectInfo, Class::TagObjectInfo, Method::TagObjectInfo_new> {
    static constexpr Method kKeyAdaptor = Method::TagObjectInfo_KeyAdaptor_new;
    static constexpr std::tuple kFields{
        field(&Record::m_name, "name", "Name"),
        field(&Record::m_color, "color", "Color"),
        field(&Record::m_size, "size", "Size"),
    };
};

template <>
struct Schema<CabinetObjectInfo>
    : JavaSchema<CabinetObjectInfo, Class::CabinetObjectInfo, Method::CabinetObjectInfo_new> {
    static constexpr Method kKeyAdaptor = Method::TagObjectInfo_KeyAdaptor_newForCabinet;
    static constexpr std::tuple kFields{
        field(&Record::m_type, "type", "Type", kPrintedLast),
        field(&Record::m_manufacturer, "manufacturer", "Manufacturer"),
        field(&Record::m_registration, "registration", "RegistrationByString"),
        field(&Record::m_additionalinfo, "additionalinfo", "Additionalinfo"),
        field(&Record::m_width, "width", "Width"),
        field(&Record::m_depth, "depth", "Depth"),
        field(&Record::m_height, "height", "Height"),
        field(&Record::m_capacity, "capacity", "Capacity", kPrintedLast),
        field(&Record::m_space, "space", "Space", kPrintedLast),
        field(&Record::m_sensStartX, "sens_start_x", "Sens_start_x"),
        field(&Record::m_sensStartY, "sens_start_y", "Sens_start_y"),
        field(&Record::m_sensStartZ, "sens_start_z", "Sens_start_z"),
        field(&Record::m_sensWidth, "sens_width", "Sens_width"),
        field(&Record::m_contentids, "contentids", "Contentids", kPrintedLast),
    };
    static constexpr auto kJavaFields = std::tuple_cat(Schema<TagObjectInfo>::kFields, kFields);
};

template <>
struct Schema<ContentObjectInfo>
    : JavaSchema<ContentObjectInfo, Class::ContentObjectInfo, Method::ContentObjectInfo_new> {
    static constexpr Method kKeyAdaptor = Method::TagObjectInfo_KeyAdaptor_newForContent;
    static constexpr std::tuple kFields{
        field(&Record::m_type, "type", "Type"),
        field(&Record::m_manufacturer, "manufacturer", "Manufacturer"),
        field(&Record::m_registration, "registration", "RegistrationByString"),
        field(&Record::m_comment, "comment", "Comment"),
        field(&Record::m_width, "width", "Width"),
        field(&Record::m_depth, "depth", "Depth"),
        field(&Record::m_height, "height", "Height"),
        field(&Record::m_history, "history", "HistoryByString"),
        field(&Record::m_status, "status", "Status"),
        field(&Record::m_schedule, "schedule", "Schedule"),
        field(&Record::m_cabinettype, "cabinettype", "Cabinettype"),
        field(&Record::m_cabinetid, "cabinetid", "Cabinetid"),
    };
    static constexpr auto kJavaFields = std::tuple_cat(Schema<TagObjectInfo>::kFields, kFields);
};

template <>
struct Schema<TagTaskInfo> : JavaSchema<TagTaskInfo, Class::TagTaskInfo, Method::TagTaskInfo_new> {
    static constexpr Method kKeyAdaptor = Method::TagTaskInfo_KeyAdaptor_new;
    static constexpr std::tuple kFields{
        field(&Record::m_task, "task", "Task"),
    };
};

template <>
struct Schema<TagInfo> : JavaSchema<TagInfo, Class::TagInfo, Method::TagInfo_new> {
    static constexpr std::tuple kFields{
        field(&Record::m_tagid, "tagid", "Tagid"),
        field(&Record::m_obj, "", "Obj"),
        field(&Record::m_loc, "", "Loc"),
        field(&Record::m_task, "", "Task"),
    };
};

template <>
struct Schema<ObjectJanInfo> : JavaSchema<ObjectJanInfo, Class::ObjectJanInfo, Method::ObjectJanInfo_new> {
    static constexpr Method kKeyAdaptor = Method::ObjectJanInfo_KeyAdaptor_new;
    static constexpr std::tuple kFields{
        field(&Record::m_janCode, "jancode", "JanCode"),
        field(&Record::m_maker_kanji, "maker_kanji", "Maker_kanji", kLocaleText),
        field(&Record::m_maker_kana, "maker_kana", "Maker_kana", kLocaleText),
        field(&Record::m_name_kanji, "name_kanji", "Name_kanji", kLocaleText),
        field(&Record::m_name_kana, "name_kana", "Name_kana", kLocaleText),
        field(&Record::m_type_kanji, "type_kanji", "Type_kanji", kLocaleText),
        field(&Record::m_type_kana, "type_kana", "Type_kana", kLocaleText),
        field(&Record::m_comment, "comment", "Comment", kLocaleText),
        field(&Record::m_price, "price", "Price"),
        field(&Record::m_weight, "weight", "Weight"),
        field(&Record::m_classification, "classification", "Classification"),
        field(&Record::m_ex_im, "ex_im", "Ex_im"),
        field(&Record::m_sale_start_date, "sale_start_date", "Sale_start_dateByString"),
        field(&Record::m_width, "width", "Width"),
        field(&Record::m_height, "height", "Height"),
        field(&Record::m_depth, "depth", "Depth"),
        field(&Record::m_unit, "unit", "Unit", kLocaleText),
        field(&Record::m_term_validity, "term_validity", "Term_validityByString"),
        field(&Record::m_nation, "nation", "Nation"),
    };
};

template <>
struct Schema<ObjectShapeInfo>
    : JavaSchema<ObjectShapeInfo, Class::ObjectShapeInfo, Method::ObjectShapeInfo_new> {
    static constexpr std::tuple kFields{
        field(&Record::m_object_id, "object_id", "Object_id"),
        field(&Record::m_shape, "shape", "Shape"),
    };
};

template <>
struct Schema<ObjectTextureInfo>
    : JavaSchema<ObjectTextureInfo, Class::ObjectTextureInfo, Method::ObjectTextureInfo_new> {
    static constexpr std::tuple kFields{
        field(&Record::m_object_id, "object_id", "Object_id"),
        field(&Record::m_images, "images", "Images"),
    };
};

template <>
struct Schema<EventInfo> : JavaSchema<EventInfo, Class::EventInfo, Method::EventInfo_new> {
    static constexpr std::tuple kFields{
        field(&Record::m_id, "id", "Id"),
        field(&Record::m_comment, "comment", "Comment", kLocaleText),
        field(&Record::m_status, "status", "Status"),
    };
};

template <>
struct Schema<ActionInfo> : JavaSchema<ActionInfo, Class::ActionInfo, Method::ActionInfo_new> {
    static constexpr std::tuple kFields{
        field(&Record::m_action, "action", "Action"),
        field(&Record::m_time, "time", "TimeByString"),
        field(&Record::m_location, "location", "Location"),
        field(&Record::m_additional, "additional", "Additional"),
    };
};

template <>
struct Schema<LogActionInfo> : JavaSchema<LogActionInfo, Class::LogActionInfo, Method::LogActionInfo_new> {
    static constexpr Method kKeyAdaptor = Method::LogActionInfo_KeyAdaptor_new;
    static constexpr std::tuple kFields{
        field(&Record::m_robotid, "robotid", "Robotid"),
    };
    static constexpr auto kJavaFields = std::tuple_cat(kFields, Schema<ActionInfo>::kFields);
};

template <>
struct Schema<EventData> {
    using Record = EventData;
    static constexpr std::tuple kFields{
        field(&Record::m_deviceid, "deviceid", "Deviceid"),
        field(&Record::m_userid, "userid", "Userid"),
        field(&Record::m_content, "content", "Content", {.fromJava = Charset::Locale}),
    };
};

template <>
struct Schema<NotifyEventType>
    : JavaSchema<NotifyEventType, Class::NotifyEventType, Method::NotifyEventType_new> {
    static constexpr std::tuple kFields{
        field(&Record::m_eventid, "eventid", "Eventid"),
    };
    static constexpr auto kJavaFields = std::tuple_cat(Schema<EventData>::kFields, kFields);
};

template <>
struct Schema<SendTaskType> : JavaSchema<SendTaskType, Class::SendTaskType, Method::SendTaskType_new> {
    static constexpr std::tuple kFields{
        field(&Record::m_sender, "sender", "Sender", {.javaPosition = 4}),
        field(&Record::m_accepted, "accepted", "Accepted", {.javaPosition = 3}),
    };
    static constexpr auto kJavaFields = std::tuple_cat(Schema<EventData>::kFields, kFields);
};

template <>
struct Schema<CallHandlerType>
    : JavaSchema<CallHandlerType, Class::CallHandlerType, Method::CallHandlerType_new> {
    static constexpr std::tuple kFields{
        field(&Record::m_moduleid, "moduleid", "Moduleid"),
    };
    static constexpr auto kJavaFields = std::tuple_cat(Schema<EventData>::kFields, kFields);
};

}  // namespace fenwarde
