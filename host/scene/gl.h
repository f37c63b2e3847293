#pragma once

#include <GL/gl.h>

#include <array>

#include "host/document/contents.h"

// Small conveniences over OpenGL's immediate mode.

namespace host {

using Colour = std::array<GLfloat, 4>;

constexpr Colour Grey(GLfloat level) {
    return {level, level, level, 1};
}

/// From glBegin to glEnd.
class Primitive {
public:
    explicit Primitive(GLenum kind) { glBegin(kind); }
    Primitive(const Primitive&) = delete;
    ~Primitive() { glEnd(); }
};

/// While it exists, a unit solid is drawn at this place and with this size in mm.
class Placement {
public:
    Placement(const Point& place, double z, double width, double height) {
        glPushMatrix();
        glTranslated(place[0], place[1], z);
        glScaled(width, width, height);
    }
    Placement(const Placement&) = delete;
    ~Placement() { glPopMatrix(); }
};

inline void SetFinish(const Colour& ambient, const Colour& specular) {
    glMaterialfv(GL_FRONT, GL_AMBIENT, ambient.data());
    glMaterialfv(GL_FRONT, GL_SPECULAR, specular.data());
    glMaterialf(GL_FRONT, GL_SHININESS, 120);
}

/// The diffuse material follows the current colour, which costs far less to change for each particle.
inline void SetDiffuse(const Colour& colour) {
    glColor4fv(colour.data());
}

inline void Vertex(const Point& place, double z = 0) {
    glVertex3d(place[0], place[1], z);
}

}  // namespace host
