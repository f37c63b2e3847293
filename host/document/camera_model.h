#pragma once

#include <array>

#include <opencv2/core.hpp>

namespace host {

/// A node's reply to "q1". Used: [4], [5] pixel pitch; [6], [7] image centre; [8] horizontal scale.
using CameraParams = std::array<double, 9>;

/// A node's reply to "q2". Used: [0], [1] focal lengths; [6] to [8] position in mm; [11] heading in radians.
using Calibration = std::array<double, 21>;

/// The pinhole camera of one node.
struct CCameraModel {
    void UpdateTransform(CameraParams cameraParams, Calibration calibration);

    cv::Matx33d m_intrinsic;
    cv::Matx33d m_rotation;
    cv::Matx13d m_translation;
    int m_imageWidth = 640;
    int m_imageHeight = 480;
    CameraParams m_cameraParams{640.0, 640.0, 0.0074, 0.0074, 0.0074, 0.0074, 320.0, 240.0, 1.0};
    Calibration m_calibration{};

    /// Takes a room point (x, y, z, 1) to (s, t, q); s/q and t/q are fractions of the image's width and
    /// height. Not a number for an inactive node, whose blocks are all zero.
    cv::Matx34d m_projection;
};

}  // namespace host
