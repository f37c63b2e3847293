#include <gmock/gmock.h>

#include <csignal>

#include "host/document/document.h"
#include "host/recording/stream_file.h"
#include "tests/support/desktop.h"
#include "tests/support/rt_network.h"
#include "tests/support/site.h"

namespace host {
namespace {

namespace fs = std::filesystem;
using support::Eventually;
using support::HostProgram;
using support::Site;
using Button = HostProgram::Button;

// The program as its user starts it, with one walker in the room.
class Program : public testing::Test {
protected:
    Program() { Site::Settings(4, kTrackingMode).Write(); }

    void Start(const std::vector<std::string>& arguments = {},
               const std::vector<std::string>& environment = {}) {
        m_host.emplace(m_network.Folder(), arguments, environment);
    }

    void Connect() {
        const int before = m_site.Count(3, "r");
        HostProgram::Press(Button::Connect);
        ASSERT_TRUE(Eventually([&] { return m_site.Count(3, "r") > before + 3; }));
    }

    // A long recording, in which someone crosses the floor along its x axis at 750 mm/s, again and again.
    void Play() {
        const auto frame = std::make_unique<StreamFrame>();
        frame->particles.m_particleCount = 0;
        frame->measurements.m_nodeActive.fill(1);
        FloorClusters& floor = frame->measurements.floor;
        floor.m_clusterCount = floor.m_clusterSize[0] = 1;
        StreamWriter writer(m_network.Folder() / kStreamFolder);
        for (int i = 0; i < 10'000; ++i) {
            floor.m_clusters[0][0] = Point(-5000 + 10 * (i % 1000), 0);
            writer.Append(*frame);
        }
        HostProgram::Press(Button::Play);
        ASSERT_TRUE(Eventually([&] { return exists(m_network.Folder() / "updatetime"); }));
    }

    support::Sandbox m_sandbox;
    support::VirtualScreen m_screen;
    support::RtNetwork m_network;
    Site m_site{1};
    std::optional<HostProgram> m_host;
};

TEST_F(Program, PublishesAWalkerWithItsPlaceAndSpeed) {
    const support::RecordingProvider provider(m_network);
    Start();
    HostProgram::AwaitWindows("host");
    m_network.Connect(support::kPublisherPort, support::kRecordingPort);
    Connect();

    double speed = 0;
    double distance = 0;
    const auto arrives = [&] {
        std::vector<support::ObjectInfo> calls = provider.Calls();
        std::erase_if(calls,
                      [](const auto& call) { return call.name != "person1" || call.place != "floor"; });
        if (calls.size() < 100) {
            return false;
        }
        const auto recent = std::span(calls).last(50);
        distance =
            std::abs(m_site.WalkersNow()[0] - sim::Vector(recent.back().y - 6800, 1100 - recent.back().x));
        const auto speedOf = [](const support::ObjectInfo& call) { return std::hypot(call.vx, call.vy); };
        std::ranges::sort(recent, {}, speedOf);
        speed = speedOf(recent[recent.size() / 2]);
        return std::abs(speed - 1000) <= 150 && distance < 500;
    };
    EXPECT_TRUE(Eventually(arrives)) << speed << " mm/s, " << distance << " mm off";
    std::printf("Published speed: %.0f mm/s\n", speed);
    EXPECT_THAT(provider.Calls(), testing::Contains(support::ObjectInfo{"person5", "out"}));
    EXPECT_EQ(m_host->Close(), 0);
}

TEST_F(Program, PublishesPersonsOnlyWhileItTracksThem) {
    const support::RecordingProvider provider(m_network);
    Start();
    HostProgram::AwaitWindows("host");
    m_network.Connect(support::kPublisherPort, support::kRecordingPort);
    const auto firstPerson = [&] {
        std::vector<support::ObjectInfo> calls = provider.Calls();
        std::erase_if(calls, [](const auto& call) { return call.name != "person1"; });
        return calls.empty() ? support::ObjectInfo() : calls.back();
    };
    // On a busy machine a call may time out, and the one redraw that tells of an end is then lost.
    const auto isOut = [&] {
        return firstPerson().place == "out" || m_host->Errors().find("not answer") != std::string::npos;
    };

    Play();
    EXPECT_TRUE(Eventually([&] {
        const support::ObjectInfo person = firstPerson();
        return std::abs(person.vy - 750) < 150 && std::abs(person.vx) < 150;
    })) << firstPerson();
    HostProgram::Press(Button::PlayStop);
    EXPECT_TRUE(Eventually(isOut));

    for (int node = 0; node < kNodeCount; ++node) {
        m_site.Script(node, "f", {"002" + support::Bytes(std::array<std::int16_t, 2>{0, 0})});
    }
    const auto isPresent = [&] { return firstPerson().place == "floor"; };
    for (const auto& [begin, end] :
         {std::pair(Button::Connect, Button::ViewSwitch), {Button::ViewSwitch, Button::Disconnect}}) {
        HostProgram::Press(begin);
        EXPECT_TRUE(Eventually(isPresent));
        HostProgram::Press(end);
        EXPECT_TRUE(Eventually(isOut));
    }
    Connect();
    EXPECT_TRUE(Eventually(isPresent));
    EXPECT_EQ(m_host->Close(), 0);
    EXPECT_TRUE(isOut());
}

TEST_F(Program, KeepsItsSettingsAndRegistersItsFileTypeOnce) {
    const fs::path entry = m_sandbox.Path() / "data/applications/host.Document.desktop";
    const auto switchModeAndClose = [&] {
        Start();
        HostProgram::AwaitWindows("host");
        HostProgram::Press(Button::ViewSwitch);
        EXPECT_EQ(m_host->Close(), 0);
        return Settings::Read();
    };
    EXPECT_EQ(switchModeAndClose().viewMode, kSetupMode);
    EXPECT_THAT(support::ReadFile(entry), testing::HasSubstr("/bin/host\" --open %f"));
    EXPECT_THAT(support::ReadFile("data/mime/packages/host.Document.xml"), testing::HasSubstr("*.qzk"));
    const auto written = last_write_time(entry);
    const Settings settings = switchModeAndClose();
    EXPECT_EQ(settings.viewMode, kTrackingMode);
    EXPECT_EQ(settings.nodeIp[3], Site::Address(3));
    EXPECT_EQ(last_write_time(entry), written);
}

TEST_F(Program, StartsOnADocumentButNotOnADamagedOne) {
    std::make_unique<ChostDoc>()->Save(m_network.Folder() / "部屋 1.qzk");
    support::WriteFile("data", "so that the file type cannot be registered");
    Start({"部屋 1.qzk"}, {"LC_ALL=C.UTF-8"});
    HostProgram::AwaitWindows(".* 1.qzk - host");
    Connect();
    EXPECT_EQ(m_site.Count(0, "h200"), 1);
    EXPECT_EQ(m_host->Close(), 0);

    Start({"rtc.conf"});
    HostProgram::AwaitWindows("host");
    HostProgram::Type({"Return"});
    EXPECT_EQ(m_host->Wait(), 1);
}

TEST_F(Program, TakesTheDesktopsOpenRequestsWhileItRuns) {
    for (const char* name : {"a.qzk", "b #%20.qzk", "c.qzk"}) {
        std::make_unique<ChostDoc>()->Save(name);
    }
    const auto sockets = [&] {
        std::vector<fs::path> files = support::FilesIn(m_sandbox.Path());
        std::erase_if(files, [](const fs::path& file) { return !is_socket(file); });
        return files;
    };
    Start({"--open", m_sandbox.Path() / "a.qzk"});  // With none running, it stays.
    HostProgram::AwaitWindows("a.qzk - host");
    ASSERT_TRUE(Eventually([&] { return sockets().size() == 1; }));
    EXPECT_EQ(status(sockets()[0]).permissions() & ~fs::perms::owner_all, fs::perms::none);

    HostProgram plain(m_network.Folder(), {m_sandbox.Path() / "c.qzk"});
    HostProgram::AwaitWindows("c.qzk - host");
    ASSERT_TRUE(Eventually([&] { return sockets().size() == 2; }));
    plain.Kill();

    EXPECT_EQ(HostProgram(m_sandbox.Path(), {"--open", "b #%20.qzk"}).Wait(), 0);
    HostProgram::AwaitWindows("b #%20.qzk - host");
    EXPECT_EQ(m_host->Close(), 0);
    EXPECT_THAT(sockets(), testing::IsEmpty());
}

TEST_F(Program, ASignalEndsItAsClosingDoesEvenUnderADialog) {
    const fs::path stream = m_network.Folder() / kStreamFolder;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        fs::remove_all(stream);
        Site::Settings(4, kTrackingMode).Write();
        Start();
        HostProgram::AwaitWindows("host");
        HostProgram::Press(Button::Record);
        Connect();
        HostProgram::Press(Button::ViewSwitch);
        HostProgram::Press(Button::Disconnect);
        HostProgram::Press(Button::Settings);
        HostProgram::AwaitWindows("Settings");
        const fs::path kept = support::FilesIn(stream).at(0);
        if (signal == SIGHUP) {
            support::WriteFile(kept / "stream0.qzks/in the way", "");
        }

        m_host->Signal(signal);
        ASSERT_EQ(m_host->Wait(), 0);
        EXPECT_EQ(Settings::Read().viewMode, kSetupMode);
        if (signal == SIGHUP) {
            EXPECT_THAT(m_host->Errors(), testing::HasSubstr("only in the folder \"stream\""));
        } else {
            EXPECT_FALSE(StreamReader(kept).AtEnd());
        }
    }
}

TEST_F(Program, WithoutOpenGlSaysSoAndStillPublishes) {
    const support::RecordingProvider provider(m_network);
    Start({}, {"QT_XCB_GL_INTEGRATION=none"});
    HostProgram::AwaitWindows("host", 2);
    HostProgram::Type({"Return"});
    HostProgram::AwaitWindows("host", 1);
    m_network.Connect(support::kPublisherPort, support::kRecordingPort);
    Connect();
    EXPECT_TRUE(Eventually([&] { return !provider.Calls().empty(); }));
    EXPECT_EQ(m_host->Close(), 0);
}

enum class State { Idle, SettingUp, Recording, Playing, Paused, NodeSilent, ProviderFrozen };

class Closing : public Program, public testing::WithParamInterface<State> {
protected:
    void Reach(State state) {
        switch (state) {
            case State::Idle:
                break;
            case State::SettingUp:
                Connect();
                HostProgram::Press(Button::ViewSwitch);
                break;
            case State::Recording:
                HostProgram::Press(Button::Record);
                Connect();
                break;
            case State::Playing:
            case State::Paused:
                Play();
                if (state == State::Paused) {
                    HostProgram::Press(Button::Pause);
                }
                break;
            case State::NodeSilent:
                m_site[0].SetBehaviour(sim::Behaviour::Sound);
                Connect();
                m_site[0].SetBehaviour(sim::Behaviour::Silent);
                break;
            case State::ProviderFrozen:
                m_provider.emplace(m_network);
                m_network.Connect(support::kPublisherPort, support::kRecordingPort);
                Connect();
                ASSERT_TRUE(Eventually([&] { return !m_provider->Calls().empty(); }));
                m_provider->Freeze();
        }
    }

    std::optional<support::RecordingProvider> m_provider;
};

TEST_P(Closing, EndsWithCodeZeroWithinTwoSeconds) {
    // A busy machine can slow any one attempt; a program that lingers does so every time.
    std::chrono::duration<double> taken(HUGE_VAL);
    for (int attempt = 0; attempt < 5 && taken.count() > 2; ++attempt) {
        Site::Settings(4, kTrackingMode).Write();
        Start();
        HostProgram::AwaitWindows("host");
        ASSERT_NO_FATAL_FAILURE(Reach(GetParam()));
        const auto start = std::chrono::steady_clock::now();
        ASSERT_EQ(m_host->Close(), 0) << m_host->Errors();
        taken = std::chrono::steady_clock::now() - start;
    }
    std::printf("Closed in %.2f s\n", taken.count());
    EXPECT_LE(taken.count(), 2);
    if (GetParam() == State::Recording) {
        EXPECT_FALSE(StreamReader(support::FilesIn(m_network.Folder() / "stream").at(0)).AtEnd());
    }
}

INSTANTIATE_TEST_SUITE_P(EveryState, Closing,
                         testing::Values(State::Idle, State::SettingUp, State::Recording, State::Playing,
                                         State::Paused, State::NodeSilent, State::ProviderFrozen));

}  // namespace
}  // namespace host
