#include "host/scene/setup_scene.h"

#include "host/scene/solids.h"

namespace host {
namespace {

constexpr double kWallHeightMm = 2600;
constexpr double kWallGapMm2 = 80'000;  // Map points further apart than this are an opening.
constexpr double kPoleWidthMm = 30;
constexpr double kPersonWidthMm = 300;
constexpr double kPersonHeightMm = 1800;
constexpr Colour kPoleRed{0.8F, 0.1F, 0.1F, 1};

void LoadTexture(GLuint texture, const cv::Mat& image) {
    const bool hasAlpha = image.channels() == 4;
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_DECAL);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
    glTexImage2D(GL_TEXTURE_2D, 0, image.channels(), image.cols, image.rows, 0, hasAlpha ? GL_BGRA : GL_BGR,
                 GL_UNSIGNED_BYTE, image.data);
    glEnable(GL_TEXTURE_2D);
    if (hasAlpha) {
        glEnable(GL_ALPHA_TEST);
    }
}

/// Eye planes are taken through the current transform, so these act in floor coordinates on all that
/// is drawn afterwards, wherever it is placed.
void GenerateCoordinates(const cv::Matx34d& projection) {
    constexpr std::array<std::array<GLenum, 2>, 3> kCoordinates{
        {{GL_S, GL_TEXTURE_GEN_S}, {GL_T, GL_TEXTURE_GEN_T}, {GL_Q, GL_TEXTURE_GEN_Q}}};
    for (int row = 0; row < 3; ++row) {
        const auto [coordinate, generation] = kCoordinates[row];
        glTexGeni(coordinate, GL_TEXTURE_GEN_MODE, GL_EYE_LINEAR);
        glTexGendv(coordinate, GL_EYE_PLANE, &projection(row, 0));
        glEnable(generation);
    }
}

/// While it exists, each active node paints what is drawn with its image, as a slide projector would.
class Projection {
public:
    Projection(const NodeData& nodes, PFNGLACTIVETEXTUREARBPROC activeTexture,
               const PerNode<GLuint>& textures, const PerNode<cv::Mat>& images) {
        glPushAttrib(GL_ENABLE_BIT | GL_TEXTURE_BIT);
        for (int node = 0; node < kNodeCount; ++node) {
            if (activeTexture != nullptr && nodes.measurements.m_nodeActive[node] != 0) {
                activeTexture(GL_TEXTURE0_ARB + node);
                LoadTexture(textures[node], images[node]);
                GenerateCoordinates(nodes.survey.m_camera[node].m_projection);
            }
        }
    }
    Projection(const Projection&) = delete;
    ~Projection() { glPopAttrib(); }
};

void DrawPoles(const Measurements& measurements) {
    SetDiffuse(kPoleRed);
    for (int node = 0; node < kNodeCount; ++node) {
        if (measurements.m_nodeActive[node] != 0) {
            const Placement pole(measurements.m_nodePose[node].Position(), kWallHeightMm / 2, kPoleWidthMm,
                                 kWallHeightMm);
            DrawCylinder(8);
        }
    }
}

void DrawWalls(const Survey& survey) {
    const Primitive walls(GL_QUADS);
    for (int entry = 2; entry < survey.m_mergedMapCount; ++entry) {
        const Point& from = survey.m_mergedMap[entry - 1];
        const Point& to = survey.m_mergedMap[entry];
        if (SquaredDistance(from, to) < kWallGapMm2) {
            glNormal3d(from[1] - to[1], to[0] - from[0], 0);
            Vertex(from);
            Vertex(to);
            Vertex(to, kWallHeightMm);
            Vertex(from, kWallHeightMm);
        }
    }
}

void DrawPersons(const Survey& survey) {
    for (const auto& history : std::span(survey.m_trackHistory).first(survey.m_trackCount)) {
        const Placement person(history.front(), kPersonHeightMm / 2, kPersonWidthMm, kPersonHeightMm);
        DrawCylinder(16);
    }
}

}  // namespace

void DrawSetupScene(const NodeData& nodes, bool imageAlpha, const ImageProjectors& projectors) {
    const NodeImages& images = nodes.survey.images;
    SetFinish(Grey(1), Grey(1));
    DrawPoles(nodes.measurements);
    SetDiffuse(Grey(1));
    {
        const Projection room(nodes, projectors.activeTexture, projectors.largeImageTextures,
                              images.m_largeImageRgba);
        DrawWalls(nodes.survey);
    }
    const Projection people(nodes, projectors.activeTexture, projectors.nodeImageTextures,
                            imageAlpha ? images.m_nodeImageRgba : images.m_nodeImage);
    DrawPersons(nodes.survey);
}

}  // namespace host
