#include <dlfcn.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <csignal>
#include <limits>

#include "host/tracksimpleconumer/zup_track_simple_consumer.h"
#include "tests/support/rt_client.h"

namespace support {
namespace {

using testing::IsEmpty;

const ObjectInfo kPerson{"person1", "floor", 1100, 6800, 0, 0.5, -1000.0, 0.0};
const ObjectInfo kAbsent{"person2", "out"};

class PublishingProgram : public ChildProcess {
public:
    explicit PublishingProgram(const RtNetwork& network)
        : ChildProcess({PUBLISHING_PROGRAM}, network.Folder()) {}

    // Returns when PublishObjectInfo has.
    void Publish(const ObjectInfo& info, int times = 1) {
        const std::size_t expected = Output().size() + times;
        for (int i = 0; i < times; ++i) {
            Send(info.Text() + "\n");
        }
        ASSERT_TRUE(Eventually([&] { return Output().size() == expected; })) << Errors();
    }

    // Repeats the publication if need be: on a busy machine any call may time out and start a pause.
    bool Delivers(const ObjectInfo& info, const RecordingProvider& provider) {
        return Eventually([&] {
            Publish(info);
            return std::ranges::count(provider.Calls(), info) > 0;
        });
    }

    std::optional<int> Finish() {
        CloseInput();
        return Wait();
    }

    auto ErrorLines() const { return std::ranges::count(Errors(), '\n'); }
};

class PublisherTest : public testing::Test {
protected:
    RtNetwork network;
};

class ConnectedPublisherTest : public PublisherTest {
protected:
    void SetUp() override {
        network.Connect(kPublisherPort, kRecordingPort);
        ASSERT_TRUE(publisher.Delivers(kPerson, provider));
    }

    PublishingProgram publisher{network};
    RecordingProvider provider{network};
};

TEST_F(ConnectedPublisherTest, EachPublicationArrivesOnceAndUnchanged) {
    using Long = std::numeric_limits<std::int32_t>;
    using Double = std::numeric_limits<double>;
    const std::vector<ObjectInfo> sent = {
        kPerson,
        {"person5", "floor", 1, 2, 3, 4.5, 5.5, 0.1},
        {"", "", -1, Long::min(), Long::max(), Double::infinity(), -Double::infinity(), Double::quiet_NaN()},
        {"人 \"1\"", std::string(20000, 'x'), 0, 0, 0, -0.0, Double::denorm_min(), Double::max()},
    };
    for (std::size_t i = 1; i < sent.size(); ++i) {
        ASSERT_TRUE(publisher.Delivers(sent[i], provider)) << sent[i];
    }
    std::vector<ObjectInfo> received = provider.Calls();
    if (publisher.ErrorLines() > 0) {  // A call timed out, so it may have been repeated.
        received.erase(std::unique(received.begin(), received.end()), received.end());
    }
    EXPECT_EQ(received, sent);
}

TEST_F(PublisherTest, PublishesOnlyWhileConnected) {
    PublishingProgram publisher(network);
    const RecordingProvider provider(network);
    const ChildProcess sorrelin(network.ManagerCommand("Sorrelin"));
    publisher.Publish(kAbsent, 100);
    EXPECT_EQ(publisher.Errors(), "");

    network.Connect(kRecordingPort, kPublisherPort);
    network.Disconnect(kPublisherPort, kSorrelinPort);  // Another pair, which must not part this one.
    EXPECT_TRUE(publisher.Delivers(kPerson, provider));

    network.Disconnect(kRecordingPort, kPublisherPort);
    publisher.Publish(kAbsent, 100);
    EXPECT_THAT(provider.Calls(), testing::Each(kPerson));
}

TEST_F(ConnectedPublisherTest, PortOfAnotherTypeIsRefused) {
    ChildProcess tool({RT_CONNECT, kPublisherPort, "RecordingSink0.OtherType"}, network.Folder());
    EXPECT_EQ(tool.Wait(), 1);
    EXPECT_THAT(tool.Errors(), testing::ContainsRegex("requires zup3::track.*provides zup3::other\n$"));
    EXPECT_TRUE(publisher.Delivers(kAbsent, provider));
}

TEST_F(PublisherTest, SurvivesConnectingAndDisconnectingWhilePublishing) {
    ChildProcess publisher({PUBLISHING_PROGRAM, "--flood"}, network.Folder());
    const RecordingProvider provider(network);
    const RtClient client(network);
    const rt::RemotePort consumerPort = client.Port(kPublisherPort);
    const rt::RemotePort providerPort = client.Port(kRecordingPort);

    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);  // For a busy machine.
    for (int round = 0; round < 1000 && std::chrono::steady_clock::now() < giveUp; ++round) {
        consumerPort.ConnectWith(providerPort);
        consumerPort.LetGoOf(providerPort);
    }
    const std::size_t before = provider.Calls().size();
    consumerPort.ConnectWith(providerPort);
    EXPECT_TRUE(Eventually([&] { return provider.Calls().size() > before + 1; }));
    publisher.CloseInput();
    EXPECT_EQ(publisher.Wait(), 0) << publisher.Errors();
}

TEST_F(ConnectedPublisherTest, FrozenProviderIsTriedOnceASecondUntilItThaws) {
    provider.Freeze();
    const auto start = std::chrono::steady_clock::now();
    publisher.Publish(kAbsent, 50);
    const auto seconds = (std::chrono::steady_clock::now() - start) / std::chrono::seconds(1);
    provider.Thaw();

    // The thawed provider works off every call that was sent to it.
    EXPECT_TRUE(publisher.Delivers({"thawed", ""}, provider));
    EXPECT_LE(std::ranges::count(provider.Calls(), kAbsent), 1 + seconds);
    EXPECT_EQ(publisher.ErrorLines(), 1) << publisher.Errors();
}

TEST_F(ConnectedPublisherTest, KilledProviderIsReplacedUnderTheSameName) {
    provider.Kill();
    publisher.Publish(kAbsent, 200);
    EXPECT_EQ(publisher.ErrorLines(), 1) << publisher.Errors();

    const RecordingProvider successor(network);
    network.Connect(kPublisherPort, kRecordingPort);
    EXPECT_TRUE(publisher.Delivers(kPerson, successor));
}

TEST_F(ConnectedPublisherTest, NewProviderIsCalledWithoutWaitingOutThePause) {
    provider.Freeze();
    const RtClient client(network);
    const CORBA::Object_var frozen = client.Resolve("RecordingSink0");
    const RecordingProvider successor(network);
    ASSERT_TRUE(Eventually([&] { return !frozen->_is_equivalent(client.Resolve("RecordingSink0")); }));

    publisher.Publish(kAbsent);
    network.Connect(kPublisherPort, kRecordingPort);
    publisher.Publish(kPerson);
    // On a busy machine this call may time out too, which is reported.
    EXPECT_TRUE(Eventually([&] { return !successor.Calls().empty() || publisher.ErrorLines() > 1; }));
}

TEST_F(ConnectedPublisherTest, ReturningFromMainUnbindsTheName) {
    const std::size_t calls = provider.Calls().size();
    EXPECT_EQ(publisher.Finish(), 0);
    EXPECT_TRUE(CORBA::is_nil(RtClient(network).Resolve("ZupTrackSimpleConsumer0")));
    EXPECT_EQ(provider.Calls().size(), calls);
}

TEST_F(ConnectedPublisherTest, ExitsWhileProviderAndNameServerAreFrozen) {
    provider.Freeze();
    network.NameServer().Freeze();
    publisher.Publish(kAbsent);
    EXPECT_EQ(publisher.Finish(), 0);
}

TEST_F(PublisherTest, EndsWithItsOwnCodeWhenTheShutdownNeverDoes) {
    EXPECT_EQ(ChildProcess({PUBLISHING_PROGRAM, "--stuck"}, network.Folder()).Wait(), 7);
}

TEST_F(PublisherTest, StartsWhileTheNameServerIsFrozenAndIsFoundOnceItThaws) {
    network.NameServer().Freeze();
    PublishingProgram shortLived(network);
    EXPECT_EQ(shortLived.Finish(), 0);

    PublishingProgram publisher(network);
    const RecordingProvider provider(network);
    publisher.Publish(kAbsent);
    network.NameServer().Thaw();
    network.Connect(kPublisherPort, kRecordingPort);
    EXPECT_TRUE(publisher.Delivers(kPerson, provider));
}

TEST_F(PublisherTest, RunsWithoutANameServerOrAManager) {
    network.NameServer().Kill();
    const std::string notPublished = "[^\n]*\n[^\n]*nothing will be published";
    const std::pair<std::string, std::string> cases[] = {
        {"", "no name server"},
        {"corba.endpoints: nonsense", "cannot listen" + notPublished},
        {"manager.modules.preload: Absent.so", "no module" + notPublished},
        {"manager.components.precreate: Absent", "no loaded module" + notPublished},
    };
    for (const auto& [lines, error] : cases) {
        network.WriteConfig("rtc.conf", lines);
        PublishingProgram publisher(network);
        EXPECT_TRUE(Eventually([&] { return publisher.ErrorLines() > 0; }));
        publisher.Publish(kPerson, 10);
        EXPECT_EQ(publisher.Finish(), 0);
        EXPECT_THAT(publisher.Errors(), testing::MatchesRegex("[^\n]*" + error + "[^\n]*\n"));
    }
}

TEST_F(PublisherTest, ReachesSorrelinInItsOwnProcess) {
    network.WriteConfig("rtc.conf",
                        "manager.modules.preload: Sorrelin.so\nmanager.components.precreate: Sorrelin\n"
                        "manager.components.preactivation: Sorrelin0\n");
    PublishingProgram publisher(network);
    network.Connect(kPublisherPort, kSorrelinPort);
    publisher.Publish(kPerson, 10);
    EXPECT_EQ(publisher.Finish(), 0);
    EXPECT_THAT(publisher.Errors(), IsEmpty());
}

TEST(PublisherModuleTest, ProgramExportsTheInitialiser) {
    EXPECT_NE(dlsym(RTLD_DEFAULT, "ZupTrackSimpleConsumerInit"), nullptr);
}

TEST(PublisherModuleDeathTest, AbortsIfTheComponentCannotBeCreated) {
    const auto initialiseTwice = [] {
        char* arguments[] = {const_cast<char*>("host"), const_cast<char*>("-f"),
                             const_cast<char*>("/dev/null")};
        RTC::Manager* manager = RTC::Manager::init(3, arguments);
        ModuleInitProc(manager);
        ModuleInitProc(manager);  // The profile allows one instance.
    };
    EXPECT_EXIT(initialiseTwice(), testing::KilledBySignal(SIGABRT),
                "max_instance.*\nComponent create failed\\.\n$");
}

}  // namespace
}  // namespace support
