#pragma once

#include "host/scene/gl.h"

namespace host {

/// What it takes to throw each node's images onto the scene, with a texture unit for each node.
struct ImageProjectors {
    PFNGLACTIVETEXTUREARBPROC activeTexture = nullptr;  // Without it nothing is textured.
    PerNode<GLuint> nodeImageTextures{};
    PerNode<GLuint> largeImageTextures{};
};

/// The nodes, the walls and the persons that the nodes find, painted with what the cameras see.
/// With `imageAlpha`, the black parts of a camera image paint nothing.
void DrawSetupScene(const NodeData& nodes, bool imageAlpha, const ImageProjectors& projectors);

}  // namespace host
