#pragma once

#include <QWidget>
#include <opencv2/core.hpp>

namespace host {

/// Shows one node's camera image. Hidden and black at first.
class CCopyView : public QWidget {
public:
    static constexpr int kWidth = 160;
    static constexpr int kHeight = 120;

    explicit CCopyView(QWidget* parent);

    /// BGR, of any size, with the bottom row first.
    void SetImage(const cv::Mat& image);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    cv::Mat m_image = cv::Mat::zeros(kHeight, kWidth, CV_8UC3);
};

}  // namespace host
