#pragma once

#include "host/scene/gl.h"

namespace host {

/// Tells clusters, particles and persons apart by their number.
using ColourTable = std::array<Colour, 100>;

/// The same on every run.
ColourTable MakeColourTable();

/// The nodes with their bearings, the occupied cells, the clusters, the particles and the persons.
void DrawTrackingScene(const Measurements& seen, const Tracks& tracks, const ColourTable& colours);

}  // namespace host
