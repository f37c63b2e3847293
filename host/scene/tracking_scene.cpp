#include "host/scene/tracking_scene.h"

#include <cmath>
#include <random>

#include "host/document/wedge.h"
#include "host/scene/solids.h"

namespace host {
namespace {

constexpr double kBearingLimitDegrees = 45;
constexpr double kBearingLengthMm = 10'000;

constexpr Colour kCyan{0, 1, 1, 1};
constexpr Colour kYellow{1, 1, 0, 1};
constexpr Colour kPink{1, 0.2F, 0.5F, 1};
constexpr Colour kMagenta{1, 0, 1, 1};

const Colour& Numbered(const ColourTable& colours, int number) {
    return colours[number % colours.size()];
}

bool IsSet(const Point& position) {
    return position != Point::all(kUnsetCoordinate);
}

void DrawBearings(const NodePose& pose, std::span<const DetectionRecord> records) {
    const Primitive rays(GL_LINES);
    for (const DetectionRecord& record : records) {
        if (std::abs(record.angle1) <= kBearingLimitDegrees &&
            std::abs(record.angle2) <= kBearingLimitDegrees) {
            const Wedge wedge = BearingWedge(pose, record, kBearingLengthMm);
            for (const Point& end : {wedge.firstEnd, wedge.secondEnd}) {
                Vertex(wedge.node);
                Vertex(end);
            }
        }
    }
}

void DrawNode(const Measurements& seen, int node) {
    SetDiffuse(kCyan);
    {
        const Placement cone(seen.m_nodePose[node].Position(), 150, 100, 300);
        DrawCone();
    }
    SetDiffuse(kYellow);
    glNormal3d(0, 0, 1);
    DrawBearings(seen.m_nodePose[node], seen.Detections(node));
}

void DrawOccupiedCells(const Tracks& tracks) {
    SetDiffuse(kPink);
    for (int row = 0; row < kGridRows; ++row) {
        for (int column = 0; column < kGridColumns; ++column) {
            if (tracks.m_grid[row][column] > 0) {
                const int x = column * kGridCellMm - kFloorWidthMm / 2;
                const int y = row * kGridCellMm - kFloorDepthMm / 2;
                glRecti(x, y, x + kGridCellMm, y + kGridCellMm);
            }
        }
    }
}

void DrawClusters(const FloorClusters& floor, const ColourTable& colours) {
    glLineWidth(3);
    for (int cluster = 0; cluster < floor.m_clusterCount; ++cluster) {
        SetDiffuse(Numbered(colours, cluster));
        const Primitive outline(GL_LINE_STRIP);
        for (const Point& point : floor.Points(cluster)) {
            Vertex(point);
        }
    }
    glLineWidth(1);
}

void DrawParticles(const ParticleCloud& particles, const ColourTable& colours) {
    const Primitive points(GL_POINTS);
    for (int i = 0; i < particles.m_particleCount; ++i) {
        SetDiffuse(Numbered(colours, particles.m_particleLabel[i]));
        Vertex(particles.m_particlePos[i]);
    }
}

void DrawPerson(const Point& position) {
    {
        const Placement body(position, 775, 200, 1550);
        DrawPrism();
    }
    const Placement head(position, 1700, 300, 300);
    DrawSphere();
}

void DrawTrail(const CTarget& target) {
    SetDiffuse(kMagenta);
    glNormal3d(0, 0, 1);
    const Primitive trail(GL_LINES);
    for (int age = 1; age < kHistoryLength; ++age) {
        const Point newer(target.historyX[age - 1], target.historyY[age - 1]);
        const Point older(target.historyX[age], target.historyY[age]);
        if (IsSet(newer) && IsSet(older)) {
            Vertex(newer);
            Vertex(older);
        }
    }
}

}  // namespace

ColourTable MakeColourTable() {
    constexpr int kRandomMax = 32767;
    std::mt19937 generator(10);
    ColourTable colours;
    for (Colour& colour : colours) {
        std::array<GLfloat, 7> r{};
        for (GLfloat& fraction : r) {
            fraction = static_cast<GLfloat>(generator() & kRandomMax) / kRandomMax;
        }
        const GLfloat brightness = r[0] * 0.5F + 0.5F;
        colour = {r[4] * r[3] * brightness, r[5] * r[2] * brightness, r[6] * r[1] * brightness, 1};
    }
    return colours;
}

void DrawTrackingScene(const Measurements& seen, const Tracks& tracks, const ColourTable& colours) {
    SetFinish(Grey(0.5F), Grey(0.5F));
    for (int node = 0; node < kNodeCount; ++node) {
        if (seen.m_nodeActive[node] != 0) {
            DrawNode(seen, node);
        }
    }
    glNormal3d(0, 0, 1);
    DrawOccupiedCells(tracks);
    DrawClusters(seen.floor, colours);
    DrawParticles(tracks.particles, colours);
    for (const auto& target : tracks.m_targets) {
        if (target) {
            if (IsSet(target->Position())) {
                SetDiffuse(Numbered(colours, target->id));
                DrawPerson(target->Position());
            }
            DrawTrail(*target);
        }
    }
}

}  // namespace host
