#include <algorithm>
#include <ranges>
#include <utility>

#include "device_api/jvm/converters.h"
#include "fenwarde/BinaryInfoHelper.h"
#include "tests/device_api/support.h"

namespace fenwarde {
namespace {

std::string replaced(std::string text, char mark, const std::string& by) {
    for (std::size_t at = 0; (at = text.find(mark, at)) != std::string::npos;) {
        text.replace(at, 1, by);
    }
    return text;
}

/// These tests run under EUC-JP, where a field in the wrong string mode shows. "~" stands for a Japanese
/// character in UTF-8, and "^" for the same in the locale's character set.
std::string text(const std::string& marked) {
    return replaced(replaced(marked, '~', kUtf8A), '^', kEucA);
}

std::string inJava(const std::string& marked) {
    return replaced(marked, '~', "<3042>");
}

BinaryInfo bytes(const std::string& text) {
    return {reinterpret_cast<const signed char*>(text.data()), static_cast<unsigned int>(text.size())};
}

/// Sets a field by way of all three of its accessors.
#define SET(record, Name, expression)                              \
    do {                                                           \
        const auto value = expression;                             \
        record.set##Name(&value);                                  \
        record.set##Name(nullptr);                                 \
        EXPECT_EQ(record.get##Name(), nullptr);                    \
        record.set##Name(value);                                   \
        record.set##Name(*record.get##Name());                     \
        EXPECT_EQ(toString(record.get##Name()), toString(&value)); \
    } while (false)

template <class Record>
Record filled();

/// A filled record as text, and as Java sees it: by the names of its setters, in the order of their calls.
struct Forms {
    std::string text;
    std::string java;
};

void fill(LocationInfo& r) {
    SET(r, CoordinateX, 1.5);
    SET(r, CoordinateY, 2.5);
    SET(r, CoordinateZ, 3.5);
    SET(r, OrientP, 4.5);
    SET(r, OrientR, 5.5);
    SET(r, OrientY, 6.5);
    SET(r, VelocityX, 7.5);
    SET(r, VelocityY, 8.5);
    SET(r, VelocityZ, 9.5);
    SET(r, AdditionalInfo, text("~10"));
    SET(r, Time, text("~11"));
}
const Forms kLocationInfo{
    "{[LocationInfo] coordinateX = [1.5], coordinateY = [2.5], coordinateZ = [3.5], orientP = "
    "[4.5], orientR = [5.5], orientY = [6.5], velocityX = [7.5], velocityY = [8.5], velocityZ = "
    "[9.5], additionalInfo = [~10], time = [~11]}",
    "LocationInfo{CoordinateX=1.5 CoordinateY=2.5 CoordinateZ=3.5 OrientP=4.5 OrientR=5.5 "
    "OrientY=6.5 VelocityX=7.5 VelocityY=8.5 VelocityZ=9.5 AdditionalInfo=~10 TimeByString=~11}",
};

void fill(VisionInfo& r) {
    fill(static_cast<LocationInfo&>(r));
    SET(r, Property, 12);
    SET(r, Status, 13);
    SET(r, Name, text("~14"));
    SET(r, Action, text("~15"));
    SET(r, Place, text("~16"));
    SET(r, Image, bytes("abc"));
}
const Forms kVisionInfo{
    "{[VisionInfo] " + kLocationInfo.text +
        " property = [12], status = [13], name = [~14], action = [~15], place = [~16]}",
    "VisionInfo{CoordinateX=1.5 CoordinateY=2.5 CoordinateZ=3.5 OrientP=4.5 OrientR=5.5 "
    "OrientY=6.5 VelocityX=7.5 VelocityY=8.5 VelocityZ=9.5 AdditionalInfo=~10 TimeByString=~11 "
    "Property=12 Status=13 Name=~14 Action=~15 Place=~16 Image=[97, 98, 99]}",
};

void fill(TagLocationInfo& r) {
    fill(static_cast<LocationInfo&>(r));
    SET(r, LocType, 12);
}
const Forms kTagLocationInfo{
    "{[TagLocationInfo] " + kLocationInfo.text + " locType = [12]}",
    "TagLocationInfo{CoordinateX=1.5 CoordinateY=2.5 CoordinateZ=3.5 OrientP=4.5 OrientR=5.5 "
    "OrientY=6.5 VelocityX=7.5 VelocityY=8.5 VelocityZ=9.5 AdditionalInfo=~10 TimeByString=~11 "
    "LocType=12}",
};

void fill(RobotInfo& r) {
    SET(r, Height, 1.5);
    SET(r, Color, 2);
    SET(r, Radius, 3.5);
    SET(r, Status, 4);
    SET(r, Skills, (Lines{text("~a"), "b"}));
    SET(r, Coordinateid, text("~6"));
    SET(r, Message, text("^7"));
    SET(r, Image, bytes("abc"));
    SET(r, Shape, text("~9"));
    SET(r, SrdRadius, 10.5);
}
const Forms kRobotInfo{
    "{[RobotInfo] height = [1.5], color = [2], radius = [3.5], status = [4], skills = [~a,b], "
    "coordinateid = [~6], message = [^7], shape = [~9], srdRadius = [10.5]}",
    "RobotInfo{Height=1.5 Color=2 Radius=3.5 Status=4 Skills=[~a, b] Coordinateid=~6 Message=~7 "
    "Image=[97, 98, 99] Shape=~9 SrdRadius=10.5}",
};

void fill(MapInfo& r) {
    SET(r, Mapid, text("~1"));
    SET(r, Coordid, 2);
    SET(r, Scale, 3);
    SET(r, Type, 4);
    SET(r, StartX, 5.5);
    SET(r, StartY, 6.5);
    SET(r, StartZ, 7.5);
    SET(r, EndX, 8.5);
    SET(r, EndY, 9.5);
    SET(r, EndZ, 10.5);
    SET(r, Content, bytes("abc"));
}
const Forms kMapInfo{
    "{[MapInfo] mapid = [~1], coordid = [2], scale = [3], type = [4], startX = [5.5], startY = "
    "[6.5], startZ = [7.5], endX = [8.5], endY = [9.5], endZ = [10.5]}",
    "MapInfo{Mapid=~1 Coordid=2 Scale=3 Type=4 StartX=5.5 StartY=6.5 StartZ=7.5 EndX=8.5 "
    "EndY=9.5 EndZ=10.5 Content=[97, 98, 99]}",
};

void fill(TransformInfo& r) {
    SET(r, Param1, 1.5);
    SET(r, Param2, 2.5);
    SET(r, Param3, 3.5);
    SET(r, Param4, 4.5);
    SET(r, Param5, 5.5);
    SET(r, Param6, 6.5);
    SET(r, Param7, 7.5);
    SET(r, Param8, 8.5);
    SET(r, Param9, 9.5);
    SET(r, Param10, 10.5);
    SET(r, Param11, 11.5);
    SET(r, Param12, 12.5);
}
const Forms kTransformInfo{
    "{[TransformInfo]param1 = [1.5], param2 = [2.5], param3 = [3.5], param4 = [4.5], param5 = "
    "[5.5], param6 = [6.5], param7 = [7.5], param8 = [8.5], param9 = [9.5], param10 = [10.5], "
    "param11 = [11.5], param12 = [12.5]}",
    "",
};

void fill(TagObjectInfo& r) {
    SET(r, Name, text("~1"));
    SET(r, Color, 2);
    SET(r, Size, text("~3"));
}
const Forms kTagObjectInfo{
    "{[TagObjectInfo] name = [~1], color = [2], size = [~3]}",
    "TagObjectInfo{Name=~1 Color=2 Size=~3}",
};

void fill(CabinetObjectInfo& r) {
    fill(static_cast<TagObjectInfo&>(r));
    SET(r, Type, 4);
    SET(r, Manufacturer, text("~5"));
    SET(r, Registration, text("~6"));
    SET(r, Additionalinfo, text("~7"));
    SET(r, Width, 8.5);
    SET(r, Depth, 9.5);
    SET(r, Height, 10.5);
    SET(r, Capacity, 11);
    SET(r, Space, 12);
    SET(r, SensStartX, 13.5);
    SET(r, SensStartY, 14.5);
    SET(r, SensStartZ, 15.5);
    SET(r, SensWidth, 16.5);
    SET(r, Contentids, (Lines{text("~a"), "b"}));
}
const Forms kCabinetObjectInfo{
    "{[CabinetObjectInfo] " + kTagObjectInfo.text +
        " manufacturer = [~5], registration = [~6], additionalinfo = [~7], width = [8.5], depth = "
        "[9.5], height = [10.5], sens_start_x = [13.5], sens_start_y = [14.5], sens_start_z = "
        "[15.5], sens_width = [16.5], type = [4], capacity = [11], space = [12], contentids = [~a,b]}",
    "CabinetObjectInfo{Name=~1 Color=2 Size=~3 Type=4 Manufacturer=~5 RegistrationByString=~6 "
    "Additionalinfo=~7 Width=8.5 Depth=9.5 Height=10.5 Capacity=11 Space=12 Sens_start_x=13.5 "
    "Sens_start_y=14.5 Sens_start_z=15.5 Sens_width=16.5 Contentids=[~a, b]}",
};

void fill(ContentObjectInfo& r) {
    fill(static_cast<TagObjectInfo&>(r));
    SET(r, Type, 4);
    SET(r, Manufacturer, text("~5"));
    SET(r, Registration, text("~6"));
    SET(r, Comment, text("~7"));
    SET(r, Width, 8.5);
    SET(r, Depth, 9.5);
    SET(r, Height, 10.5);
    SET(r, History, text("~11"));
    SET(r, Status, 12);
    SET(r, Schedule, text("~13"));
    SET(r, Cabinettype, 14);
    SET(r, Cabinetid, text("~15"));
}
const Forms kContentObjectInfo{
    "{[ContentObjectInfo] " + kTagObjectInfo.text +
        " type = [4], manufacturer = [~5], registration = [~6], comment = [~7], width = [8.5], depth "
        "= [9.5], height = [10.5], history = [~11], status = [12], schedule = [~13], cabinettype = "
        "[14], cabinetid = [~15]}",
    "ContentObjectInfo{Name=~1 Color=2 Size=~3 Type=4 Manufacturer=~5 RegistrationByString=~6 "
    "Comment=~7 Width=8.5 Depth=9.5 Height=10.5 HistoryByString=~11 Status=12 Schedule=~13 "
    "Cabinettype=14 Cabinetid=~15}",
};

void fill(TagTaskInfo& r) {
    SET(r, Task, text("~1"));
}
const Forms kTagTaskInfo{
    "{[TagTaskInfo] task = [~1]}",
    "TagTaskInfo{Task=~1}",
};

void fill(TagInfo& r) {
    SET(r, Tagid, text("~1"));
    SET(r, Obj, filled<CabinetObjectInfo>());
    SET(r, Loc, filled<TagLocationInfo>());
    SET(r, Task, filled<TagTaskInfo>());
}
const Forms kTagInfo{
    "{[TagInfo] tagid = [~1], [" + kCabinetObjectInfo.text + "], [" + kTagLocationInfo.text + "], [" +
        kTagTaskInfo.text + "]}",
    "TagInfo{Tagid=~1 Obj=" + kCabinetObjectInfo.java + " Loc=" + kTagLocationInfo.java +
        " Task=" + kTagTaskInfo.java + "}",
};

void fill(ObjectJanInfo& r) {
    SET(r, JanCode, text("~1"));
    SET(r, Maker_kanji, text("^2"));
    SET(r, Maker_kana, text("^3"));
    SET(r, Name_kanji, text("^4"));
    SET(r, Name_kana, text("^5"));
    SET(r, Type_kanji, text("^6"));
    SET(r, Type_kana, text("^7"));
    SET(r, Comment, text("^8"));
    SET(r, Price, 9.5);
    SET(r, Weight, 10.5);
    SET(r, Classification, 11);
    SET(r, Ex_im, 12);
    SET(r, Sale_start_date, text("~13"));
    SET(r, Width, 14.5);
    SET(r, Height, 15.5);
    SET(r, Depth, 16.5);
    SET(r, Unit, text("^17"));
    SET(r, Term_validity, text("~18"));
    SET(r, Nation, 19);
}
const Forms kObjectJanInfo{
    "{[ObjectJanInfo] jancode = [~1], maker_kanji = [^2], maker_kana = [^3], name_kanji = [^4], "
    "name_kana = [^5], type_kanji = [^6], type_kana = [^7], comment = [^8], price = [9.5], "
    "weight = [10.5], classification = [11], ex_im = [12], sale_start_date = [~13], width = "
    "[14.5], height = [15.5], depth = [16.5], unit = [^17], term_validity = [~18], nation = [19]}",
    "ObjectJanInfo{JanCode=~1 Maker_kanji=~2 Maker_kana=~3 Name_kanji=~4 Name_kana=~5 "
    "Type_kanji=~6 Type_kana=~7 Comment=~8 Price=9.5 Weight=10.5 Classification=11 Ex_im=12 "
    "Sale_start_dateByString=~13 Width=14.5 Height=15.5 Depth=16.5 Unit=~17 "
    "Term_validityByString=~18 Nation=19}",
};

void fill(ObjectShapeInfo& r) {
    SET(r, Object_id, 1);
    SET(r, Shape, bytes("abc"));
}
const Forms kObjectShapeInfo{
    "{[ObjectShapeInfo] object_id = [1], shape = [{[BinaryInfo] info = [a,b,c], length = [3]}]}",
    "ObjectShapeInfo{Object_id=1 Shape=[97, 98, 99]}",
};

void fill(ObjectTextureInfo& r) {
    SET(r, Object_id, 1);
    SET(r, Images, bytes("abc"));
}
const Forms kObjectTextureInfo{
    "{[ObjectTextureInfo] object_id = [1], images = [{[BinaryInfo] info = [a,b,c], length = "
    "[3]}]}",
    "ObjectTextureInfo{Object_id=1 Images=[97, 98, 99]}",
};

void fill(EventInfo& r) {
    SET(r, Id, 1);
    SET(r, Comment, text("^2"));
    SET(r, Status, 3);
}
const Forms kEventInfo{
    "{[EventInfo] id = [1], comment = [^2], status = [3]}",
    "EventInfo{Id=1 Comment=~2 Status=3}",
};

void fill(ActionInfo& r) {
    SET(r, Action, text("~1"));
    SET(r, Time, text("~2"));
    SET(r, Location, filled<LocationInfo>());
    SET(r, Additional, text("~4"));
}
const Forms kActionInfo{
    "{[ActionInfo] action = [~1], time = [~2], location = [" + kLocationInfo.text + "], additional = [~4]}",
    "ActionInfo{Action=~1 TimeByString=~2 Location=" + kLocationInfo.java + " Additional=~4}",
};

void fill(LogActionInfo& r) {
    fill(static_cast<ActionInfo&>(r));
    SET(r, Robotid, text("~5"));
}
const Forms kLogActionInfo{
    "{[LogActionInfo] " + kActionInfo.text + "robotid = [~5]}",
    "LogActionInfo{Robotid=~5 Action=~1 TimeByString=~2 Location=" + kLocationInfo.java + " Additional=~4}",
};

template <class Record>
Record filled() {
    Record record;
    fill(record);
    return record;
}

/// Whether a key's name is "k" and the field's label, but for capitals and underscores.
constexpr bool isNamedAfter(std::string_view key, std::string_view label) {
    const auto lower = [](char letter) { return letter | 0x20; };
    const auto isLetter = [](char character) { return character != '_'; };
    return std::ranges::equal(key.substr(1), label | std::views::filter(isLetter), {}, lower, lower);
}

/// Whether the keys number all of the record's fields in their order. `names` separates theirs by ", ".
template <class Record>
constexpr bool numberTheFields(std::initializer_list<int> keys, std::string_view names) {
    std::vector<std::string_view> labels;
    forEachJavaField<Record>([&](const auto& field, Method, Method) { labels.push_back(field.label); });
    std::size_t next = 0;
    for (const auto name : names | std::views::split(std::string_view(", "))) {
        if (std::cmp_not_equal(keys.begin()[next], next) ||
            !isNamedAfter({name.begin(), name.end()}, labels[next])) {
            return false;
        }
        ++next;
    }
    return next == labels.size();
}

#define CHECK_KEYS(Record, ...)                                      \
    static_assert([] {                                               \
        using enum Record::Key;                                      \
        return numberTheFields<Record>({__VA_ARGS__}, #__VA_ARGS__); \
    }())

CHECK_KEYS(VisionInfo, kCoordinateX, kCoordinateY, kCoordinateZ, kOrientP, kOrientR, kOrientY, kVelocityX,
           kVelocityY, kVelocityZ, kAdditionalInfo, kTime, kProperty, kStatus, kName, kAction, kPlace,
           kImage);
CHECK_KEYS(TagLocationInfo, kCoordinateX, kCoordinateY, kCoordinateZ, kOrientP, kOrientR, kOrientY,
           kVelocityX, kVelocityY, kVelocityZ, kAdditionalInfo, kTime, kLocType);
CHECK_KEYS(TagObjectInfo, kName, kColor, kSize);
CHECK_KEYS(CabinetObjectInfo, kName, kColor, kSize, kType, kManufacturer, kRegistration, kAdditionalinfo,
           kWidth, kDepth, kHeight, kCapacity, kSpace, kSensStartX, kSensStartY, kSensStartZ, kSensWidth,
           kContentids);
CHECK_KEYS(ContentObjectInfo, kName, kColor, kSize, kType, kManufacturer, kRegistration, kComment, kWidth,
           kDepth, kHeight, kHistory, kStatus, kSchedule, kCabinettype, kCabinetid);
CHECK_KEYS(TagTaskInfo, kTask);
CHECK_KEYS(ObjectJanInfo, kJanCode, kMakerKanji, kMakerKana, kNameKanji, kNameKana, kTypeKanji, kTypeKana,
           kComment, kPrice, kWeight, kClassification, kExIm, kSaleStartDate, kWidth, kHeight, kDepth, kUnit,
           kTermValidity, kNation);
CHECK_KEYS(LogActionInfo, kRobotid, kAction, kTime, kLocation, kAdditional);

static_assert(ContentObjectInfo::STATUS_USE_OK == 1 && ContentObjectInfo::STATUS_USE_NG == 0);

class DeviceRecords : public testing::Test {
protected:
    static void SetUpTestSuite() { useLocale("ja_JP.EUC-JP"); }

    template <class Record>
    void checkRecord(const Forms& forms) {
        SCOPED_TRACE(forms.text);
        auto original = filled<Record>();
        const Record copy = original;
        Record assigned;
        assigned = original;
        assigned = std::as_const(assigned);
        original = Record();
        EXPECT_EQ(copy.toString(), text(forms.text));
        EXPECT_EQ(assigned.toString(), text(forms.text));
        EXPECT_THAT(original.toString(), testing::Not(testing::ContainsRegex("= \\[[^N]"))) << "all is NULL";

        if constexpr (JavaRecord<Record>) {
            EXPECT_EQ(seenByJava(copy), inJava(forms.java));
            const Record back = afterTheWayBack(copy);
            EXPECT_EQ(back.toString(), text(forms.text));
            EXPECT_EQ(seenByJava(back), inJava(forms.java)) << "with the fields that are not printed";

            EXPECT_THAT(seenByJava(original), testing::EndsWith("Info{}")) << "no setter is called";
            EXPECT_EQ(afterTheWayBack(original).toString(), original.toString());
        }
    }

    template <class Value>
    std::string seenByJava(const Value& value) {
        const LocalFrame frame(jni);
        return show(toJava(jni, value));
    }

    template <class Record>
    Record afterTheWayBack(const Record& record) {
        const LocalFrame outward(jni);
        jobject object = toJava(jni, record);
        const LocalFrame back(jni);
        return fromJava<Record>(jni, object);
    }

    /// The content goes to Java as UTF-8, but comes back in the locale's character set.
    template <class Payload>
    void checkPayload(Payload payload, const Forms& formsAfterTheWayBack) {
        payload.setDeviceid(text("~1"));
        payload.setUserid(text("~2"));
        payload.setContent(text("~3"));
        EXPECT_EQ(seenByJava(payload), inJava(formsAfterTheWayBack.java));
        EXPECT_EQ(afterTheWayBack(payload).toString(), text(formsAfterTheWayBack.text));
    }

    const RunningLibrary library;
    const Jni jni{JniManager::getJniEnv()};
};

TEST_F(DeviceRecords, CopyPrintAndCrossToJavaAndBack) {
    checkRecord<LocationInfo>(kLocationInfo);
    checkRecord<VisionInfo>(kVisionInfo);
    checkRecord<TagLocationInfo>(kTagLocationInfo);
    checkRecord<RobotInfo>(kRobotInfo);
    checkRecord<MapInfo>(kMapInfo);
    checkRecord<TransformInfo>(kTransformInfo);
    checkRecord<TagObjectInfo>(kTagObjectInfo);
    checkRecord<CabinetObjectInfo>(kCabinetObjectInfo);
    checkRecord<ContentObjectInfo>(kContentObjectInfo);
    checkRecord<TagTaskInfo>(kTagTaskInfo);
    checkRecord<TagInfo>(kTagInfo);
    checkRecord<ObjectJanInfo>(kObjectJanInfo);
    checkRecord<ObjectShapeInfo>(kObjectShapeInfo);
    checkRecord<ObjectTextureInfo>(kObjectTextureInfo);
    checkRecord<EventInfo>(kEventInfo);
    checkRecord<ActionInfo>(kActionInfo);
    checkRecord<LogActionInfo>(kLogActionInfo);
}

TEST_F(DeviceRecords, PayloadsPrintAndCrossToJavaAndBack) {
    const std::string base = "{[EventData] deviceid = [~1], userid = [~2], content = [^3]}";
    NotifyEventType event;
    event.setEventid(text("~4"));
    checkPayload(event, {"{[NotifyEventType] " + base + " eventid = [~4]}",
                         "NotifyEventType{Deviceid=~1 Userid=~2 Content=~3 Eventid=~4}"});
    SendTaskType task;
    EXPECT_FALSE(task.isAccepted());
    task.setSender(text("~4"));
    task.setAccepted(true);
    checkPayload(task, {"{[SendTaskType] " + base + " sender = [~4], accepted = [1]}",
                        "SendTaskType{Deviceid=~1 Userid=~2 Content=~3 Sender=~4 Accepted=true}"});
    CallHandlerType call;
    call.setModuleid(text("~4"));
    checkPayload(call, {"{[CallHandlerType] " + base + " moduleid = [~4]}",
                        "CallHandlerType{Deviceid=~1 Userid=~2 Content=~3 Moduleid=~4}"});
}

TEST_F(DeviceRecords, ATaggedObjectKeepsItsKind) {
    struct OwnContent : ContentObjectInfo {
        std::string toString() const override { return "a class of the program's own"; }
    } content;
    fill(content);
    const auto plain = filled<TagObjectInfo>();
    const auto cabinet = filled<CabinetObjectInfo>();

    using Case = std::pair<const TagObjectInfo*, Forms>;
    for (const auto& [object, forms] : {Case{&plain, kTagObjectInfo}, Case{&cabinet, kCabinetObjectInfo},
                                        Case{&content, kContentObjectInfo}}) {
        TagInfo tag;
        tag.setObj(object);
        EXPECT_EQ(afterTheWayBack(TagInfo(tag)).getObj()->toString(), text(forms.text));
    }

    TagObjectInfo_Key key(cabinet, std::vector{TagObjectInfo::kSize, TagObjectInfo::kName});
    EXPECT_EQ(key.toString(), text("{ [TagObjectInfo_Key] [" + kTagObjectInfo.text + "], [2,0] }"));
    EXPECT_EQ(seenByJava(key),
              inJava("TagObjectInfo_KeyAdaptor{TagObjectInfo=" + kTagObjectInfo.java + " List=[2, 0]}"));

    key = TagObjectInfo_Key(cabinet, std::vector{CabinetObjectInfo::kContentids});
    EXPECT_EQ(
        seenByJava(key),
        inJava("TagObjectInfo_KeyAdaptor{CabinetObjectInfo=" + kCabinetObjectInfo.java + " List=[16]}"));
    key = TagObjectInfo_Key(content, std::vector<ContentObjectInfo::Key>());
    EXPECT_EQ(seenByJava(key),
              inJava("TagObjectInfo_KeyAdaptor{ContentObjectInfo=" + kContentObjectInfo.java + " List=[]}"));
}

TEST_F(DeviceRecords, AnEmptyListOrBufferIsNotAnUnsetOne) {
    RobotInfo robot;
    robot.setSkills(Lines());
    robot.setImage(BinaryInfo(nullptr, 5));
    EXPECT_EQ(robot.getImage()->toString(), "{[BinaryInfo] info = [NULL], length = [5]}");
    EXPECT_EQ(seenByJava(robot), "RobotInfo{Skills=[] Image=[]}");

    robot = afterTheWayBack(robot);
    EXPECT_THAT(robot.getSkills(), testing::Pointee(testing::IsEmpty()));
    EXPECT_EQ(robot.getImage()->toString(), "{[BinaryInfo] info = [], length = [0]}");
}

TEST_F(DeviceRecords, BinaryInfoHelperGivesNothingWithoutAJvm) {
    jbyteArray array = BinaryInfoHelper::getInfo(bytes("ab"));
    EXPECT_EQ(BinaryInfoHelper::getInfo(array).toString(), "{[BinaryInfo] info = [a,b], length = [2]}");
    EXPECT_EQ(BinaryInfoHelper::getInfo(jbyteArray{}).getInfo(), nullptr);

    ASSERT_EQ(ZupSystem::destroy(), ZupSystem::OK);
    EXPECT_EQ(BinaryInfoHelper::getInfo(bytes("ab")), nullptr);
    EXPECT_EQ(BinaryInfoHelper::getInfo(array).getInfo(), nullptr);
}

}  // namespace
}  // namespace fenwarde
