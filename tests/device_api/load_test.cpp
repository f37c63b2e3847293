#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

namespace fs = std::filesystem;

void loadCallAndUnload() {
    void* library = dlopen(LIBRARY, RTLD_NOW);
    ASSERT_NE(library, nullptr) << dlerror();
    auto* destroy =
        reinterpret_cast<int (*)()>(dlsym(library, "_ZN21com_vum_yolv_zup2_api9ZupSystem7destroyEv"));
    ASSERT_NE(destroy, nullptr);
    EXPECT_EQ(destroy(), -103);
    EXPECT_EQ(dlclose(library), 0);
    EXPECT_EQ(dlopen(LIBRARY, RTLD_NOW | RTLD_NOLOAD), nullptr) << "still loaded";
}

TEST(DeviceLoad, LoadsAndUnloadsWithoutAStartAndLogsAsItsHomeSays) {
    setenv("LC_ALL", "C.UTF-8", 1);
    std::string home = fs::temp_directory_path() / "fenwarde-日本語-XXXXXX";
    ASSERT_NE(mkdtemp(home.data()), nullptr);
    const std::string configuration = home + "/device/cfg/log4j.xml";

    unsetenv("ZUPAPI_HOME");
    std::thread(loadCallAndUnload).join();

    setenv("ZUPAPI_HOME", home.c_str(), 1);
    loadCallAndUnload();

    fs::create_directories(home + "/device/cfg");
    std::ofstream(configuration) << "<not closed";
    loadCallAndUnload();

    std::ofstream(configuration) << R"(<log4j:configuration xmlns:log4j="http://jakarta.apache.org/log4j/">
        <appender name="file" class="org.apache.log4j.FileAppender">
            <param name="File" value="${ZUPAPI_HOME}/log"/>
            <layout class="org.apache.log4j.SimpleLayout"/>
        </appender>
        <logger name="com.vum.yolv.zup2_cpp"><level value="info"/><appender-ref ref="file"/></logger>
    </log4j:configuration>)";
    loadCallAndUnload();

    std::ostringstream log;
    log << std::ifstream(home + "/log").rdbuf();
    EXPECT_EQ(log.str(),
              "INFO - [ZupSystem.destroy] start\n"
              "INFO - [ZupSystem.destroy] ret = -103\n"
              "INFO - [ZupSystem.destroy] end\n");
    fs::remove_all(home);
}

}  // namespace
