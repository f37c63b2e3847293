#include <regex>

#include "tests/device_api/all_facades.h"

namespace {

using testing::_;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

/// A line without its unset fields, which would drown the rest, and with "*" for what log4cxx has recoded.
std::string brief(const std::string& text) {
    static const std::regex kUnset(R"((\w+ = )?\[NULL\](, )?)");
    static const std::regex kLeftOver(R"(,? \})");
    static const std::regex kNotAscii(R"(\??[^ -~]+)");
    return std::regex_replace(std::regex_replace(std::regex_replace(text, kUnset, ""), kLeftOver, "}"),
                              kNotAscii, "*");
}

/// Under EUC-JP, where a string in the wrong mode shows.
class DeviceFacades : public AllFacades {
protected:
    static void SetUpTestSuite() { useLocale("ja_JP.EUC-JP"); }
};

struct OperationCase {
    std::function<int()> call;
    std::string java;  // The call as Java sees it.
    Lines logged;      // Its inputs and outputs. The outputs are read from the caller's own variables.
};

TEST_F(DeviceFacades, EveryOperationReachesItsJavaMethodAndBringsItsOutputsBack) {
    LocationInfo place;
    place.setCoordinateX(1.5);
    VisionInfo vision;
    vision.setStatus(2);
    TagInfo oneTag;
    oneTag.setTagid("t");
    TagLocationInfo tagPlace;
    tagPlace.setLocType(TagLocationInfo::LOC_TYPE_DANGER);
    const Callback handler({});

    // An output, holding something that must be gone afterwards.
    const auto fresh = []<class T>(T stale) -> T& {
        static T output;
        return output = stale;
    };
    const auto ids = [&]() -> IdLists& { return fresh(IdLists{{"stale"}}); };
    const auto id = [&]() -> std::string& { return fresh(std::string("stale")); };

    const std::string inPlace = "input: info = {[LocationInfo] coordinateX = [1.5]}";
    const std::string outPlace = "output: info = {[LocationInfo] coordinateY = [7]}";
    const std::string visionText = "{[VisionInfo] {[LocationInfo]} status = [2]}";
    const std::string outVisionId = "output: visionid = *";
    const std::string outTagIds = "output: tagids = a,b,,c";
    const std::string outProduct = "output: info = {[ObjectJanInfo] nation = [7]}";
    const auto inCondition = [](const std::string& sample, const std::string& keys) {
        return "input: infos = { [pair] first = [" + sample + "] second = [{ [vector] " + keys + "}]}";
    };

    const std::vector<OperationCase> cases{
        {[&] { return location->getLocationInfoByVisionID("v", fresh(place)); },
         "Location.getLocationInfoByVisionID(v, LocationInfo{})",
         {"input: visionid = v", outPlace}},
        {[&] { return location->getLocationInfoByRobotID("r", fresh(place)); },
         "Location.getLocationInfoByRobotID(r, LocationInfo{})",
         {"input: robotid = r", outPlace}},
        {[&] { return location->setLocationInfoByRobotID("r", place); },
         "Location.setLocationInfoByRobotID(r, LocationInfo{CoordinateX=1.5})",
         {"input: robotid = r", inPlace}},
        {[&] { return location->getVisionInfoByVisionID("v", fresh(vision)); },
         "Location.getVisionInfoByVisionID(v, VisionInfo{Status=2})",
         {"input: visionid = v",
          "output: info = {[VisionInfo] {[LocationInfo] coordinateY = [7]} status = [2]}"}},
        {[&] {
             return location->setVisionInfoByVisionID({{"v", vision}});
         },
         "Location.setVisionInfoByVisionID([VID_VisionInfo{String=v VisionInfo=VisionInfo{Status=2}}])",
         {"input: infos = { [pair] first = [v] second = [" + visionText + "]}"}},
        {[&] { return location->getSurroundingInfo(2.5, fresh(std::vector{std::pair(id(), place)})); },
         "Location.getSurroundingInfo(2.5, [])",
         {"input: radius = 2.5",
          "output: infos = { [pair] first = [a] second = [{[LocationInfo]}]},"
          "{ [pair] first = [] second = [{[LocationInfo] coordinateY = [7]}]}"}},
        {[&] {
             return location->getVisionIDByVisionInfo(
                 where(vision, {VisionInfo::kStatus, VisionInfo::kImage}), ids());
         },
         "Location.getVisionIDByVisionInfo([VisionInfo_KeyAdaptor{VisionInfo=VisionInfo{Status=2} List=[12, "
         "16]}], [])",
         {inCondition(visionText, "1216"), "output: visionids = a,b,,c"}},
        {[&] { return location->getRobotIDByVisionID("v", id()); },
         "Location.getRobotIDByVisionID(v, )",
         {"input: visionid = v", "output: robotid = *"}},
        {[&] { return location->getVisionIDByRobotID("r", id()); },
         "Location.getVisionIDByRobotID(r, )",
         {"input: robotid = r", outVisionId}},
        {[&] { return location->createVisionID(vision, true, id()); },
         "Location.createVisionID(VisionInfo{Status=2}, true, )",
         {"input: info = " + visionText, "input: enableExistCheck = 1", outVisionId}},
        {[&] { return location->deleteVisionID(kUtf8A); },
         "Location.deleteVisionID(<3042>)",
         {"input: visionid = *"}},

        {[&] { return robot->sendInfo({}); },
         "RobotExtend.sendInfo(RobotInfo{})",
         {"input: info = {[RobotInfo]}"}},
        {[&] { return robot->linkVision(place, id()); },
         "RobotExtend.linkVision(LocationInfo{CoordinateX=1.5}, )",
         {inPlace, outVisionId}},

        {[&] {
             return tag->getTagInfo({"x", "y"}, fresh(std::vector{oneTag}));
         },
         "Tag.getTagInfo([x, y], [])",
         {"input: tagids = x,y", "tagid = x", "tagid = y",
          "output: taginfos = {[TagInfo] tagid = [a]},{[TagInfo] tagid = [b]}"}},
        {[&] { return tag->setTagInfo({oneTag}); },
         "Tag.setTagInfo([TagInfo{Tagid=t}])",
         {"input: taginfos = {[TagInfo] tagid = [t]}"}},
        {[&] { return tag->getTagIDByLocationInfo(where(tagPlace, {TagLocationInfo::kLocType}), ids()); },
         "Tag.getTagIDByLocationInfo([TagLocationInfo_KeyAdaptor{TagLocationInfo=TagLocationInfo{LocType=1} "
         "List=[11]}], [])",
         {inCondition("{[TagLocationInfo] {[LocationInfo]} locType = [1]}", "11"), outTagIds}},
        {[&] {
             return tag->getTagIDByObjectInfo({{TagObjectInfo(), {TagObjectInfo::kColor}}}, ids());
         },
         "Tag.getTagIDByObjectInfo([TagObjectInfo_KeyAdaptor{TagObjectInfo=TagObjectInfo{} List=[1]}], [])",
         {"input: infos = { [TagObjectInfo_Key] [{[TagObjectInfo]}], [1]}", outTagIds}},
        {[&] { return tag->getTagIDByTaskInfo(where(TagTaskInfo(), {TagTaskInfo::kTask}), ids()); },
         "Tag.getTagIDByTaskInfo([TagTaskInfo_KeyAdaptor{TagTaskInfo=TagTaskInfo{} List=[0]}], [])",
         {inCondition("{[TagTaskInfo]}", "0"), outTagIds}},
        {[&] {
             return tag->getTagIDByObjectJanInfo(where(ObjectJanInfo(), {ObjectJanInfo::kNation}), ids());
         },
         "Tag.getTagIDByObjectJanInfo([ObjectJanInfo_KeyAdaptor{ObjectJanInfo=ObjectJanInfo{} List=[18]}], "
         "[])",
         {inCondition("{[ObjectJanInfo]}", "18"), outTagIds}},
        {[&] { return tag->getObjectShapeInfo("t", fresh(ObjectShapeInfo())); },
         "Tag.getObjectShapeInfo(t, ObjectShapeInfo{})",
         {"input: tagid = t", "output: info = {[ObjectShapeInfo] object_id = [7]}"}},
        {[&] { return tag->setObjectShapeInfo("t", {}); },
         "Tag.setObjectShapeInfo(t, ObjectShapeInfo{})",
         {"input: tagid = t", "input: info = {[ObjectShapeInfo]}"}},
        {[&] { return tag->getObjectTextureInfo("t", fresh(ObjectTextureInfo())); },
         "Tag.getObjectTextureInfo(t, ObjectTextureInfo{})",
         {"input: tagid = t", "output: info = {[ObjectTextureInfo] object_id = [7]}"}},
        {[&] { return tag->setObjectTextureInfo("t", {}); },
         "Tag.setObjectTextureInfo(t, ObjectTextureInfo{})",
         {"input: tagid = t", "input: info = {[ObjectTextureInfo]}"}},
        {[&] { return tag->getObjectJanInfo("j", fresh(ObjectJanInfo())); },
         "Tag.getObjectJanInfo(j, ObjectJanInfo{})",
         {"input: jancode = j", outProduct}},
        {[&] { return tag->setObjectJanInfo("j", {}); },
         "Tag.setObjectJanInfo(j, ObjectJanInfo{})",
         {"input: jancode = j", "input: info = {[ObjectJanInfo]}"}},
        {[&] { return tag->setLinkJanTagID("t", "j"); },
         "Tag.setLinkJanTagID(t, j)",
         {"input: tagid = t", "input: jancode = j"}},
        {[&] { return tag->getObjectJanInfoByTagID("t", fresh(ObjectJanInfo())); },
         "Tag.getObjectJanInfoByTagID(t, ObjectJanInfo{})",
         {"input: tagid = t", outProduct}},

        {[&] { return map->getMapList(fresh(std::vector<MapInfo>(1))); },
         "ZupMap.getMapList([])",
         {"output: infos = {[MapInfo] mapid = [a]},{[MapInfo] mapid = [b]}"}},
        {[&] { return map->getMapInfo("m", fresh(MapInfo())); },
         "ZupMap.getMapInfo(m, MapInfo{})",
         {"input: mapid = m", "output: info = {[MapInfo] scale = [7]}"}},
        {[&] { return map->setMapInfo({}); }, "ZupMap.setMapInfo(MapInfo{})", {"input: info = {[MapInfo]}"}},

        {[&] { return event->registerEvent(3); }, "Event.registerEvent(3)", {"input: eventid = 3"}},
        {[&] { return event->unregisterEvent(3); }, "Event.unregisterEvent(3)", {"input: eventid = 3"}},
        {[&] { return event->notifyEvent(3, kEucA); },
         "Event.notifyEvent(3, <3042>)",
         {"input: eventid = 3", "input: detail = *"}},
        {[&] { return event->subscribeEvent(3, handler); },
         "Event.subscribeEvent(3, NativeCallbackHandlerImpl{})",
         {"input: eventid = 3"}},
        {[&] { return event->unsubscribeEvent(3); }, "Event.unsubscribeEvent(3)", {"input: eventid = 3"}},
        {[&] { return event->getEventList(fresh(std::vector<EventInfo>(1))); },
         "Event.getEventList([])",
         {"output: infos = {[EventInfo] id = [1]},{[EventInfo] id = [2]}"}},

        {[&] { return task->sendTask(kUtf8A, kEucA + "t"); },
         "Task.sendTask(<3042>, <3042>t)",
         {"input: robotid = *", "input: task = *t"}},
        {[&] { return task->setTaskHandler(&handler); },
         "Task.setTaskHandler(NativeCallbackHandlerImpl{})",
         {}},
        {[&] { return task->setTaskHandler(nullptr); }, "Task.setTaskHandler(null)", {}},

        {[&] { return modules->callFunction("m", "f", kUtf8A, id()); },
         "Module.callFunction(m, f, <3042>, )",
         {"input: moduleid = m", "input: func = f", "input: param = *", "output: output = *"}},
        {[&] { return modules->setHandler("m", &handler); },
         "Module.setHandler(m, NativeCallbackHandlerImpl{})",
         {"input: moduleid = m"}},
        {[&] { return modules->setHandler("m", nullptr); },
         "Module.setHandler(m, null)",
         {"input: moduleid = m"}},

        {[&] {
             return actionLog->getActionInfo(
                 where(LogActionInfo(), {LogActionInfo::kRobotid, LogActionInfo::kTime}), 9, ids(),
                 fresh(std::vector<std::vector<ActionInfo>>(1)));
         },
         "Log.getActionInfo([LogActionInfo_KeyAdaptor{LogActionInfo=LogActionInfo{} List=[0, 2]}], 9, [], "
         "[])",
         {inCondition("{[LogActionInfo] {[ActionInfo]}}", "02"), "input: num = 9",
          "output: infos = {[ActionInfo] action = [a]},,{[ActionInfo] action = [b]}"}},
        {[&] { return actionLog->setActionInfo("r", {}); },
         "Log.setActionInfo(r, ActionInfo{})",
         {"input: rid = r", "input: info = {[ActionInfo]}"}},

        {[&] { return login.auth->logout(); }, "Auth.logout()", {}},
    };

    LogCapture log;
    for (const OperationCase& operation : cases) {
        SCOPED_TRACE(operation.java);
        const std::string method = operation.java.substr(0, operation.java.find('('));
        const std::string owner = method.substr(0, method.find('.'));
        const std::string name = method.substr(owner.size() + 1);
        const bool dotted = owner == "Auth" || owner == "Log" || owner == "Tag" || owner == "ZupMap";
        const std::string prefix = " [" + owner + (dotted ? "." : " :: ") + name + "] ";

        Lines expected{"DEBUG" + prefix + "start"};
        for (const std::string& line : operation.logged) {
            expected.push_back("DEBUG" + prefix + line);
        }
        const bool hasOutput = expected.back().find("output: ") != std::string::npos;
        expected.insert(expected.end() - (hasOutput ? 1 : 0), "INFO" + prefix + "call java " + name);
        expected.insert(expected.end(), {"INFO" + prefix + "ret = -209", "DEBUG" + prefix + "end"});

        script(method, "-209");  // The outputs are read back even so.
        spy("calls");
        EXPECT_EQ(operation.call(), ZupSystem::NG_ZUP_NO_RESULT);
        EXPECT_EQ(spy("calls"), operation.java);
        Lines lines = log.take(prefix);
        std::transform(lines.begin(), lines.end(), lines.begin(), brief);
        EXPECT_EQ(lines, expected);

        script(method, "throw");
        EXPECT_EQ(operation.call(), ZupSystem::ERROR_DEVICE);
        EXPECT_THAT(log.take("exception"), ElementsAre((owner == "Auth" ? "INFO" : "ERROR") + prefix +
                                                       "exception occurred in java"));
    }
}

TEST_F(DeviceFacades, ANullInnerListKeepsItsPlace) {
    IdLists ids;
    std::vector<std::vector<ActionInfo>> actions;
    EXPECT_EQ(actionLog->getActionInfo({}, 1, ids, actions), ZupSystem::OK);
    EXPECT_EQ(ids, (IdLists{{"a", "b"}, {}, {"c"}}));
    EXPECT_THAT(actions, ElementsAre(ElementsAre(_), IsEmpty(), ElementsAre(_)));
}

TEST_F(DeviceFacades, AListKeepsNoEarlierAnswerBesideAFailure) {
    std::vector<MapInfo> maps;
    ASSERT_EQ(map->getMapList(maps), ZupSystem::OK);
    ASSERT_EQ(maps.size(), 2);
    script("MapInfo.getMapid", "throw");
    EXPECT_EQ(map->getMapList(maps), ZupSystem::ERROR_DEVICE);
    EXPECT_THAT(maps, IsEmpty());
}

TEST_F(DeviceFacades, TextOutputsComeInTheirModeAndAreEmptiedIfJavaWritesNothing) {
    std::string text;
    EXPECT_EQ(modules->callFunction("m", "f", "p", text), ZupSystem::OK);
    EXPECT_EQ(text, kEucA);
    EXPECT_EQ(location->getRobotIDByVisionID("v", text), ZupSystem::OK);
    EXPECT_EQ(text, kUtf8A);
    script("Location.getRobotIDByVisionID", "silent");
    EXPECT_EQ(location->getRobotIDByVisionID("v", text), ZupSystem::OK);
    EXPECT_EQ(text, "");
}

TEST_F(DeviceFacades, ARecordThatThrowsInJavaFailsTheCallAndNotTheNext) {
    for (const char* member : {"VisionInfo.<init>", "VisionInfo.setStatus", "VisionInfo.getOrientP"}) {
        SCOPED_TRACE(member);
        VisionInfo vision;
        vision.setStatus(1);
        vision.setName("after the status");
        script(member, "throw");
        LogCapture log("ERROR");
        EXPECT_EQ(location->getVisionInfoByVisionID("v", vision), ZupSystem::ERROR_DEVICE);
        EXPECT_FALSE(JniManager::getJniEnv()->ExceptionCheck());
        EXPECT_THAT(log.take(), ElementsAre(EndsWith("] exception occurred in java"), EndsWith("] ERROR")));
        script(member, "");
        EXPECT_EQ(location->getVisionInfoByVisionID("v", vision), ZupSystem::OK);
    }
}

TEST_F(DeviceFacades, ALineWhoseLevelIsOffIsNeverFormatted) {
    struct Unprintable : MapInfo {
        std::string toString() const override { throw std::bad_alloc(); }
    } info;
    {
        const LogCapture log("INFO");
        EXPECT_EQ(map->setMapInfo(info), ZupSystem::OK);
    }
    LogCapture log("DEBUG");
    EXPECT_EQ(map->setMapInfo(info), ZupSystem::ERROR_DEVICE);
    EXPECT_THAT(log.take("ZupMap"),
                ElementsAre("DEBUG [ZupMap.setMapInfo] start", "ERROR [ZupMap.setMapInfo] ERROR",
                            "INFO [ZupMap.setMapInfo] ret = -100", "DEBUG [ZupMap.setMapInfo] end"));
}

TEST_F(DeviceFacades, LoginGivesATokenAndLogsNoSecret) {
    spy("calls");
    LogCapture log;
    Login other("d" + kUtf8A, "u");
    EXPECT_EQ(spy("calls"), "Auth.getInstance(d<3042>, u, secret)\nAuth.login()");
    EXPECT_EQ(other.token.getDeviceid(), "d" + kUtf8A);
    EXPECT_EQ(other.token.getUserid(), "u");
    EXPECT_TRUE(other.token.isLogin());

    Lines lines = log.take();
    std::erase_if(lines, [](const std::string& line) {
        return std::regex_match(line, std::regex(".*getJniEnv. (start|end)"));
    });
    EXPECT_THAT(lines,
                ElementsAre("DEBUG [Auth.getInstance] start", "INFO [Auth.getInstance] call java getInstance",
                            "DEBUG [Auth.getInstance] end", "DEBUG [Auth.login] start",
                            "INFO [Auth.login] call java login", "DEBUG [Auth.login] end"));

    const Location copy = *other.open<Location>();
    EXPECT_EQ(spy("calls"), "Location.getInstance(Auth$Token{Deviceid=d<3042> Userid=u Login=true})");
    EXPECT_EQ(Location(copy).deleteVisionID("v"), ZupSystem::OK) << "a copy outlives its source";
}

TEST_F(DeviceFacades, ATokenHoldsWhatJavaCouldTell) {
    script("Auth$Token.getDeviceid", "throw");
    script("Auth$Token.isLogin", "throw");
    Auth::Token token = login.auth->login();
    EXPECT_EQ(token.getDeviceid(), "");
    EXPECT_EQ(token.getUserid(), "user");
    EXPECT_FALSE(token.isLogin());

    script("Auth$Token.isLogin", "");
    script("Auth$Token.getUserid", "null");
    token = login.auth->login();
    EXPECT_EQ(token.getUserid(), "");
    EXPECT_TRUE(token.isLogin());

    for (const char* failure : {"null", "throw"}) {
        script("Auth.login", failure);
        token = login.auth->login();
        EXPECT_FALSE(token.isLogin());
        EXPECT_EQ(token.getValue(), nullptr);
        EXPECT_FALSE(Tag::getInstance(token));
    }
}

TEST_F(DeviceFacades, AFactoryThatFailsGivesNothingAndSaysSoAtItsOwnLevel) {
    struct Factory {
        std::string method;
        std::function<bool()> succeeds;
        std::string levelOfAnException;
        std::string levelWithoutAJvm;
    };
    const std::vector<Factory> factories{
        {"Auth.getInstance", [] { return !!Auth::getInstance("d", "u", "p"); }, "ERROR", "ERROR"},
        {"Auth.login", [&] { return login.auth->login().isLogin(); }, "INFO", "INFO"},
        {"Event.getInstance", [&] { return !!login.open<Event>(); }, "ERROR", "INFO"},
        {"Location.getInstance", [&] { return !!login.open<Location>(); }, "INFO", "INFO"},
        {"Log.getInstance", [&] { return !!login.open<Log>(); }, "ERROR", "ERROR"},
        {"Module.getInstance", [&] { return !!login.open<Module>(); }, "ERROR", "INFO"},
        {"RobotExtend.getInstance", [&] { return !!login.open<RobotExtend>(); }, "ERROR", "ERROR"},
        {"Tag.getInstance", [&] { return !!login.open<Tag>(); }, "ERROR", "ERROR"},
        {"Task.getInstance", [&] { return !!login.open<Task>(); }, "ERROR", "INFO"},
        {"ZupMap.getInstance", [&] { return !!login.open<ZupMap>(); }, "ERROR", "ERROR"},
    };
    LogCapture log;
    for (const Factory& factory : factories) {
        script(factory.method, "throw");
        EXPECT_FALSE(factory.succeeds());
        EXPECT_THAT(log.take("exception"), ElementsAre(factory.levelOfAnException + " [" + factory.method +
                                                       "] exception occurred in java"));
    }
    ASSERT_EQ(ZupSystem::destroy(), ZupSystem::OK);
    for (const Factory& factory : factories) {
        const std::string prefix = " [" + factory.method + "] ";
        const std::string name = factory.method.substr(factory.method.find('.') + 1);
        EXPECT_FALSE(factory.succeeds());
        EXPECT_THAT(log.take(prefix),
                    ElementsAre("DEBUG" + prefix + "start",
                                factory.levelWithoutAJvm + prefix + "can not call java " + name,
                                "DEBUG" + prefix + "end"));
    }
}

}  // namespace
