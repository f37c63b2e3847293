#include <gmock/gmock.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <regex>

#include "tests/support/rt_client.h"

namespace support {
namespace {

using testing::HasSubstr;

class RtToolsTest : public testing::Test {
protected:
    void ExpectOneLineError(const std::vector<std::string>& command, const std::string& text) {
        SCOPED_TRACE(text);
        ChildProcess tool(command, network.Folder());
        EXPECT_THAT(tool.Wait(), testing::Optional(testing::AnyOf(1, 2)));
        const std::string errors = tool.Errors();
        EXPECT_THAT(errors, HasSubstr(text));
        EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
    }

    std::string IorOf(const std::string& instance) {
        return CORBA::String_var(client.Orb()->object_to_string(client.Resolve(instance))).in();
    }

    RtNetwork network;
    RtClient client{network};
};

TEST_F(RtToolsTest, ManagerBindsItsComponentUntilASignalEndsIt) {
    const std::string host = std::regex_replace(rt::LocalHostName(), std::regex("\\."), "%5c.");
    const std::string url =
        "corbaname::" + network.NameServerAddress() + "#" + host + ".host_cxt/Sorrelin0.rtc";
    for (const int signal : {SIGINT, SIGTERM}) {
        ChildProcess manager(network.ManagerCommand("Sorrelin"));
        client.AwaitName("Sorrelin0");
        EXPECT_FALSE(CORBA::is_nil(CORBA::Object_var(client.Orb()->string_to_object(url.c_str()))));

        manager.Signal(signal);
        EXPECT_EQ(manager.Wait(), 0);
        EXPECT_EQ(manager.Errors(), "");
        EXPECT_TRUE(CORBA::is_nil(client.Resolve("Sorrelin0")));
    }
}

TEST_F(RtToolsTest, ANameStaysWithItsHolderAsLongAsThatAnswers) {
    ChildProcess first(network.ManagerCommand("Sorrelin"));
    client.AwaitName("Sorrelin0");
    const std::string firstIor = IorOf("Sorrelin0");
    ChildProcess newcomer(network.ManagerCommand("Sorrelin"));
    ASSERT_TRUE(Eventually([&] { return newcomer.Errors().ends_with('\n'); }));
    newcomer.Signal(SIGTERM);
    EXPECT_EQ(newcomer.Wait(), 0);
    EXPECT_EQ(newcomer.Errors(),
              "rt-manager: another program holds the name Sorrelin0, so this one cannot be connected\n");
    EXPECT_EQ(IorOf("Sorrelin0"), firstIor);

    first.Freeze();
    const ChildProcess successor(network.ManagerCommand("Sorrelin"));
    ASSERT_TRUE(Eventually([&] { return IorOf("Sorrelin0") != firstIor; }));

    first.Thaw();
    first.Signal(SIGTERM);
    EXPECT_EQ(first.Wait(), 0);
    EXPECT_FALSE(CORBA::is_nil(client.Resolve("Sorrelin0")));
}

TEST_F(RtToolsTest, ManagerReadsRtcConfAndListensOnLoopbackByDefault) {
    std::ofstream(network.Folder() / "rtc.conf")
        << "# With no load path, a module is found beside the middleware.\r\n\r\n"
        << "  corba.nameservers :  " << network.NameServerAddress() << " \r\n"
        << "corba.endpoints:\nlogger.enable: NO\n"
        << "manager.modules.preload: Sorrelin.so,\nmanager.components.precreate: Sorrelin";
    const ChildProcess manager({RT_MANAGER}, network.Folder());
    client.AwaitName("Sorrelin0");

    EXPECT_THAT(IorOf("Sorrelin0"), HasSubstr("3132372e302e302e3100"));  // "127.0.0.1" in hexadecimal.
}

TEST_F(RtToolsTest, ManagerSaysWhyItCannotStart) {
    const std::string sorrelin = "manager.modules.preload: Sorrelin.so\n";
    const std::pair<std::string, std::string> cases[] = {
        {"manager.modules.preload: Absent.so", "no module Absent.so"},
        {"manager.modules.load_path: .\nmanager.modules.preload: rtc.conf", "cannot load module ./rtc.conf"},
        {"manager.modules.preload: librt_middleware.so", "no initialiser librt_middlewareInit"},
        {sorrelin + "manager.components.precreate: Absent", "no loaded module has a component Absent"},
        {sorrelin + "manager.components.precreate: Sorrelin, Sorrelin", "Sorrelin1: max_instance"},
        {sorrelin + "manager.components.preactivation: Sorrelin0", "no component Sorrelin0"},
        {"corba.endpoints: " + network.NameServerAddress(), "cannot listen"},
        {"corba.endpoints: nonsense", "cannot listen"},
        {"corba.nameservers: 127.0.0.1:port", "is not host:port"},
        {"no colon", "bad.conf:3: expected"},
    };
    for (const auto& [lines, error] : cases) {
        network.WriteConfig("bad.conf", lines);
        ExpectOneLineError({RT_MANAGER, "-f", "bad.conf"}, error);
    }
    ExpectOneLineError({RT_MANAGER, "-f", "absent.conf"}, "cannot read absent.conf");
    ExpectOneLineError({RT_MANAGER, "-f"}, "usage");
}

TEST_F(RtToolsTest, ConnectToolSaysWhatIsMissing) {
    ChildProcess sink(network.ManagerCommand("Sorrelin"));
    const RecordingProvider recorder(network);
    client.AwaitName("Sorrelin0");
    client.AwaitName("RecordingSink0");

    const std::pair<std::string, std::string> cases[] = {
        {"Absent0.ZUPtrack", "no component Absent0"},
        {"elsewhere.example/Sorrelin0.ZUPtrack", "no component Sorrelin0 of host elsewhere.example"},
        {"Sorrelin0.Absent", "Sorrelin0 has no port Absent"},
        {"Sorrelin0", "is not COMPONENT.PORT"},
        {kSorrelinPort, "Sorrelin0.ZUPtrack provides zup3::track"},
        {"--verbose", "usage"},
    };
    for (const auto& [port, error] : cases) {
        ExpectOneLineError({RT_CONNECT, kRecordingPort, port}, error);
    }
    ExpectOneLineError({RT_CONNECT, "--disconnect", "Sorrelin0.Absent", kRecordingPort}, "has no port");
    sink.Kill();
    ExpectOneLineError({RT_CONNECT, kRecordingPort, kSorrelinPort}, "Sorrelin0 does not answer");
    network.NameServer().Kill();
    ExpectOneLineError({RT_CONNECT, "-f", "Sorrelin.conf", kRecordingPort, kSorrelinPort},
                       "no name server at " + network.NameServerAddress());
}

}  // namespace
}  // namespace support
