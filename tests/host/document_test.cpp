#include "host/document/document.h"

#include <gmock/gmock.h>

#include <memory>
#include <random>

#include "host/common/file.h"
#include "tests/support/sandbox.h"

namespace host {
namespace {

using support::Bytes;
using support::ReadFile;
using support::WriteFile;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Where things lie in a document file.
constexpr std::size_t kFileSize = 2'448'048;
constexpr std::size_t kNodeSize = 591'808;
constexpr std::size_t kNodeCounts = kNodeSize - 8;
constexpr std::size_t kLastInts = kFileSize - 16;

// Random bytes, but for counts that fit.
std::string ArbitraryFile() {
    std::mt19937 random(1);
    std::string file(kFileSize, '\0');
    std::ranges::generate(file, [&] { return static_cast<char>(random() & 0x3f); });
    for (int node = 0; node < kNodeCount; ++node) {
        file.replace(node * kNodeSize + kNodeCounts, 8, Bytes(99 - node, 520 - node));
    }
    return file.replace(kLastInts, 16, Bytes(99, 2080, 3, 2));
}

class Document : public testing::Test {
protected:
    support::Sandbox m_sandbox;
    std::unique_ptr<ChostDoc> m_document = std::make_unique<ChostDoc>();
};

TEST_F(Document, SettingsHaveDefaultsAndOutlastTheProgram) {
    m_document->m_nodeIp[2] = "127.0.0.9";
    m_document->Lock()->nodes.measurements.m_nodeActive[2] = 1;
    m_document.reset();
    EXPECT_EQ(ReadFile(m_sandbox.SettingsFile()),
              "[Host_View]\nView_Mode=1\n\n"
              "[Node_Active]\nNode1=0\nNode2=0\nNode3=1\nNode4=0\n\n"
              "[Node_IP_Address]\nNode1=192.168.4.102\nNode2=192.168.4.107\nNode3=127.0.0.9\nNode4=192.168.4."
              "114\n");

    WriteFile(m_sandbox.SettingsFile(),
              "[Host_View]\nView_Mode=2\n[Node_Active]\nNode2=1\nNode3=x\n"
              "[Node_IP_Address]\nNode1=" +
                  std::string(31, 'a') + "\nNode3=" + std::string(32, 'b'));
    m_document = std::make_unique<ChostDoc>();
    m_document->OnNewDocument();
    EXPECT_THAT(m_document->m_nodeIp,
                ElementsAre(std::string(31, 'a'), "192.168.4.107", "192.168.4.122", "192.168.4.114"));
    EXPECT_THAT(m_document->Lock()->nodes.measurements.m_nodeActive, ElementsAre(0, 1, 0, 0));
    EXPECT_EQ(m_document->m_viewMode, 2);
}

TEST_F(Document, FileHasItsLayoutAndSurvivesARoundTrip) {
    const std::string file = ArbitraryFile();
    WriteFile("in.qzk", file);
    m_document->Load(*m_document->Read("in.qzk"));
    m_document->Save("out.qzk");
    EXPECT_TRUE(ReadFile("out.qzk") == file);

    const auto contents = m_document->Lock();
    const Survey& survey = contents->nodes.survey;
    const NodePose& pose = contents->nodes.measurements.m_nodePose[1];
    const std::pair<std::size_t, std::string> expected[] = {
        {0, Bytes(contents->nodes.measurements.m_nodeActive[1])},
        {4 + 384, Bytes(survey.images.m_nodeImage[1].at<cv::Vec3b>(1, 0))},
        {49'156, Bytes(survey.images.m_largeImage[1].at<cv::Vec3b>(0, 0))},
        {245'764, Bytes(survey.images.m_nodeImageRgba[1].at<cv::Vec4b>(0, 0))},
        {311'300, Bytes(survey.images.m_largeImageRgba[1].at<cv::Vec4b>(0, 0))},
        {573'444, Bytes(survey.m_nodePoints[1][0])},
        {581'764, Bytes(survey.m_mapPoints[1][0])},
        {590'084, Bytes(survey.m_nodeTargets[1][0])},
        {591'668 + 32, Bytes(survey.m_camera[1].m_projection(1, 0))},
        {591'764, Bytes(pose.auxA, pose.auxB, pose.heading, pose.x, pose.y, pose.auxInt)},
        {kNodeCounts, Bytes(survey.m_nodeTargetCount[1], survey.m_mapPointCount[1])},
        {3 * kNodeSize, Bytes(survey.m_mergedMap[0])},
        {3 * kNodeSize + 33'280 + 30 * 16, Bytes(survey.m_trackHistory[1][0])},
        {kLastInts - kNodeSize, Bytes(survey.m_trackCount, survey.m_mergedMapCount,
                                      m_document->m_connectedCount.load(), m_document->m_viewMode.load())},
    };
    for (const auto& [offset, bytes] : expected) {
        EXPECT_EQ(file.substr(kNodeSize + offset, bytes.size()), bytes) << "at " << offset << " from node 1";
    }
}

TEST_F(Document, DamagedFileIsRefusedAndChangesNothing) {
    m_document->Save("before.qzk");
    const auto with = [](std::size_t offset, int count) {
        return ArbitraryFile().replace(offset, 4, Bytes(count));
    };
    for (const std::string& file :
         {std::string(), ArbitraryFile().substr(0, kFileSize - 1), with(kNodeCounts, 100),
          with(kNodeCounts + 4, 521), with(kLastInts, 100), with(kLastInts, -1), with(kLastInts + 4, 2081),
          with(kLastInts + 8, 5), with(kLastInts + 8, -1), with(kLastInts + 12, 3),
          std::string(kFileSize, '\0')}) {
        WriteFile("bad.qzk", file);
        EXPECT_THAT([&] { m_document->Read("bad.qzk"); }, ThrowsMessage<FileError>(HasSubstr("bad.qzk")));
        m_document->Save("after.qzk");
        EXPECT_TRUE(ReadFile("after.qzk") == ReadFile("before.qzk"));
    }
    EXPECT_THROW(m_document->Read("missing.qzk"), FileError);
}

TEST_F(Document, FailedSaveLeavesTheOldFile) {
    WriteFile("files/room.qzk", "old");
    for (const std::size_t room : {std::size_t{1000}, kFileSize - 1}) {
        const support::FileSizeLimit limit(room);
        EXPECT_THAT([&] { m_document->Save("files/room.qzk"); },
                    ThrowsMessage<FileError>(HasSubstr("room.qzk")));
    }
    EXPECT_EQ(ReadFile("files/room.qzk"), "old");
    EXPECT_EQ(support::FilesIn("files").size(), 1);
}

TEST(CameraModel, LooksLevelAlongItsHeadingWhateverTheOtherAngles) {
    CCameraModel camera;
    Calibration calibration{2.368, 1.776, 0, 0, 0, 0, 100, 200, 1300, 0.3, 0.4, 0, 7, 7, 7};
    camera.UpdateTransform(camera.m_cameraParams, calibration);
    EXPECT_LT(cv::norm(camera.m_rotation - cv::Matx33d(0, 0, -1, -1, 0, 0, 0, 1, 0)), 1e-12);
    EXPECT_NEAR(camera.m_calibration[14], -1, 1e-12);

    calibration[11] = CV_PI / 2;
    camera.UpdateTransform(camera.m_cameraParams, calibration);
    const auto project = [&](double x, double y, double z) {
        const cv::Vec3d image = camera.m_projection * cv::Vec4d(x, y, z, 1);
        return Point(image[0], image[1]) / image[2];
    };
    EXPECT_LT(cv::norm(project(100, 1200, 1300) - Point(0.5, 0.5)), 1e-9);
    EXPECT_LT(cv::norm(project(600, 1200, 1550) - Point(0.75, 0.625)), 1e-9);  // To the right, and higher.

    camera.m_cameraParams[5] *= 2;  // Pixels twice as high as wide.
    camera.UpdateTransform(camera.m_cameraParams, calibration);
    EXPECT_LT(cv::norm(project(600, 1200, 1550) - Point(0.75, 0.5625)), 1e-9);
}

}  // namespace
}  // namespace host
