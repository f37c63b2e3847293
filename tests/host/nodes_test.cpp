#include <gmock/gmock.h>

#include "host/nodes/commands.h"
#include "host/nodes/fusion.h"
#include "tests/support/eventually.h"
#include "tests/support/measure.h"
#include "tests/support/sandbox.h"
#include "tests/support/site.h"
#include "tests/support/witness.h"

namespace host {
namespace {

using namespace std::string_literals;
using support::Bytes;
using testing::ElementsAre;
using testing::IsEmpty;
using Operation = int (NodeCommands::*)();

template <class Coordinate>
std::string Points(int count, auto pointAt) {
    std::string bytes;
    for (int i = 0; i < count; ++i) {
        const Point point = pointAt(i);
        bytes += Bytes(static_cast<Coordinate>(point[0]), static_cast<Coordinate>(point[1]));
    }
    return bytes;
}

// Each more than a metre from the others.
Point Scattered(int i) {
    return {-6000.0 + 1100 * (i % 11), -9000 + 1100 * std::floor(i / 11.0)};
}

// Nodes 0 and 1 are active.
class Protocol : public testing::Test {
protected:
    Protocol() {
        m_document.Lock()->nodes.measurements.m_nodeActive = {1, 1, 0, 0};
        Connect();
    }

    void Connect() {
        ASSERT_TRUE(m_connections.Open(support::Site::Settings(2, kSetupMode).nodeIp, m_run));
        m_commands.emplace(m_connections, m_run, m_document, m_witness);
    }

    const NodeData& Run(std::initializer_list<Operation> operations) {
        for (const Operation operation : operations) {
            EXPECT_EQ(std::invoke(operation, *m_commands), 0);
        }
        m_commands->HandOver();
        return m_received = m_document.Lock()->nodes;
    }

    support::Sandbox m_sandbox;
    support::Site m_site{5};
    support::Witness m_witness;
    std::atomic<bool> m_run = true;
    ChostDoc m_document;
    NodeConnections m_connections{m_document, m_witness};
    std::optional<NodeCommands> m_commands;
    NodeData m_received;
};

TEST_F(Protocol, RepliesArriveWholeHoweverTheyAreSplitOrPadded) {
    m_site[0].SetBehaviour(sim::Behaviour::SplitReplies);
    m_site[1].SetBehaviour(sim::Behaviour::PadReplies);
    m_document.Lock()->nodes.measurements.m_nodePose[2].x = 7;
    Connect();
    const NodeData& data = Run({&NodeCommands::NodeSetLargeImagePartCount, &NodeCommands::NodeGetLargeImage,
                                &NodeCommands::NodeCmdS, &NodeCommands::NodeCmdK, &NodeCommands::NodeCmdJ,
                                &NodeCommands::NodeGetPose, &NodeCommands::NodeGetCalibration});
    std::vector<Point> map{{0, 0}};
    for (int node : {0, 1}) {
        const sim::Sensor sensor(m_site.Room(), node);
        EXPECT_EQ(m_site.Count(node, "c256"), 1);
        EXPECT_EQ(data.measurements.m_nodePose[node].x, sensor.Position().real());
        EXPECT_EQ(data.measurements.m_nodePose[node].heading, sensor.HeadingDegrees());
        EXPECT_EQ(data.transfer.m_calibrationReply[node], sensor.Calibration());
        std::ranges::transform(sensor.MapPoints(), std::back_inserter(map), support::ToPoint);

        std::string pixels = sensor.RoomImage(256);
        const cv::Mat sent(256, 256, CV_8UC3, pixels.data());
        const cv::Rect inside(1, 1, 254, 254);
        const NodeImages& images = data.survey.images;
        EXPECT_EQ(cv::norm(images.m_largeImage[node](inside), sent(inside)), 0);
        EXPECT_EQ(images.m_largeImageRgba[node].at<cv::Vec4b>(255, 9), cv::Vec4b(255, 255, 255, 0));
        EXPECT_EQ(cv::sum(images.m_largeImageRgba[node])[3], 255 * inside.area());
    }
    EXPECT_THAT(std::span(data.survey.m_mergedMap).first(data.survey.m_mergedMapCount),
                testing::ElementsAreArray(map));
    EXPECT_EQ(data.measurements.m_nodePose[2].x, 0);
    EXPECT_THAT(m_site.Commands(2), IsEmpty());
    EXPECT_EQ(m_witness.redraws, 1);
}

TEST_F(Protocol, CameraImageShowsPeopleWhereTheProjectionPutsThem) {
    m_site.Script(0, "i0", {sim::Sensor(m_site.Room(), 0).PeopleImage(128, 0)});
    m_document.Lock()->nodes.transfer.m_imagePartCount = 1;
    m_document.m_showNodeImages = true;
    Connect();
    const Survey& survey = Run({&NodeCommands::NodeSetImagePartCount, &NodeCommands::NodeGetCalibration,
                                &NodeCommands::NodeGetImage})
                               .survey;
    const auto alphaAt = [&](sim::Vector place, double height) {
        const cv::Vec3d st =
            survey.m_camera[0].m_projection * cv::Vec4d(place.real(), place.imag(), height, 1);
        return survey.images.m_nodeImageRgba[0].at<cv::Vec4b>(128 * st[1] / st[2], 128 * st[0] / st[2])[3];
    };
    for (const sim::Vector& walker : m_site.Room().Walkers(0)) {
        EXPECT_EQ(alphaAt(walker, 200), 255);
        EXPECT_EQ(alphaAt(walker, 3000), 0);
    }
    EXPECT_EQ(m_witness.images, 2);
}

TEST_F(Protocol, LongRepliesAndPaddedCounts) {
    m_site[0].SetBehaviour(sim::Behaviour::SplitReplies);
    const auto along = [](int i) { return Point(-i, 2 * i); };
    std::string records;
    for (int i = 0; i < 99; ++i) {
        records += Bytes(DetectionRecord{-1.0 * i, 1.0 * i});
    }
    m_site.Script(0, "f", {"998" + Points<std::int16_t>(499, along)});
    m_site.Script(0, "r", {"99" + records});
    for (const std::string& count : {"02"s, " 2"s, "2 "s, "2\0"s}) {
        m_site.Script(1, "f", {"060" + Points<std::int16_t>(30, [&](int) { return along(500); })});
        m_site.Script(1, "r", {count + records.substr(0, 32)});
        const Measurements& seen =
            Run({&NodeCommands::NodeGetFloorPoints, &NodeCommands::NodeGetDetections}).measurements;
        EXPECT_THAT(seen.m_detectionCount, ElementsAre(99, 2, 0, 0));
        EXPECT_EQ(seen.m_detections[0][98].angle2, 98);
        ASSERT_EQ(seen.floor.m_clusterCount, 2);  // The first is full.
        EXPECT_EQ(seen.floor.m_clusterSize[0], 520);
        EXPECT_EQ(seen.floor.m_clusterSize[1], 9);
        EXPECT_EQ(seen.floor.Points(0)[498], along(498));
    }
}

TEST_F(Protocol, BadCountFailsTheCommandAndClosesThatConnection) {
    const std::tuple<Operation, std::string, std::string, int> cases[] = {
        {&NodeCommands::NodeCmdS, "s", "521", 5},
        {&NodeCommands::NodeCmdS, "s", "-1", 5},
        {&NodeCommands::NodeCmdS, "s", "99999999999", 5},
        {&NodeCommands::NodeCmdS, "s", "many", 5},
        {&NodeCommands::NodeCmdT, "t", "-1", 12},
        {&NodeCommands::NodeGetDetections, "r", "  ", 13},
        {&NodeCommands::NodeGetFloorPoints, "f", "1x2", 14},
        {&NodeCommands::NodeGetFloorPoints, "f", "-10", 14},
    };
    for (const auto& [operation, command, reply, errorNumber] : cases) {
        SCOPED_TRACE(command + " " + reply);
        m_site.Script(1, command, {reply});
        EXPECT_EQ(std::invoke(operation, *m_commands), -1);
        EXPECT_THAT(m_witness.TakeMessages(),
                    ElementsAre("error occured " + std::to_string(errorNumber) + "\n"));
        EXPECT_TRUE(m_connections.IsOpen(0));
        EXPECT_FALSE(m_connections.IsOpen(1));
        Connect();
    }
}

TEST_F(Protocol, HandshakeHasThreeTries) {
    m_site.Script(0, "h200", {"NG\n", "no", "OK"});
    Run({&NodeCommands::NodeCmdH});
    m_site.Script(0, "h200", {"NG", "NG", "NG", "OK"});
    EXPECT_EQ(m_commands->NodeCmdH(), -1);
    EXPECT_EQ(m_site.Count(0, "h200"), 6);
    EXPECT_EQ(m_site.Count(1, "h200"), 1);
    EXPECT_THAT(m_witness.TakeMessages(), IsEmpty());
}

TEST_F(Protocol, EmptyMapIsNotFetched) {
    m_site.Script(0, "s", {"0\n"});
    Run({&NodeCommands::NodeCmdS, &NodeCommands::NodeCmdK, &NodeCommands::NodeCmdJ});
    EXPECT_THAT(m_site.Commands(0), ElementsAre("s", "k2"));
}

TEST_F(Protocol, SendingToAVanishedNodeFailsWithoutASignal) {
    m_site.SwitchOff(0);
    EXPECT_TRUE(support::Eventually([&] { return m_commands->NodeSendKeepAlive() == -1; }));
    EXPECT_THAT(m_witness.TakeMessages(), ElementsAre("error occured 14\n"));
}

TEST_F(Protocol, NodeTargetsAreMergedUpToTheCapacity) {
    m_site.Script(0, "t", {" 1" + Bytes(100, 200), "99" + Points<std::int32_t>(99, Scattered)});
    m_site.Script(1, "t", {" 2" + Bytes(1099, 200, 100, -800)});
    const Survey& survey = Run({&NodeCommands::NodeCmdT}).survey;
    ASSERT_EQ(survey.m_trackCount, 2);
    EXPECT_THAT(std::span(survey.m_trackHistory[0]).first(3),
                ElementsAre(Point(100, 200), Point(100, 200), Point(999999, 999999)));
    EXPECT_EQ(survey.m_trackHistory[1][0], Point(100, -800));

    EXPECT_EQ(Run({&NodeCommands::NodeCmdT}).survey.m_trackCount, 99);
    EXPECT_EQ(m_site.Count(1, "t"), 1);
    EXPECT_EQ(m_witness.redraws, 1);
}

TEST(Fusion, FullStoresTakeNoMore) {
    const auto data = std::make_unique<NodeData>();
    FloorClusters& floor = data->measurements.floor;
    for (int i = 0; i < 120; ++i) {
        ClusterFloorPoint(Scattered(i), floor);
    }
    ClusterFloorPoint(Scattered(98) + Point(499, 0), floor);
    ClusterFloorPoint(Scattered(97) + Point(0, 500), floor);
    EXPECT_EQ(floor.m_clusterCount, 99);
    EXPECT_EQ(floor.m_clusterSize[97], 1);
    EXPECT_EQ(floor.m_clusterSize[98], 2);

    EXPECT_TRUE(MergeMapPoints(std::vector{Point(316, 0)}, data->survey));  // Close to all there is.
    EXPECT_EQ(data->survey.m_mergedMapCount, 1);
    EXPECT_FALSE(MergeMapPoints(std::vector(2100, Point(317, 0)), data->survey));
    EXPECT_EQ(data->survey.m_mergedMapCount, 2080);
}

TEST(Socket, ListensWithoutAHostNameAndNeverSendsExit) {
    const std::atomic<bool> run = true;
    std::uint16_t port = 0;
    const Descriptor listener = OpenStreamSocket("", port, run);
    const NodeSocket client{OpenStreamSocket("localhost", port, run), "localhost"};
    ReplyBuffer buffer;
    EXPECT_EQ(RecvReply(client, buffer), kNothingYet);
    EXPECT_EQ(SendText("q2", client), 2);
    EXPECT_EQ(SendText("exit", client), -1);
}

}  // namespace
}  // namespace host
