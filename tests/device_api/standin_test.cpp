// The library with the server in memory, as a program would use the two.

#include <algorithm>
#include <atomic>
#include <random>
#include <thread>

#include "tests/device_api/all_facades.h"

namespace {

using testing::ElementsAre;
using testing::Pointee;

class DeviceStandIn : public AllFacades {
protected:
    static void SetUpTestSuite() { useStandIn(); }
};

template <class Record>
Record at(double x) {
    Record record;
    record.setCoordinateX(x);
    return record;
}

TagInfo tagOf(const std::string& id, const TagObjectInfo& object) {
    TagInfo info;
    info.setTagid(id);
    info.setObj(object);
    return info;
}

TEST_F(DeviceStandIn, KeepsRobotsAndVisions) {
    std::string near;
    std::string far;
    std::string id;
    ASSERT_EQ(location->createVisionID(at<VisionInfo>(10), true, near), ZupSystem::OK);
    EXPECT_EQ(location->createVisionID(at<VisionInfo>(10), true, far), ZupSystem::NG_ZUP_MATCH_OBJECT);
    ASSERT_EQ(location->createVisionID(at<VisionInfo>(10), false, far), ZupSystem::OK);
    EXPECT_EQ(location->setVisionInfoByVisionID({{far, at<VisionInfo>(900)}}), ZupSystem::OK);
    EXPECT_EQ(location->setVisionInfoByVisionID({{"unknown", {}}}), ZupSystem::NG_ZUP_UPDATE_NOT_FOUND);

    VisionInfo vision;
    LocationInfo place;
    IdLists ids;
    EXPECT_EQ(location->getVisionInfoByVisionID(far, vision), ZupSystem::OK);
    EXPECT_EQ(location->getLocationInfoByVisionID(far, place), ZupSystem::OK);
    EXPECT_THAT(place.getCoordinateX(), Pointee(900));
    EXPECT_EQ(location->getVisionIDByVisionInfo(where(vision, {VisionInfo::kCoordinateX}), ids),
              ZupSystem::OK);
    EXPECT_EQ(ids, IdLists{{far}});

    std::vector<std::pair<std::string, LocationInfo>> around;
    EXPECT_EQ(location->getLocationInfoByRobotID("dev", place), ZupSystem::NG_ZUP_NO_RESULT);
    EXPECT_EQ(location->setLocationInfoByRobotID("dev", at<LocationInfo>(0)), ZupSystem::OK);
    EXPECT_EQ(location->getSurroundingInfo(100, around), ZupSystem::OK);
    EXPECT_THAT(around, ElementsAre(testing::Key(near)));

    EXPECT_EQ(robot->sendInfo({}), ZupSystem::OK);
    EXPECT_EQ(robot->linkVision(at<LocationInfo>(800), id), ZupSystem::OK);
    EXPECT_EQ(location->getRobotIDByVisionID(id, id), ZupSystem::OK);
    EXPECT_EQ(location->getVisionIDByRobotID(id, id), ZupSystem::OK);
    EXPECT_EQ(id, far);
    EXPECT_EQ(location->deleteVisionID(far), ZupSystem::OK);
    EXPECT_EQ(location->getVisionIDByRobotID("dev", id), ZupSystem::NG_ZUP_NO_RESULT);

    EXPECT_EQ(login.auth->logout(), ZupSystem::OK);
    EXPECT_EQ(location->deleteVisionID(near), ZupSystem::NG_ZUP_AUTH_NO_LOGIN);
    EXPECT_FALSE(Login("dev", "").token.isLogin());
}

TEST_F(DeviceStandIn, KeepsAndSearchesTags) {
    CabinetObjectInfo cabinet;
    cabinet.setCapacity(4);
    ContentObjectInfo cup;
    cup.setName("𠮷野家");
    TagTaskInfo job;
    job.setTask("wash");
    std::vector tags{tagOf("cabinet", cabinet), tagOf("cup", cup)};
    tags[0].setLoc(at<TagLocationInfo>(5));
    tags[1].setTask(job);
    ObjectJanInfo product;
    product.setPrice(100.0);
    ASSERT_EQ(tag->setTagInfo(tags), ZupSystem::OK);
    EXPECT_EQ(tag->setLinkJanTagID("cup", "49"), ZupSystem::NG_ZUP_UPDATE_NOT_FOUND);
    EXPECT_EQ(tag->setObjectJanInfo("49", product), ZupSystem::OK);
    EXPECT_EQ(tag->setLinkJanTagID("cup", "49"), ZupSystem::OK);

    IdLists ids;
    tag->getTagIDByObjectInfo({{cabinet, std::vector{CabinetObjectInfo::kCapacity}},
                               {cabinet, std::vector{TagObjectInfo::kColor}},
                               {cup, std::vector{ContentObjectInfo::kName}}},
                              ids);
    EXPECT_EQ(ids, (IdLists{{"cabinet"}, {"cabinet", "cup"}, {"cup"}}));
    tag->getTagIDByLocationInfo(where(at<TagLocationInfo>(5), {TagLocationInfo::kCoordinateX}), ids);
    EXPECT_EQ(ids, IdLists{{"cabinet"}});
    tag->getTagIDByTaskInfo(where(job, {TagTaskInfo::kTask}), ids);
    EXPECT_EQ(ids, IdLists{{"cup"}});
    tag->getTagIDByObjectJanInfo(where(product, {ObjectJanInfo::kPrice}), ids);
    EXPECT_EQ(ids, IdLists{{"cup"}});

    EXPECT_EQ(tag->getObjectJanInfo("49", product), ZupSystem::OK);
    EXPECT_EQ(tag->getObjectJanInfoByTagID("cup", product), ZupSystem::OK);
    EXPECT_THAT(product.getPrice(), Pointee(100));
    EXPECT_EQ(tag->getObjectJanInfoByTagID("cabinet", product), ZupSystem::NG_ZUP_NO_RESULT);
    EXPECT_EQ(tag->getTagInfo({"unknown"}, tags), ZupSystem::NG_ZUP_NO_RESULT);

    ObjectShapeInfo shape;
    EXPECT_EQ(tag->getObjectShapeInfo("cup", shape), ZupSystem::NG_ZUP_NO_RESULT);
    EXPECT_EQ(tag->setObjectShapeInfo("cup", shape), ZupSystem::OK);
    EXPECT_EQ(tag->getObjectShapeInfo("cup", shape), ZupSystem::OK);
}

TEST_F(DeviceStandIn, KeepsMapsAndActions) {
    MapInfo floor;
    EXPECT_EQ(map->setMapInfo(floor), ZupSystem::ERROR_ZUP_PARAM);
    floor.setMapid("floor");
    EXPECT_EQ(map->setMapInfo(floor), ZupSystem::OK);
    std::vector<MapInfo> maps;
    EXPECT_EQ(map->getMapList(maps), ZupSystem::OK);
    ASSERT_EQ(maps.size(), 1);
    EXPECT_EQ(map->getMapInfo("floor", maps[0]), ZupSystem::OK);
    EXPECT_EQ(maps[0].toString(), floor.toString());

    LogActionInfo move;
    move.setLocation(at<LocationInfo>(1));
    actionLog->setActionInfo("elsewhere", {});
    for (const char* robotid : {"r1", "r2", "r3"}) {
        EXPECT_EQ(actionLog->setActionInfo(robotid, move), ZupSystem::OK);
    }
    IdLists robots;
    std::vector<std::vector<ActionInfo>> actions;
    EXPECT_EQ(actionLog->getActionInfo(where(move, {LogActionInfo::kLocation}), 2, robots, actions),
              ZupSystem::OK);
    EXPECT_EQ(robots, (IdLists{{"r1", "r2"}}));
    EXPECT_EQ(actions.at(0).at(1).toString(), move.ActionInfo::toString());
}

TEST_F(DeviceStandIn, DeliversEventsTasksAndModuleCallsOnAJavaThread) {
    Lines received;
    const Callback handler([&, caller = std::this_thread::get_id()](EventData& data) {
        EXPECT_NE(std::this_thread::get_id(), caller);
        received.push_back(data.toString());
    });
    std::string output;
    std::vector<EventInfo> events;
    EXPECT_EQ(event->subscribeEvent(5, handler), ZupSystem::NG_ZUP_EVENT_NO_REGIST);
    EXPECT_EQ(event->unsubscribeEvent(5), ZupSystem::NG_ZUP_EVENT_NO_SUBSCRIBE);
    EXPECT_EQ(task->sendTask("dev", "go"), ZupSystem::NG_ZUP_NO_RESULT);
    EXPECT_EQ(modules->callFunction("m", "f", "x", output), ZupSystem::ERROR_ZUP_MODULE_NOT_FOUND);

    event->registerEvent(5);
    event->getEventList(events);
    EXPECT_THAT(events.at(0).getId(), Pointee(5));
    event->subscribeEvent(5, handler);
    task->setTaskHandler(&handler);
    modules->setHandler("m", &handler);
    Login sender("robot", "other");
    EXPECT_EQ(sender.open<Event>()->notifyEvent(5, "日本"), ZupSystem::OK);
    EXPECT_EQ(sender.open<Task>()->sendTask("dev", "go"), ZupSystem::OK);
    EXPECT_EQ(sender.open<Module>()->callFunction("m", "f", "x", output), ZupSystem::OK);
    EXPECT_EQ(event->unregisterEvent(5), ZupSystem::OK);

    ASSERT_EQ(ZupSystem::destroy(), ZupSystem::OK);  // Delivers what is on its way.
    const std::string base = "{[EventData] deviceid = [dev], userid = [user], content = ";
    EXPECT_THAT(received, ElementsAre("{[NotifyEventType] " + base + "[日本]} eventid = [5]}",
                                      "{[SendTaskType] " + base + "[go]} sender = [robot], accepted = [1]}",
                                      "{[CallHandlerType] " + base + "[f(x)]} moduleid = [m]}"));
}

TEST_F(DeviceStandIn, EightThreadsCallWhileEventsArriveUntilTheLibraryIsDestroyed) {
    std::atomic<int> sent = 0;
    std::atomic<int> received = 0;
    const Callback handler([&](EventData&) {
        LocationInfo place;
        EXPECT_THAT(location->getLocationInfoByRobotID("0", place), testing::AnyOf(0, -209, -123));
        ++received;
    });
    event->registerEvent(1);
    event->subscribeEvent(1, handler);

    const auto callUntilTurnedAway = [&](const std::string& robotid) {
        for (double x = 0;; ++x) {
            LocationInfo place;
            if (location->setLocationInfoByRobotID(robotid, at<LocationInfo>(x)) != ZupSystem::OK ||
                location->getLocationInfoByRobotID(robotid, place) != ZupSystem::OK) {
                break;
            }
            EXPECT_THAT(place.getCoordinateX(), Pointee(x));
            sent += event->notifyEvent(1, "moved") == ZupSystem::OK ? 1 : 0;
        }
        EXPECT_EQ(event->notifyEvent(1, "too late"), ZupSystem::ERROR_JNI);
    };
    std::vector<std::jthread> threads;
    for (int i = 0; i < 8; ++i) {
        threads.emplace_back(callUntilTurnedAway, std::to_string(i));
    }
    EXPECT_TRUE(eventually([&] { return received > 2000; }));
    EXPECT_EQ(ZupSystem::destroy(), ZupSystem::OK);
    threads.clear();
    EXPECT_EQ(received, sent);
}

TEST(DeviceExit, AProgramMayEndWithoutDestroyWhileEventsArrive) {
    useStandIn();
    ASSERT_EQ(ZupSystem::initialize(), ZupSystem::OK);
    static std::atomic<int> received = 0;
    static const ApiRef<Event>& event = *new ApiRef<Event>(Login().open<Event>());
    static const Callback& echo = *new Callback([](EventData&) {
        event->notifyEvent(1, "again");
        ++received;
    });
    event->registerEvent(1);
    event->subscribeEvent(1, echo);
    event->notifyEvent(1, "first");
    EXPECT_TRUE(eventually([] { return received > 1000; }));
}

TEST_F(DeviceStandIn, TwentyThousandTagsAndSixteenMegabytesGoOutAndComeBack) {
    Lines ids;
    std::vector<TagInfo> tags;
    for (int i = 0; i < 20'000; ++i) {
        CabinetObjectInfo cabinet;
        cabinet.setContentids(Lines{std::to_string(-i)});
        tags.push_back(tagOf(ids.emplace_back(std::to_string(i)), cabinet));
    }
    std::vector<TagInfo> tagsBack;
    EXPECT_EQ(tag->setTagInfo(tags), ZupSystem::OK);
    EXPECT_EQ(tag->getTagInfo(ids, tagsBack), ZupSystem::OK);
    EXPECT_TRUE(std::ranges::equal(tags, tagsBack, {}, &TagInfo::toString, &TagInfo::toString));

    std::vector<signed char> bytes(16 << 20);
    std::ranges::generate(bytes, std::minstd_rand(1));
    ObjectTextureInfo texture;
    ObjectTextureInfo textureBack;
    texture.setImages(BinaryInfo(bytes.data(), bytes.size()));
    EXPECT_EQ(tag->setObjectTextureInfo("0", texture), ZupSystem::OK);
    ASSERT_EQ(tag->getObjectTextureInfo("0", textureBack), ZupSystem::OK);
    const BinaryInfo& images = *textureBack.getImages();
    EXPECT_TRUE(
        std::equal(bytes.begin(), bytes.end(), images.getInfo(), images.getInfo() + images.getLength()));
}

}  // namespace
