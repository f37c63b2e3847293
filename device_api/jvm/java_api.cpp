#include "device_api/jvm/java_api.h"

#include <array>
#include <initializer_list>
#include <type_traits>
#include <vector>

#include "device_api/data/schema.h"

namespace fenwarde {
namespace {

constexpr std::string_view kApi = "com/vum/yolv/zup2/api/";
constexpr std::string_view kData = "com/vum/yolv/zup2/data/";
constexpr std::string_view kPayloads = "com/vum/yolv/zup2/api/ws/data/";
constexpr std::string_view kUtil = "java/util/";
constexpr std::string_view kLang = "java/lang/";

constexpr std::array<ClassInfo, kClassCount> kClasses{{
    {Class::ZupSystem, kApi, "ZupSystem", Level::Debug},
    {Class::Auth, kApi, "Auth", Level::Debug},
    {Class::AuthToken, kApi, "Auth$Token", Level::Debug},
    {Class::Tag, kApi, "Tag", Level::Debug},
    {Class::ZupMap, kApi, "ZupMap", Level::Debug},
    {Class::RobotExtend, kApi, "RobotExtend", Level::Debug},
    {Class::Location, kApi, "Location", Level::Error},
    {Class::Event, kApi, "Event", Level::Error},
    {Class::Task, kApi, "Task", Level::Error},
    {Class::Module, kApi, "Module", Level::Error},
    {Class::Log, kApi, "Log", Level::Debug},
    {Class::LocationInfo, kData, "LocationInfo", Level::Error, Level::Debug},
    {Class::VisionInfo, kData, "VisionInfo", Level::Error, Level::Debug},
    {Class::TagInfo, kData, "TagInfo", Level::Error, Level::Debug},
    {Class::TagObjectInfo, kData, "TagObjectInfo", Level::Error, Level::Debug},
    {Class::TagLocationInfo, kData, "TagLocationInfo", Level::Error, Level::Debug},
    {Class::TagTaskInfo, kData, "TagTaskInfo", Level::Error, Level::Debug},
    {Class::CabinetObjectInfo, kData, "CabinetObjectInfo", Level::Error, Level::Debug},
    {Class::ContentObjectInfo, kData, "ContentObjectInfo", Level::Error, Level::Debug},
    {Class::ObjectShapeInfo, kData, "ObjectShapeInfo", Level::Error, Level::Debug},
    {Class::ObjectTextureInfo, kData, "ObjectTextureInfo", Level::Error, Level::Debug},
    {Class::ObjectJanInfo, kData, "ObjectJanInfo", Level::Error, Level::Debug},
    {Class::MapInfo, kData, "MapInfo", Level::Error},
    {Class::EventInfo, kData, "EventInfo", Level::Error},
    {Class::RobotInfo, kData, "RobotInfo", Level::Error},
    {Class::ActionInfo, kData, "ActionInfo", Level::Error, Level::Debug},
    {Class::LogActionInfo, kData, "LogActionInfo", Level::Error, Level::Debug},
    {Class::TagObjectInfo_KeyAdaptor, kData, "TagObjectInfo_KeyAdaptor", Level::Debug},
    {Class::TagLocationInfo_KeyAdaptor, kData, "TagLocationInfo_KeyAdaptor", Level::Debug},
    {Class::TagTaskInfo_KeyAdaptor, kData, "TagTaskInfo_KeyAdaptor", Level::Debug},
    {Class::ObjectJanInfo_KeyAdaptor, kData, "ObjectJanInfo_KeyAdaptor", Level::Debug},
    {Class::VID_VisionInfo, kData, "VID_VisionInfo", Level::Debug},
    {Class::VID_LocationInfo, kData, "VID_LocationInfo", Level::Debug},
    {Class::VisionInfo_KeyAdaptor, kData, "VisionInfo_KeyAdaptor", Level::Debug},
    {Class::LogActionInfo_KeyAdaptor, kData, "LogActionInfo_KeyAdaptor", Level::Debug},
    {Class::NotifyEventType, kPayloads, "NotifyEventType", Level::Error},
    {Class::SendTaskType, kPayloads, "SendTaskType", Level::Error},
    {Class::CallHandlerType, kPayloads, "CallHandlerType", Level::Error},
    {Class::NativeCallbackHandlerImpl, kApi, "NativeCallbackHandlerImpl", Level::Error},
    {Class::List, kUtil, "List", Level::Debug},
    {Class::ArrayList, kUtil, "ArrayList", Level::Debug},
    {Class::Integer, kLang, "Integer", Level::Debug},
    {Class::Double, kLang, "Double", Level::Debug},
    {Class::StringBuffer, kLang, "StringBuffer", Level::Debug},
    {Class::String, kLang, "String", Level::Debug},
}};

template <std::size_t kCount, class Table>
constexpr auto indexById(const Table& table) {
    std::array<const typename Table::value_type*, kCount> index{};
    for (const auto& row : table) {
        index.at(static_cast<std::size_t>(row.id)) = &row;
    }
    return index;
}

constexpr auto kClassesById = indexById<kClassCount>(kClasses);

/// A Java type, as a JNI signature spells it.
struct Type {
    Type(const char* descriptor) : text(descriptor) {}
    Type(Class id) : text(concat("L", describe(id).name(), ";")) {}

    std::string text;
};

constexpr const char* kVoid = "V";
constexpr const char* kBoolean = "Z";
constexpr const char* kInt = "I";
constexpr const char* kDouble = "D";
constexpr const char* kBytes = "[B";
constexpr const char* kObject = "Ljava/lang/Object;";
constexpr const char* kHandler = "Lcom/vum/yolv/zup2/api/CallbackHandler;";
constexpr Class kString = Class::String;
constexpr Class kList = Class::List;
constexpr Class kBuffer = Class::StringBuffer;

/// The Java type of a field whose native value is a T.
template <class T>
Type javaType() {
    if constexpr (std::is_same_v<T, bool>) {
        return kBoolean;
    } else if constexpr (std::is_same_v<T, int>) {
        return Class::Integer;
    } else if constexpr (std::is_same_v<T, double>) {
        return Class::Double;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return kString;
    } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
        return kList;
    } else if constexpr (std::is_same_v<T, BinaryInfo>) {
        return kBytes;
    } else {
        return Schema<T>::kClass;
    }
}

/// Adds the methods of one class to a table.
class Members {
public:
    using Parameters = std::initializer_list<Type>;

    Members(std::vector<MethodInfo>& table, Class owner) : m_table(table), m_owner(owner) {}

    Members& method(Method id, std::string name, Parameters parameters, const Type& result = kInt) {
        std::string signature = "(";
        for (const Type& parameter : parameters) {
            signature += parameter.text;
        }
        m_table.push_back({id, m_owner, std::move(name), signature + ")" + result.text});
        return *this;
    }

    Members& staticMethod(Method id, const char* name, Parameters parameters, const Type& result = kInt) {
        method(id, name, parameters, result);
        m_table.back().isStatic = true;
        return *this;
    }

    Members& factory(Method id, Parameters parameters = {Class::AuthToken}) {
        return staticMethod(id, "getInstance", parameters, m_owner);
    }

    Members& constructor(Method id, Parameters parameters = {}) {
        return method(id, kConstructorName, parameters, kVoid);
    }

private:
    std::vector<MethodInfo>& m_table;
    Class m_owner;
};

template <class Record>
void addRecord(std::vector<MethodInfo>& table) {
    using S = Schema<Record>;
    Members members(table, S::kClass);
    members.constructor(S::kConstructor);
    forEachJavaField<Record>([&]<class Spec>(const Spec& field, Method getter, Method setter) {
        const Type type = javaType<typename Spec::Value>();
        members.method(getter, std::string(type.text == kBoolean ? "is" : "get").append(field.stem), {},
                       type);
        members.method(setter, std::string("set").append(field.stem), {type}, kVoid);
    });
}

template <class... Records>
void addRecords(std::vector<MethodInfo>& table) {
    (addRecord<Records>(table), ...);
}

std::vector<MethodInfo> listMethods() {
    std::vector<MethodInfo> table;
    const auto of = [&](Class owner) { return Members(table, owner); };

    of(Class::ZupSystem)
        .staticMethod(Method::ZupSystem_initialize, "initialize", {})
        .staticMethod(Method::ZupSystem_destroy, "destroy", {});
    of(Class::Auth)
        .factory(Method::Auth_getInstance, {kString, kString, kString})
        .method(Method::Auth_login, "login", {}, Class::AuthToken)
        .method(Method::Auth_logout, "logout", {});
    of(Class::AuthToken)
        .method(Method::AuthToken_getDeviceid, "getDeviceid", {}, kString)
        .method(Method::AuthToken_getUserid, "getUserid", {}, kString)
        .method(Method::AuthToken_isLogin, "isLogin", {}, kBoolean);
    of(Class::Tag)
        .factory(Method::Tag_getInstance)
        .method(Method::Tag_getTagInfo, "getTagInfo", {kList, kList})
        .method(Method::Tag_setTagInfo, "setTagInfo", {kList})
        .method(Method::Tag_getTagIDByObjectInfo, "getTagIDByObjectInfo", {kList, kList})
        .method(Method::Tag_getTagIDByLocationInfo, "getTagIDByLocationInfo", {kList, kList})
        .method(Method::Tag_getTagIDByTaskInfo, "getTagIDByTaskInfo", {kList, kList})
        .method(Method::Tag_getObjectShapeInfo, "getObjectShapeInfo", {kString, Class::ObjectShapeInfo})
        .method(Method::Tag_setObjectShapeInfo, "setObjectShapeInfo", {kString, Class::ObjectShapeInfo})
        .method(Method::Tag_getObjectTextureInfo, "getObjectTextureInfo", {kString, Class::ObjectTextureInfo})
        .method(Method::Tag_setObjectTextureInfo, "setObjectTextureInfo", {kString, Class::ObjectTextureInfo})
        .method(Method::Tag_getObjectJanInfo, "getObjectJanInfo", {kString, Class::ObjectJanInfo})
        .method(Method::Tag_setObjectJanInfo, "setObjectJanInfo", {kString, Class::ObjectJanInfo})
        .method(Method::Tag_setLinkJanTagID, "setLinkJanTagID", {kString, kString})
        .method(Method::Tag_getObjectJanInfoByTagID, "getObjectJanInfoByTagID",
                {kString, Class::ObjectJanInfo})
        .method(Method::Tag_getTagIDByObjectJanInfo, "getTagIDByObjectJanInfo", {kList, kList});
    of(Class::ZupMap)
        .factory(Method::ZupMap_getInstance)
        .method(Method::ZupMap_getMapList, "getMapList", {kList})
        .method(Method::ZupMap_getMapInfo, "getMapInfo", {kString, Class::MapInfo})
        .method(Method::ZupMap_setMapInfo, "setMapInfo", {Class::MapInfo});
    of(Class::RobotExtend)
        .factory(Method::RobotExtend_getInstance)
        .method(Method::RobotExtend_sendInfo, "sendInfo", {Class::RobotInfo})
        .method(Method::RobotExtend_linkVision, "linkVision", {Class::LocationInfo, kBuffer});
    of(Class::Location)
        .factory(Method::Location_getInstance)
        .method(Method::Location_getLocationInfoByVisionID, "getLocationInfoByVisionID",
                {kString, Class::LocationInfo})
        .method(Method::Location_getLocationInfoByRobotID, "getLocationInfoByRobotID",
                {kString, Class::LocationInfo})
        .method(Method::Location_setLocationInfoByRobotID, "setLocationInfoByRobotID",
                {kString, Class::LocationInfo})
        .method(Method::Location_getVisionInfoByVisionID, "getVisionInfoByVisionID",
                {kString, Class::VisionInfo})
        .method(Method::Location_setVisionInfoByVisionID, "setVisionInfoByVisionID", {kList})
        .method(Method::Location_getSurroundingInfo, "getSurroundingInfo", {kDouble, kList})
        .method(Method::Location_getVisionIDByVisionInfo, "getVisionIDByVisionInfo", {kList, kList})
        .method(Method::Location_getRobotIDByVisionID, "getRobotIDByVisionID", {kString, kBuffer})
        .method(Method::Location_getVisionIDByRobotID, "getVisionIDByRobotID", {kString, kBuffer})
        .method(Method::Location_createVisionID, "createVisionID", {Class::VisionInfo, kBoolean, kBuffer})
        .method(Method::Location_deleteVisionID, "deleteVisionID", {kString});
    of(Class::Event)
        .factory(Method::Event_getInstance)
        .method(Method::Event_registerEvent, "registerEvent", {kInt})
        .method(Method::Event_unregisterEvent, "unregisterEvent", {kInt})
        .method(Method::Event_notifyEvent, "notifyEvent", {kInt, kString})
        .method(Method::Event_subscribeEvent, "subscribeEvent", {kInt, kHandler})
        .method(Method::Event_unsubscribeEvent, "unsubscribeEvent", {kInt})
        .method(Method::Event_getEventList, "getEventList", {kList});
    of(Class::Task)
        .factory(Method::Task_getInstance)
        .method(Method::Task_sendTask, "sendTask", {kString, kString})
        .method(Method::Task_setTaskHandler, "setTaskHandler", {kHandler});
    of(Class::Module)
        .factory(Method::Module_getInstance)
        .method(Method::Module_callFunction, "callFunction", {kString, kString, kString, kBuffer})
        .method(Method::Module_setHandler, "setHandler", {kString, kHandler});
    of(Class::Log)
        .factory(Method::Log_getInstance)
        .method(Method::Log_getActionInfo, "getActionInfo", {kList, kInt, kList, kList})
        .method(Method::Log_setActionInfo, "setActionInfo", {kString, Class::ActionInfo});

    of(Class::TagObjectInfo_KeyAdaptor)
        .constructor(Method::TagObjectInfo_KeyAdaptor_new, {Class::TagObjectInfo, kList})
        .constructor(Method::TagObjectInfo_KeyAdaptor_newForCabinet, {Class::CabinetObjectInfo, kList})
        .constructor(Method::TagObjectInfo_KeyAdaptor_newForContent, {Class::ContentObjectInfo, kList});
    of(Class::TagLocationInfo_KeyAdaptor)
        .constructor(Method::TagLocationInfo_KeyAdaptor_new, {Class::TagLocationInfo, kList});
    of(Class::TagTaskInfo_KeyAdaptor)
        .constructor(Method::TagTaskInfo_KeyAdaptor_new, {Class::TagTaskInfo, kList});
    of(Class::ObjectJanInfo_KeyAdaptor)
        .constructor(Method::ObjectJanInfo_KeyAdaptor_new, {Class::ObjectJanInfo, kList});
    of(Class::VID_VisionInfo).constructor(Method::VID_VisionInfo_new, {kString, Class::VisionInfo});
    of(Class::VID_LocationInfo)
        .method(Method::VID_LocationInfo_getVid, "getVid", {}, kString)
        .method(Method::VID_LocationInfo_getLocinfo, "getLocinfo", {}, Class::LocationInfo);
    of(Class::VisionInfo_KeyAdaptor)
        .constructor(Method::VisionInfo_KeyAdaptor_new, {Class::VisionInfo, kList});
    of(Class::LogActionInfo_KeyAdaptor)
        .constructor(Method::LogActionInfo_KeyAdaptor_new, {Class::LogActionInfo, kList});
    of(Class::NativeCallbackHandlerImpl)
        .constructor(Method::NativeCallbackHandlerImpl_new)
        .staticMethod(Method::NativeCallbackHandlerImpl_init, "init", {kString});

    of(Class::List)
        .method(Method::List_add, "add", {kObject}, kBoolean)
        .method(Method::List_get, "get", {kInt}, kObject)
        .method(Method::List_size, "size", {})
        .method(Method::List_clear, "clear", {}, kVoid);
    of(Class::ArrayList)
        .method(Method::ArrayList_add, "add", {kObject}, kBoolean)
        .method(Method::ArrayList_get, "get", {kInt}, kObject)
        .method(Method::ArrayList_size, "size", {})
        .constructor(Method::ArrayList_new);
    of(Class::Integer)
        .constructor(Method::Integer_new, {kInt})
        .method(Method::Integer_intValue, "intValue", {});
    of(Class::Double)
        .constructor(Method::Double_new, {kDouble})
        .method(Method::Double_doubleValue, "doubleValue", {}, kDouble);
    of(Class::StringBuffer)
        .constructor(Method::StringBuffer_new)
        .method(Method::StringBuffer_toString, "toString", {}, kString);
    of(Class::String).method(Method::String_getBytes, "getBytes", {}, kBytes);

    addRecords<LocationInfo, VisionInfo, TagInfo, TagObjectInfo, TagLocationInfo, TagTaskInfo,
               CabinetObjectInfo, ContentObjectInfo, ObjectShapeInfo, ObjectTextureInfo, ObjectJanInfo,
               MapInfo, EventInfo, RobotInfo, ActionInfo, LogActionInfo, NotifyEventType, SendTaskType,
               CallHandlerType>(table);
    return table;
}

const std::vector<MethodInfo> kMethods = listMethods();
const auto kMethodsById = indexById<kMethodCount>(kMethods);

}  // namespace

std::span<const ClassInfo> javaClasses() {
    return kClasses;
}

std::span<const MethodInfo> javaMethods() {
    return kMethods;
}

const ClassInfo& describe(Class id) {
    return *kClassesById[static_cast<std::size_t>(id)];
}

const MethodInfo& describe(Method id) {
    return *kMethodsById[static_cast<std::size_t>(id)];
}

}  // namespace fenwarde
