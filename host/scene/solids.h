#pragma once

// Solids one unit wide and one high, about the z axis.

namespace host {

/// About the origin.
void DrawSphere();

/// About the origin. It sets no normals, so it is lit evenly.
void DrawCylinder(int segments);

/// Eight-sided, about the origin.
void DrawPrism();

/// Eight-sided, standing on z = 0.
void DrawCone();

}  // namespace host
