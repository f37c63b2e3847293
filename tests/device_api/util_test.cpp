#include <cstdlib>
#include <ctime>
#include <thread>

#include "device_api/api/event_handler_manager.h"
#include "device_api/util/logging.h"
#include "device_api/util/paths.h"
#include "device_api/util/text.h"
#include "fenwarde/TagTaskInfo.h"
#include "fenwarde/TimeUtil.h"
#include "fenwarde/VisionInfo.h"
#include "tests/device_api/support.h"

namespace fenwarde {
namespace {

TEST(DeviceUtil, HomeDirectoryEndsInOneSlash) {
    for (const auto& [value, directory] : {std::pair{"/app", "/app/"}, {"/app/", "/app/"}, {"", ""}}) {
        setenv("SOME_HOME", value, 1);
        EXPECT_EQ(getEnvDirectory("SOME_HOME"), directory);
    }
    EXPECT_EQ(getEnvDirectory("NO_SUCH_HOME"), "");
}

TEST(DeviceUtil, ModuleNameIsWhatLoadLibraryTakes) {
    EXPECT_EQ(getModuleName("/opt/a.so/libFenwarde.so"), "Fenwarde");
    EXPECT_EQ(getModuleName("api.so.so.1"), "api");
    EXPECT_THROW(getModuleName("libFenwarde.SO"), std::out_of_range);
}

TEST(DeviceUtil, FileSearchEntersOnlyDirectoriesThatMatch) {
    const TemporaryDirectory dir;
    const std::string deep = std::string(250, 'x') + ".jar/" + std::string(250, 'y') + ".jar";
    const Lines jars{dir.touch("a.jar"), dir.touch("B.JAR"), dir.touch(deep)};
    const std::string text = dir.touch("b.txt");
    dir.touch("lib/c.jar");

    FileUtil files;
    ASSERT_EQ(files.search(dir.path.c_str(), "*.jar", true), 3);
    EXPECT_THAT((Lines{files.next(), files.next(), files.next()}), testing::UnorderedElementsAreArray(jars));
    EXPECT_EQ(files.next(), "");

    EXPECT_EQ(files.search(text.c_str(), "*.jar", false), 4) << "a file is taken whatever its name";
    EXPECT_THAT(jars, testing::Contains(files.next()));
    EXPECT_EQ(files.search((dir.path / "none").c_str(), "*.jar", true), 0);
}

TEST(DeviceUtil, TimeIsLocal) {
    setenv("TZ", "JST-9", 1);
    const std::time_t before = std::time(nullptr);
    const std::string text = com_vum_yolv_zup2_util::TimeUtil::getTime();
    EXPECT_THAT(text, testing::MatchesRegex("[0-9]{4}/[0-9]{2}/[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}"));
    std::tm parsed{};
    strptime(text.c_str(), "%Y/%m/%d %H:%M:%S", &parsed);
    EXPECT_THAT(timegm(&parsed) - 9 * 3600,
                testing::AllOf(testing::Ge(before), testing::Le(std::time(nullptr))));
}

TEST(DeviceUtil, ReadsTheNumberAtTheStartOfAText) {
    EXPECT_EQ(fromString(" 42"), 42);
    EXPECT_EQ(fromString("-7x"), -7);
    for (const char* text : {"", "x1", "-", "99999999999"}) {
        EXPECT_EQ(fromString(text), std::nullopt) << text;
    }
}

TEST(DeviceUtil, FormatsValuesForTheLog) {
    const int numbers[] = {3, -1};
    const double third = 1000000.0 / 3;
    const Lines none;
    const std::pair condition(TagTaskInfo(), std::vector{VisionInfo::Key(1), VisionInfo::Key(12)});
    EXPECT_EQ(toString(numbers, 2), "3,-1");
    EXPECT_EQ(toString(&third), "333333");
    EXPECT_EQ(toString(&none), "");
    EXPECT_EQ(toString<Lines>(nullptr), "NULL");
    EXPECT_EQ(toString(&condition),
              "{ [pair] first = [{[TagTaskInfo] task = [NULL]}] second = [{ [vector] 112 }] }");
}

TEST(DeviceUtil, ApiRefPassesItsFacadeOn) {
    using Ref = ApiRef<std::shared_ptr<int>>;
    const auto owners = std::make_shared<int>();
    Ref first(new std::shared_ptr(owners));
    Ref second(first);
    EXPECT_TRUE(!first && second);

    Ref& same = second;
    second = same;
    EXPECT_EQ(owners.use_count(), 2);

    first = Ref(new std::shared_ptr(owners));
    first = second;
    EXPECT_TRUE(first && !second);
    EXPECT_EQ(owners.use_count(), 2) << "the facade that was replaced is deleted";
}

TEST(DeviceUtil, RegistryFindsAHandlerByItsExactKey) {
    Callback handler({});
    EventHandlerManager::addHandler(5, "dev", "user", &handler);
    EXPECT_EQ(EventHandlerManager::getHandler(5, "dev", "user", "0"), &handler);

    LogCapture log;
    EXPECT_EQ(EventHandlerManager::getHandler(5, "dev", "other"), nullptr);
    EXPECT_EQ(log.take("found"),
              (Lines{"DEBUG [EventHandlerManager.getHandler] handler has been found : keys = 5,dev,other,0",
                     "DEBUG [EventHandlerManager.getHandler] handler has been found : handler = NULL"}));
}

TEST(DeviceUtil, RegistryServesSeveralThreadsAtOnce) {
    Callback handler({});
    std::vector<std::jthread> threads;
    for (const std::string device : {"a", "b", "c", "d"}) {
        threads.emplace_back([&handler, device] {
            for (int event = 0; event < 50'000; ++event) {
                EventHandlerManager::addHandler(event, device, "amy", &handler);
                EventHandlerManager::addHandler(event, device, "bob", &handler);
                ASSERT_EQ(EventHandlerManager::getHandlers(event, device).size(), 2);
                EventHandlerManager::removeHandler(event, device, "amy");
                EventHandlerManager::removeHandlers(device, "bob");
                ASSERT_EQ(EventHandlerManager::getHandler(event, device, "bob"), nullptr);
            }
        });
    }
}

}  // namespace
}  // namespace fenwarde
