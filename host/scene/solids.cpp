#include "host/scene/solids.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "host/scene/gl.h"

namespace host {
namespace {

using std::numbers::pi;

constexpr double kRadius = 0.5;
constexpr int kSides = 8;

/// Anticlockwise; `firstCorner` is the angle at which it starts, counted in corners.
std::vector<Point> Ring(int corners, double firstCorner) {
    std::vector<Point> ring;
    for (int corner = 0; corner < corners; ++corner) {
        const double angle = (firstCorner + corner) * 2 * pi / corners;
        ring.emplace_back(kRadius * std::cos(angle), kRadius * std::sin(angle));
    }
    return ring;
}

void DrawCap(auto first, auto last, double z) {
    const Primitive cap(GL_POLYGON);
    std::for_each(first, last, [z](const Point& corner) { Vertex(corner, z); });
}

void DrawColumn(const std::vector<Point>& ring, bool withNormals) {
    const auto normal = [withNormals](double x, double y, double z) {
        if (withNormals) {
            glNormal3d(x, y, z);
        }
    };
    normal(0, 0, 1);
    DrawCap(ring.begin(), ring.end(), 0.5);
    normal(0, 0, -1);
    DrawCap(ring.rbegin(), ring.rend(), -0.5);

    const Primitive sides(GL_QUAD_STRIP);
    for (std::size_t i = 0; i <= ring.size(); ++i) {
        const Point& corner = ring[i % ring.size()];
        normal(corner[0], corner[1], 0);
        Vertex(corner, 0.5);
        Vertex(corner, -0.5);
    }
}

}  // namespace

void DrawSphere() {
    constexpr int kSteps = 10;
    const auto vertex = [](int meridian, int parallel) {
        const double longitude = meridian * 2 * pi / kSteps;
        const double polar = parallel * pi / kSteps;
        const cv::Vec3d position =
            kRadius * cv::Vec3d(std::sin(polar) * std::cos(longitude), std::sin(polar) * std::sin(longitude),
                                std::cos(polar));
        glNormal3dv(position.val);
        glVertex3dv(position.val);
    };
    for (int meridian = 0; meridian < kSteps; ++meridian) {
        const Primitive sector(GL_QUAD_STRIP);  // At the poles its quadrilaterals are triangles.
        for (int parallel = 0; parallel <= kSteps; ++parallel) {
            vertex(meridian + 1, parallel);
            vertex(meridian, parallel);
        }
    }
}

void DrawCylinder(int segments) {
    DrawColumn(Ring(segments, -0.5), false);
}

void DrawPrism() {
    DrawColumn(Ring(kSides, 0), true);
}

void DrawCone() {
    const std::vector<Point> ring = Ring(kSides, 1);
    glNormal3d(0, 0, -1);
    DrawCap(ring.rbegin(), ring.rend(), 0);

    const auto vertex = [](const Point& outward, const Point& place, double z) {
        glNormal3d(outward[0], outward[1], kRadius * kRadius);  // Tilted up by the slope.
        Vertex(place, z);
    };
    const Primitive sides(GL_TRIANGLES);
    for (int side = 0; side < kSides; ++side) {
        const Point& from = ring[side];
        const Point& to = ring[(side + 1) % kSides];
        vertex(from, from, 0);
        vertex(to, to, 0);
        vertex((from + to) / 2, {0, 0}, 1);
    }
}

}  // namespace host
