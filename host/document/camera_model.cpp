#include "host/document/camera_model.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace host {
namespace {

cv::Matx33d Rotation(double a, double b, double c) {
    using std::cos, std::sin;
    const cv::Matx33d aboutX(1, 0, 0, 0, cos(a), sin(a), 0, -sin(a), cos(a));
    const cv::Matx33d aboutY(cos(b), 0, -sin(b), 0, 1, 0, sin(b), 0, cos(b));
    const cv::Matx33d aboutZ(cos(c), -sin(c), 0, sin(c), cos(c), 0, 0, 0, 1);
    return aboutZ * aboutX * aboutY;
}

}  // namespace

void CCameraModel::UpdateTransform(CameraParams cameraParams, Calibration calibration) {
    m_cameraParams = cameraParams;
    m_calibration = calibration;
    const CameraParams& c = m_cameraParams;
    Calibration& g = m_calibration;

    // The cameras are mounted level, so of the three angles only the heading is taken from the node.
    g[9] = -std::numbers::pi / 2;
    g[10] = std::numbers::pi / 2;

    m_intrinsic = {-(c[8] * g[0]) / c[4], 0, c[6], 0, -g[1] / c[5], c[7], 0, 0, 1};
    m_translation = {g[6], g[7], g[8]};
    m_rotation = Rotation(g[9], g[10], g[11]);
    std::ranges::copy(m_rotation.val, &g[12]);

    const cv::Matx33d linear = m_intrinsic * m_rotation.inv(cv::DECOMP_LU);
    const cv::Matx31d offset = -linear * m_translation.t();
    const std::array<int, 3> divisors{m_imageWidth, m_imageHeight, 1};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            m_projection(row, column) = linear(row, column) / divisors[row];
        }
        m_projection(row, 3) = offset(row) / divisors[row];
    }
}

}  // namespace host
