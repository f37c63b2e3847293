#include "host/scene/draw_gl.h"

#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "host/document/settings.h"

namespace host {
namespace {

/// Gives glActiveTextureARB, the only one that the scene calls, if the whole extension is there.
PFNGLACTIVETEXTUREARBPROC LoadMultitextureExtension(const CDrawGL::FindEntryPoint& find) {
    // Some window systems hand out an address for any name, so the driver's own list is asked as well.
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    if (extensions == nullptr || std::strstr(extensions, "GL_ARB_multitexture") == nullptr) {
        return nullptr;
    }
    for (const char size : {'1', '2', '3', '4'}) {
        for (const char* form : {"d", "dv", "f", "fv", "i", "iv", "s", "sv"}) {
            if (find((std::string("glMultiTexCoord") + size + form + "ARB").c_str()) == nullptr) {
                return nullptr;
            }
        }
    }
    const auto activeTexture = reinterpret_cast<PFNGLACTIVETEXTUREARBPROC>(find("glActiveTextureARB"));
    return find("glClientActiveTextureARB") != nullptr ? activeTexture : nullptr;
}

void SetLights() {
    constexpr std::array<GLfloat, 4> kPosition{0, 10, 5, 1};
    glLightfv(GL_LIGHT0, GL_DIFFUSE, Grey(1).data());
    glLightfv(GL_LIGHT0, GL_SPECULAR, Grey(1).data());
    glLightfv(GL_LIGHT0, GL_AMBIENT, Grey(0.7F).data());
    glLightfv(GL_LIGHT0, GL_POSITION, kPosition.data());
    glEnable(GL_LIGHT0);
    glEnable(GL_LIGHTING);
    glShadeModel(GL_SMOOTH);
    glEnable(GL_NORMALIZE);
    glColorMaterial(GL_FRONT, GL_DIFFUSE);
    glEnable(GL_COLOR_MATERIAL);
}

void LookThrough(const Camera::Pose& pose, int viewMode) {
    if (viewMode == kSetupMode) {
        gluLookAt(0, 10, 5, 0, 0, 0, 0, 0, 1);
    } else if (viewMode == kTrackingMode) {
        gluLookAt(0, 0.01, 10, 0, 0, 0, 0, 0, 1);
    }
    glRotated(90 + pose.spinDegrees, 0, 0, 1);
    glRotated(pose.tiltDegrees, std::sin(pose.SpinRadians()), std::cos(pose.SpinRadians()), 0);
    glTranslatef(pose.offset[0], pose.offset[1], pose.offset[2]);
    glScalef(pose.zoom, pose.zoom, pose.zoom);
}

void DrawFloorGrid() {
    SetFinish(Grey(0.5F), Grey(0.1F));
    SetDiffuse({10 / 255.0F, 30 / 255.0F, 100 / 255.0F, 1});
    glNormal3d(0, 0, 1);
    const Primitive lines(GL_LINES);
    for (int x = -kFloorWidthMm / 2; x <= kFloorWidthMm / 2; x += kGridCellMm) {
        glVertex2i(x, -kFloorDepthMm / 2);
        glVertex2i(x, kFloorDepthMm / 2);
    }
    for (int y = -kFloorDepthMm / 2; y <= kFloorDepthMm / 2; y += kGridCellMm) {
        glVertex2i(-kFloorWidthMm / 2, y);
        glVertex2i(kFloorWidthMm / 2, y);
    }
}

}  // namespace

bool CDrawGL::Init(const FindEntryPoint& find) {
    glClearColor(0, 0, 0, 1);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_DEPTH_TEST);

    m_projectors = {LoadMultitextureExtension(find)};
    if (m_projectors.activeTexture == nullptr) {
        return false;
    }
    glGenTextures(kNodeCount, m_projectors.nodeImageTextures.data());
    glGenTextures(kNodeCount, m_projectors.largeImageTextures.data());
    glAlphaFunc(GL_GREATER, 0.5F);
    SetLights();
    return true;
}

void CDrawGL::Resize(int width, int height) {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(45, static_cast<double>(std::max(width, 1)) / std::max(height, 1), 1, 100);
    glViewport(0, 0, width, height);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

void CDrawGL::Render(int viewMode, const Contents& contents, bool imageAlpha, const Camera& camera) const {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glPushMatrix();
    LookThrough(camera.Current(), viewMode);
    DrawFloorGrid();
    if (viewMode == kSetupMode) {
        DrawSetupScene(contents.nodes, imageAlpha, m_projectors);
    } else if (viewMode == kTrackingMode) {
        DrawTrackingScene(contents.nodes.measurements, contents.tracks, m_colours);
    }
    glPopMatrix();
}

}  // namespace host
