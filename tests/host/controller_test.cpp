#include "host/control/controller.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>

#include "host/tracking/update_thread.h"
#include "tests/support/eventually.h"
#include "tests/support/sandbox.h"
#include "tests/support/site.h"
#include "tests/support/witness.h"

namespace host {
namespace {

namespace fs = std::filesystem;
using support::Eventually;
using support::FilesIn;
using support::LogLines;
using support::Site;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;

// From the sockets to the files, with three walkers and four active nodes in tracking mode.
class Host : public testing::Test {
protected:
    Host() {
        const Settings settings = Site::Settings(4, kTrackingMode);
        m_document.m_nodeIp = settings.nodeIp;
        m_document.m_viewMode = settings.viewMode;
        m_document.Lock()->nodes.measurements.m_nodeActive = settings.nodeActive;
    }

    std::vector<Point> Persons() const {
        const auto contents = m_document.Lock();
        std::vector<Point> persons;
        for (const auto& target : contents->tracks.m_targets) {
            if (target) {
                persons.push_back(target->Position());
            }
        }
        return persons;
    }

    std::vector<sim::Vector> ClusterPlaces() const {
        const auto contents = m_document.Lock();
        const FloorClusters& floor = contents->nodes.measurements.floor;
        std::vector<sim::Vector> places;
        for (int cluster = 0; cluster < floor.m_clusterCount; ++cluster) {
            places.emplace_back(floor.Points(cluster)[0][0], floor.Points(cluster)[0][1]);
        }
        return places;
    }

    static bool AreAt(const std::vector<Point>& persons, const std::vector<sim::Vector>& walkers) {
        const auto isTracked = [&](sim::Vector walker) {
            return std::ranges::any_of(persons, [&](const Point& person) {
                return std::abs(sim::Vector(person[0], person[1]) - walker) < 750;
            });
        };
        return persons.size() == walkers.size() && std::ranges::all_of(walkers, isTracked);
    }

    bool TracksEveryone() const {
        return Eventually([&] { return AreAt(Persons(), m_site.WalkersNow()); });
    }

    bool Receives(int node, const std::string& command, int times = 1) const {
        const int before = m_site.Count(node, command);
        return Eventually([&] { return m_site.Count(node, command) >= before + times; });
    }

    bool Stops() const {
        return Eventually([&] { return !m_document.m_running; });
    }

    std::vector<int> ConnectionsAccepted() {
        std::vector<int> counts;
        for (int node = 0; node < kNodeCount; ++node) {
            counts.push_back(m_site[node].ConnectionsAccepted());
        }
        return counts;
    }

    support::Sandbox m_sandbox;
    Site m_site{3};
    support::Witness m_witness;
    ChostDoc m_document;
    std::optional<Controller> m_controller{std::in_place, m_document, m_witness};
};

TEST_F(Host, TracksLogsRecordsAndReplays) {
    m_controller->Connect();
    ASSERT_TRUE(TracksEveryone());
    m_controller->StartRecording();
    ASSERT_TRUE(Receives(3, "r", 60));
    ASSERT_TRUE(TracksEveryone());
    m_controller.reset();  // As closing the window does.
    EXPECT_FALSE(m_document.m_running || m_document.m_recording);
    EXPECT_EQ(m_site.Count(3, "e"), 0) << "only an empty room needs the keep-alive";

    ASSERT_EQ(FilesIn("tracking").size(), 1);
    const fs::path log = FilesIn("tracking")[0];
    EXPECT_THAT(log.string(), MatchesRegex(R"(tracking/tracking\([0-9]{14}\)\.txt)"));
    const std::vector<std::string> lines = LogLines(log);
    EXPECT_THAT(lines,
                testing::Contains(MatchesRegex(R"([0-9]+\.[0-9]{3}000;([0-9]+:-?[0-9]+,-?[0-9]+,){3})")));
    EXPECT_LE(lines.size(), (std::stod(lines.back()) + 0.001) * kCyclesPerSecond + 1);
    EXPECT_EQ(LogLines(FilesIn("updatetime").at(0)).size(), lines.size());
    EXPECT_TRUE(support::ReadFile(FilesIn("stream").at(0) / "stream0.qzks") ==
                support::ReadFile("stream/stream0.qzks"));

    *m_document.Lock() = *std::make_unique<Contents>();
    m_controller.emplace(m_document, m_witness);
    int framesTracked = 0;
    for (m_controller->Play(); m_document.m_playing;) {
        m_controller->NextFrame();
        framesTracked += AreAt(Persons(), ClusterPlaces()) ? 1 : 0;
    }
    EXPECT_GE(framesTracked, 20);
    EXPECT_GE(Persons().size(), 3);
    EXPECT_THAT(m_witness.TakeMessages(), IsEmpty());
}

TEST_F(Host, SpeaksTheDialogueToTheLetter) {
    m_document.Lock()->nodes.measurements.m_nodeActive = {0, 1, 0, 0};
    m_site.Script(1, "f", {"000"});
    m_controller->Connect();
    ASSERT_TRUE(Receives(1, "e", 3));
    m_controller->Disconnect();

    std::vector<std::string> expected{"d64", "c256"};
    for (int part = 0; part < 256; ++part) {
        expected.push_back('b' + std::to_string(part));
    }
    expected.insert(expected.end(), {"s", "k2", "j0", "j1", "o", "q1", "q2", "h200"});
    for (int pass = 1; pass <= 62; ++pass) {
        expected.insert(expected.end(), {"f", "r"});
        if (pass % 31 == 0) {
            expected.insert(expected.end() - 1, "e");
        }
    }
    std::vector<std::string> commands = m_site.Commands(1);
    commands.resize(expected.size());
    EXPECT_EQ(commands, expected);
    EXPECT_THAT(ConnectionsAccepted(), ElementsAre(0, 1, 0, 0));
}

TEST_F(Host, SetUpModeNeitherTracksNorRecordsUntilItIsLeft) {
    m_document.m_viewMode = kSetupMode;
    m_controller->StartRecording();
    m_controller->Connect();
    ASSERT_TRUE(Receives(3, "t", 5));
    EXPECT_EQ(m_document.Lock()->nodes.survey.m_trackCount, 3);
    EXPECT_EQ(m_site.Count(0, "f"), 0);
    EXPECT_THAT(Persons(), IsEmpty());
    EXPECT_FALSE(fs::exists("stream/stream0.qzks"));
    EXPECT_FALSE(m_controller->IsTracking());

    m_document.m_viewMode = kTrackingMode;
    EXPECT_TRUE(TracksEveryone());
    EXPECT_EQ(m_witness.images, 0);
    m_document.m_showNodeImages = true;
    EXPECT_TRUE(Eventually([&] { return m_witness.images >= 4; }));
    EXPECT_TRUE(fs::exists("stream/stream0.qzks"));
}

TEST_F(Host, ReconnectKeepsHealthyConnectionsAndRenewsTheOthers) {
    m_controller->Connect();
    ASSERT_TRUE(Receives(3, "r"));
    m_site[1].SetBehaviour(sim::Behaviour::Drop);
    ASSERT_TRUE(Stops());
    EXPECT_THAT(m_witness.TakeMessages(), ElementsAre("ending connection\n"));
    EXPECT_FALSE(m_controller->HasConnection(1));

    m_site[1].SetBehaviour(sim::Behaviour::Sound);
    m_site.SwitchOff(0);  // Unnoticed, while the host is not polling.
    m_site.SwitchOn(0);
    m_document.m_nodeIp[2] = Site::Address(3);
    m_document.m_nodeIp[3] = Site::Address(2);
    m_controller->Connect();
    ASSERT_TRUE(Receives(2, "r"));
    EXPECT_THAT(ConnectionsAccepted(), ElementsAre(1, 2, 2, 2));

    m_controller->Disconnect();
    m_document.Lock()->nodes.measurements.m_nodeActive[0] = 0;
    m_controller->Connect();
    ASSERT_TRUE(Receives(2, "r"));
    EXPECT_THAT(ConnectionsAccepted(), ElementsAre(1, 2, 2, 2));
    EXPECT_EQ(m_site.Count(1, "h200"), 3);
    EXPECT_EQ(m_document.m_connectedCount, 3);
    EXPECT_EQ(FilesIn("tracking").size(), 3);
    EXPECT_THAT(m_witness.TakeMessages(), IsEmpty());
}

TEST_F(Host, SilentNodeIsAwaitedAndThenCutOffByDisconnect) {
    m_site[2].SetBehaviour(sim::Behaviour::Silent);
    m_controller->Connect();
    ASSERT_TRUE(Eventually([&] { return m_site.Count(2, "d64") == 1; }));
    const auto start = std::chrono::steady_clock::now();
    m_document.m_viewMode = kSetupMode;
    const std::clock_t processorTime = std::clock();
    m_controller->Disconnect();
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_LT(std::clock() - processorTime, CLOCKS_PER_SEC / 2) << "the wait spins";
    EXPECT_TRUE(m_controller->HasConnection(1));
    EXPECT_FALSE(m_controller->HasConnection(2));
    EXPECT_THAT(m_witness.TakeMessages(), IsEmpty());
}

TEST_F(Host, BabblingNodeEndsThePolling) {
    m_controller->Connect();
    ASSERT_TRUE(Receives(3, "r"));
    m_site[0].SetBehaviour(sim::Behaviour::Babble);
    ASSERT_TRUE(Stops());
    EXPECT_THAT(m_witness.TakeMessages(), ElementsAre(MatchesRegex("error occured 1[34]\n")));
}

TEST_F(Host, UnreachableNodeIsNamedAndNoNodeAtAllJustEnds) {
    m_site.SwitchOff(2);
    for (const std::string& address : {Site::Address(2), std::string()}) {
        m_document.m_nodeIp[2] = address;
        m_controller->Connect();
        ASSERT_TRUE(Stops());
        EXPECT_THAT(m_witness.TakeMessages(), ElementsAre("Cannot connect to Node3 at \"" + address + "\"."));
    }
    m_document.Lock()->nodes.measurements.m_nodeActive = {};
    m_controller->Connect();
    EXPECT_TRUE(Stops());
    EXPECT_THAT(m_witness.TakeMessages(), IsEmpty());
}

TEST_F(Host, NodeThatNeverAcceptsIsGivenUpOrCancelled) {
    // A listener whose backlog is full lets further attempts go unanswered, as a dead address does.
    m_site.SwitchOff(0);
    sockaddr_in address{AF_INET, htons(kNodePort), {inet_addr(Site::Address(0).c_str())}, {}};
    const Descriptor listener(socket(AF_INET, SOCK_STREAM, 0));
    const Descriptor first(socket(AF_INET, SOCK_STREAM, 0));
    ASSERT_EQ(bind(listener.Get(), reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(listener.Get(), 0), 0);
    ASSERT_EQ(connect(first.Get(), reinterpret_cast<sockaddr*>(&address), sizeof address), 0);

    m_controller->Connect();
    m_controller->Disconnect();
    EXPECT_THAT(m_witness.TakeMessages(), IsEmpty());
    m_controller->Connect();
    ASSERT_TRUE(Stops());
    EXPECT_THAT(m_witness.TakeMessages(), ElementsAre(HasSubstr(Site::Address(0))));
}

TEST_F(Host, TrackingGoesOnWhenNoFileCanBeWritten) {
    support::WriteFile("tracking", "in the way");
    support::WriteFile("updatetime", "in the way");
    m_controller->StartRecording();
    fs::create_directory("stream/stream0.qzks");
    m_controller->Connect();
    EXPECT_TRUE(TracksEveryone());
    m_controller->Disconnect();
    EXPECT_THAT(m_witness.TakeMessages(), testing::UnorderedElementsAre(HasSubstr("tracking/tracking("),
                                                                        HasSubstr("updatetime/updatetime("),
                                                                        HasSubstr("stream/stream0.qzks")));
}

TEST_F(Host, RecordingResetsAPausedPlaybackAndConnectStopsARunningOne) {
    const auto frame = std::make_unique<StreamFrame>();
    StreamWriter writer(kStreamFolder);
    for (int x = 1; x <= 3; ++x) {
        frame->measurements.m_nodePose[0].x = x;
        writer.Append(*frame);
    }
    m_controller->NextFrame();
    m_controller->StartRecording();
    m_controller->Play();
    EXPECT_FALSE(m_document.m_playing);
    m_controller->StopRecording();
    m_controller->NextFrame();
    EXPECT_EQ(m_document.Lock()->nodes.measurements.m_nodePose[0].x, 1);

    m_controller->Play();
    m_controller->Connect();
    EXPECT_FALSE(m_document.m_playing);
}

TEST_F(Host, TrackingEndsWithWhatFeedsItAndARedrawFollows) {
    m_controller->StartRecording();
    m_controller->Connect();
    ASSERT_TRUE(Receives(3, "r", 10));
    EXPECT_TRUE(m_controller->IsTracking());
    m_controller->StopEverything();
    EXPECT_FALSE(m_controller->IsTracking());

    m_controller->Play();
    m_controller->NextFrame();
    m_controller->Pause();
    EXPECT_TRUE(m_controller->IsTracking());

    m_site.Script(0, "d64", {""});
    m_controller->Connect();
    ASSERT_TRUE(Eventually([&] { return m_site.Count(0, "d64") == 2; }));
    EXPECT_FALSE(m_controller->IsTracking()) << "the playback has given way, and the nodes are yet to answer";

    m_controller->Disconnect();
    m_document.m_viewMode = kSetupMode;  // Where the tracker asks for no redraws of its own.
    m_controller->Connect();
    ASSERT_TRUE(Eventually([&] { return m_site.Count(0, "d64") == 3; }));
    m_witness.redraws = 0;
    m_site.SwitchOff(0);
    EXPECT_TRUE(Eventually([&] { return m_witness.redraws > 0; }));
}

}  // namespace
}  // namespace host
