#pragma once

#include <functional>

#include "host/document/contents.h"
#include "host/scene/camera.h"
#include "host/scene/setup_scene.h"
#include "host/scene/tracking_scene.h"

namespace host {

/// Draws the room into the current OpenGL context, which must have the fixed-function pipeline.
class CDrawGL {
public:
    using EntryPoint = void (*)();
    using FindEntryPoint = std::function<EntryPoint(const char* name)>;

    /// Returns false when the multitexture extension is missing. The scenes are then drawn without
    /// textures or lights.
    bool Init(const FindEntryPoint& find);

    /// In pixels.
    static void Resize(int width, int height);

    void Render(int viewMode, const Contents& contents, bool imageAlpha, const Camera& camera) const;

private:
    ImageProjectors m_projectors;
    ColourTable m_colours = MakeColourTable();
};

}  // namespace host
