#pragma once

#include <array>

namespace host {

/// The operator's point of view, and the drags that change it. Mouse positions are in pixels.
class Camera {
public:
    struct Pose {
        double SpinRadians() const;

        int tiltDegrees = 0;
        int spinDegrees = 0;
        std::array<float, 3> offset{};
        float zoom = 0.001F;  // Scene units to a millimetre.
    };

    const Pose& Current() const { return m_pose; }

    void BeginDrag(int x, int y);

    /// A degree a pixel: sideways spins, up and down tilts.
    void Rotate(int x, int y);

    /// Sideways moves across the view, up and down moves vertically.
    void Translate(int x, int y);

    /// A notch of the wheel is 120.
    void Zoom(int wheelDelta);

    /// Goes to the plain pose, which is not the one that the program starts with.
    void Reset();

private:
    Pose m_pose{-70, -55, {0.41373011F, -0.25016314F, -1.22F}, 0.0019487189128994942F};
    Pose m_base;  // When the drag began.
    int m_startX = 0;
    int m_startY = 0;
};

}  // namespace host
