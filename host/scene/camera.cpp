#include "host/scene/camera.h"

#include <cmath>
#include <numbers>

namespace host {
namespace {

constexpr double kPixelsPerSceneUnit = 50;
constexpr double kZoomPerNotch = 1.1;
constexpr double kWheelDeltaPerNotch = 120;

}  // namespace

double Camera::Pose::SpinRadians() const {
    return spinDegrees * (std::numbers::pi / 180);
}

void Camera::BeginDrag(int x, int y) {
    m_base = m_pose;
    m_startX = x;
    m_startY = y;
}

void Camera::Rotate(int x, int y) {
    m_pose.spinDegrees = (m_base.spinDegrees + x - m_startX) % 360;
    m_pose.tiltDegrees = (m_base.tiltDegrees + y - m_startY) % 360;
}

void Camera::Translate(int x, int y) {
    const auto across = static_cast<float>((m_startX - x) / kPixelsPerSceneUnit);
    const auto up = static_cast<float>((m_startY - y) / kPixelsPerSceneUnit);
    m_pose.offset = {m_base.offset[0] - static_cast<float>(std::sin(m_pose.SpinRadians()) * across),
                     m_base.offset[1] - static_cast<float>(std::cos(m_pose.SpinRadians()) * across),
                     m_base.offset[2] + up};
}

void Camera::Zoom(int wheelDelta) {
    m_pose.zoom *= static_cast<float>(std::pow(kZoomPerNotch, -wheelDelta / kWheelDeltaPerNotch));
}

void Camera::Reset() {
    m_pose = {};
    BeginDrag(0, 0);
}

}  // namespace host
