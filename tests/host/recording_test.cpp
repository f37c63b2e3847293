#include <gmock/gmock.h>
#include <sys/wait.h>

#include <csignal>
#include <numeric>
#include <random>

#include "host/recording/player.h"
#include "host/recording/recorder.h"
#include "tests/support/eventually.h"
#include "tests/support/sandbox.h"
#include "tests/support/witness.h"

namespace host {
namespace {

namespace fs = std::filesystem;
using support::Bytes;
using support::FilesIn;
using support::ReadFile;
using support::WriteFile;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

const std::string kFormatMessage = "ファイル形式が正しくありません";

std::string Header(int frameCount) {
    return "QZKS1.00" + Bytes(frameCount);
}

// A frame that holds nothing but `tag`, in node 0's active flag.
std::string EmptyFrame(int tag) {
    return "NEXT" + Bytes(tag) + std::string(12 + 160 + 16 + 4 + 4 + 4, '\0');
}

// The tags of all frames in a folder.
std::vector<int> Tags(const fs::path& folder) {
    const auto frame = std::make_unique<StreamFrame>();
    std::vector<int> tags;
    for (StreamReader reader(folder); !reader.AtEnd();) {
        reader.Read(*frame);
        tags.push_back(frame->measurements.m_nodeActive[0]);
    }
    return tags;
}

std::vector<int> TagsFromZero(int count) {
    std::vector<int> tags(count);
    std::iota(tags.begin(), tags.end(), 0);
    return tags;
}

class Streams : public testing::Test {
protected:
    Streams() { m_filter.Init(kFloorWidthMm, kFloorDepthMm); }

    void Record(int firstTag, int count) {
        m_document.Lock()->tracks.particles.m_particleCount = 0;
        for (int tag = firstTag; tag < firstTag + count; ++tag) {
            m_document.Lock()->nodes.measurements.m_nodeActive[0] = tag;
            m_recorder.WriteStreamFrame();
        }
    }

    int Step() {
        m_player.ReadStreamFrame();
        return m_document.Lock()->nodes.measurements.m_nodeActive[0];
    }

    support::Sandbox m_sandbox;
    support::Witness m_witness;
    ChostDoc m_document;
    CParticleFilter m_filter{1};
    Recorder m_recorder{m_document, m_witness};
    Player m_player{m_document, m_filter, m_witness};
};

TEST_F(Streams, FrameHasItsLayoutAndOnlyItsMeasurementsComeBack) {
    const PerNode<NodePose> poses{{{1, -2, 3, 4, 5.5, 6.5, 7.5}}};
    CTarget person{42, 1.5, -2.5};
    person.FillHistory();
    {
        const auto contents = m_document.Lock();
        Measurements& seen = contents->nodes.measurements;
        seen.m_nodeActive = {1, 0, 1, 0};
        seen.m_nodePose = poses;
        seen.m_detectionCount = {0, 0, 3, 0};
        seen.m_detections[2] = {{{1, 2}, {3, 4}, {5, 6}}};
        seen.floor.m_clusterCount = 2;
        seen.floor.m_clusterSize = {2, 1};
        seen.floor.m_clusters[0] = {Point(-10.9, 20.9), Point(30, -40)};
        seen.floor.m_clusters[1] = {Point(-6000, 9000)};
        contents->tracks.particles = {2, {Point(1, -2), Point(3, 4)}, {}, {0x10007, 8}};
        contents->tracks.m_targets[7] = person;
    }
    m_recorder.Start();
    m_recorder.WriteStreamFrame();
    m_recorder.Stop();
    using Shorts = std::array<std::int16_t, 6>;
    EXPECT_EQ(ReadFile("stream/stream0.qzks"),
              Header(1) + "NEXT" +
                  Bytes(1, 0, 1, 0, poses, 0, 0, 3, 0, 1.0, 2.0, 3.0, 2, 2, 1,
                        Shorts{-10, 20, 30, -40, -6000, 9000}, 2, Shorts{7, 8, 1, -2, 3, 4}, 1, 42, 1.5, -2.5,
                        person.historyX, person.historyY));

    *m_document.Lock() = *std::make_unique<Contents>();
    Step();
    const auto contents = m_document.Lock();
    const Measurements& seen = contents->nodes.measurements;
    EXPECT_EQ(Bytes(seen.m_nodeActive, seen.m_nodePose), Bytes(1, 0, 1, 0, poses));
    EXPECT_EQ(Bytes(seen.m_detections[2][0], seen.m_detections[2][1]), Bytes(1.0, 2.0, 3.0, 0.0));
    EXPECT_THAT(seen.floor.Points(0), ElementsAre(Point(-10, 20), Point(30, -40)));
    EXPECT_TRUE(contents->tracks.m_targets[0]);
    EXPECT_FALSE(contents->tracks.m_targets[7]);
}

TEST_F(Streams, LongRecordingGoesOnInANewFileAndTheNextRecordingReplacesIt) {
    m_recorder.Start();
    Record(0, 20'003);
    const fs::path first = FilesIn("stream")[0];
    EXPECT_TRUE(support::Eventually([&] { return exists(first / "stream1.qzks"); }))
        << "not left for the stop";
    m_recorder.Stop();
    EXPECT_EQ(ReadFile(first / "stream0.qzks").substr(0, 12), Header(10'001));
    EXPECT_EQ(ReadFile(first / "stream2.qzks"), Header(1) + EmptyFrame(20'002));
    EXPECT_EQ(Tags("stream"), TagsFromZero(20'003));
    fs::rename("stream/stream1.qzks", "stream/stream5.qzks");
    EXPECT_EQ(Tags("stream").size(), 10'001);  // A full file needs no successor.

    WriteFile("stream/stream1.qzks.bak", "the operator's own");
    m_recorder.Start();
    m_recorder.Stop();
    m_recorder.Start();
    Record(7, 2);
    m_recorder.Stop();
    const std::vector<fs::path> entries = FilesIn("stream");
    ASSERT_THAT(entries,
                ElementsAre(first, testing::_, testing::_, "stream/stream0.qzks", "stream/stream1.qzks.bak"));
    EXPECT_EQ(Tags(first), TagsFromZero(20'003));
    EXPECT_THAT(FilesIn(entries[1]), IsEmpty());
    EXPECT_THAT(Tags(entries[2]), ElementsAre(7, 8));
    EXPECT_THAT(m_witness.TakeMessages(), IsEmpty());
}

TEST_F(Streams, FailedWriteEndsTheRecordingWithItsFramesIntact) {
    m_recorder.Start();
    {
        const support::FileSizeLimit limit(12 + 2 * EmptyFrame(0).size() + 100);
        Record(1, 5);
    }
    EXPECT_FALSE(m_document.m_recording);
    EXPECT_THAT(m_witness.TakeMessages(), ElementsAre(HasSubstr("Cannot write stream/stream0.qzks")));
    EXPECT_EQ(ReadFile("stream/stream0.qzks"), Header(2) + EmptyFrame(1) + EmptyFrame(2));
    EXPECT_THAT(Tags(FilesIn("stream")[0]), ElementsAre(1, 2));
}

TEST_F(Streams, FailedCreateOrCopyIsReportedAndLosesNothingEarlier) {
    WriteFile("stream", "in the way");
    m_recorder.Start();
    EXPECT_FALSE(m_document.m_recording);
    EXPECT_THAT(m_witness.TakeMessages(), ElementsAre(HasSubstr("Cannot create stream: ")));
    fs::remove("stream");

    m_recorder.Start();
    Record(1, 2);
    {
        const support::FileSizeLimit limit(100);
        m_recorder.Stop();
        m_recorder.Start();
        Record(3, 2);
    }
    EXPECT_THAT(m_witness.TakeMessages(),
                ElementsAre(testing::ContainsRegex("Cannot write stream/[0-9]+/stream0.qzks"),
                            HasSubstr("Cannot write stream/stream0.qzks")));
    EXPECT_THAT(FilesIn(FilesIn("stream")[0]), IsEmpty());
    EXPECT_THAT(Tags("stream"), ElementsAre(1, 2));
}

TEST_F(Streams, CopyThatFailedInTheBackgroundIsTriedAgainAndThenReported) {
    WriteFile("stream/stream0.qzks", "full");
    WriteFile("stream/stream1.qzks", "full");
    WriteFile("kept/stream1.qzks/in the way", "");
    KeptCopy copy("kept");
    copy.CopyAhead(2);
    EXPECT_THAT([&] { copy.Complete(2); }, testing::ThrowsMessage<FileError>(HasSubstr("kept/stream1.qzks")));
    EXPECT_THAT(FilesIn("kept"), ElementsAre("kept/stream0.qzks", "kept/stream1.qzks"));

    fs::remove("stream/stream1.qzks");
    EXPECT_THAT([] { KeptCopy("other").Complete(2); },
                testing::ThrowsMessage<FileError>(HasSubstr("stream/stream1.qzks")));
    EXPECT_THAT(FilesIn("other"), ElementsAre("other/stream0.qzks"));
}

TEST_F(Streams, NothingIsCopiedAheadOnADiskThatIsGettingFull) {
    WriteFile("stream/stream0.qzks", "");
    fs::resize_file("stream/stream0.qzks",
                    fs::space("stream").available / 2);  // A hole, which takes no room.
    const support::FileSizeLimit shouldItTry(0);
    KeptCopy("kept").CopyAhead(1);
    EXPECT_FALSE(fs::exists("kept"));
}

TEST_F(Streams, FullDiskCostsTheCopiesMadeAheadAndNoFrame) {
    m_recorder.Start();
    const fs::path kept = FilesIn("stream")[0];
    fs::create_symlink("/dev/full", "stream/stream2.qzks.new");  // For the first try at the third file.
    Record(0, 20'004);
    EXPECT_TRUE(m_document.m_recording);
    EXPECT_THAT(FilesIn(kept), IsEmpty());
    m_recorder.Stop();
    EXPECT_EQ(Tags(kept), TagsFromZero(20'004));
    EXPECT_THAT(m_witness.TakeMessages(), IsEmpty());
}

TEST_F(Streams, SecondRecordingInTheFolderIsRefusedUntilTheFirstHasEnded) {
    ChostDoc otherDocument;
    Recorder other(otherDocument, m_witness);
    m_recorder.Start();
    Record(1, 2);
    other.Start();
    other.WriteStreamFrame();
    EXPECT_FALSE(otherDocument.m_recording);
    EXPECT_THAT(m_witness.TakeMessages(), ElementsAre(HasSubstr("another recording")));
    m_recorder.Stop();
    EXPECT_THAT(Tags(FilesIn("stream")[0]), ElementsAre(1, 2));
    other.Start();
    EXPECT_TRUE(otherDocument.m_recording);
}

TEST_F(Streams, KilledRecorderLeavesFilesThatPlayToTheirLastCountedFrame) {
    std::minstd_rand random(1);
    for (int round = 0; round < 50; ++round) {
        fs::remove_all("stream");
        const pid_t child = fork();
        if (child == 0) {
            m_recorder.Start();
            Record(0, 1'000'000);
            _exit(1);
        }
        const bool started = support::Eventually([] { return fs::exists("stream/stream0.qzks"); });
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 30'000));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        ASSERT_TRUE(started);
        const std::vector<int> tags = Tags("stream");
        ASSERT_EQ(tags.back() + 1, tags.size());
    }
    m_recorder.Start();
    EXPECT_TRUE(m_document.m_recording) << "a killed recorder keeps nobody out";
}

TEST_F(Streams, PlaybackPausesStepsStopsAndEndsQuietly) {
    WriteFile("stream/stream0.qzks",
              Header(3) + EmptyFrame(1) + EmptyFrame(2) + EmptyFrame(3) + "NEXT uncounted");
    m_player.Play();
    EXPECT_EQ(Step(), 1);
    m_player.Pause();
    EXPECT_EQ(Step(), 2);
    m_player.Stop();
    m_player.Play();
    EXPECT_THAT((std::array{Step(), Step()}), ElementsAre(1, 2));
    EXPECT_TRUE(m_document.m_playing);
    EXPECT_EQ(Step(), 3);
    EXPECT_FALSE(m_document.m_playing || m_player.FeedsTracker());
    EXPECT_THAT((std::array{Step(), Step(), Step(), Step()}), ElementsAre(1, 2, 3, 3));

    m_player.Stop();
    WriteFile("stream/stream0.qzks", Header(0));
    m_player.Play();
    Step();
    EXPECT_FALSE(m_document.m_playing);
    EXPECT_THAT(m_witness.TakeMessages(), IsEmpty());
    ASSERT_THAT(FilesIn("updatetime"),
                ElementsAre(testing::ResultOf(
                    [](const fs::path& path) { return path.string(); },
                    testing::MatchesRegex(R"(updatetime/updatetime_offline\([0-9]{14}\)\.txt)"))));
    EXPECT_EQ(support::LogLines(FilesIn("updatetime")[0]).size(), 8);
}

TEST_F(Streams, DamagedFrameEndsPlaybackAndNeverReachesTheDocument) {
    const std::string frame = EmptyFrame(2);
    const std::string plenty(60'000, '\0');
    const auto with = [&](std::size_t offset, const std::string& bytes) {
        return frame.substr(0, offset) + bytes + plenty;
    };
    for (const std::string& damaged :
         {frame.substr(0, frame.size() - 1), std::string(), with(3, "t"), with(180, Bytes(199)),
          with(184, Bytes(-1)), with(196, Bytes(100)), with(196, Bytes(1, 521)), with(200, Bytes(3001)),
          with(204, Bytes(100))}) {
        WriteFile("stream/stream0.qzks", Header(2) + EmptyFrame(1) + damaged);
        m_player.Play();
        EXPECT_THAT((std::array{Step(), Step()}), ElementsAre(1, 1));
        EXPECT_FALSE(m_document.m_playing);
        EXPECT_THAT(m_witness.TakeMessages(), ElementsAre(kFormatMessage));
    }
    WriteFile("stream/stream0.qzks", "QZKX1.00" + Bytes(1) + frame);
    EXPECT_EQ(Step(), 1);
    fs::remove_all("stream");
    EXPECT_EQ(Step(), 1);
    EXPECT_THAT(m_witness.TakeMessages(), ElementsAre(kFormatMessage, kFormatMessage));
}

}  // namespace
}  // namespace host
