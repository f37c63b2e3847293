#include "host/ui/copy_view.h"

#include <QPainter>
#include <opencv2/imgproc.hpp>

namespace host {

CCopyView::CCopyView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoMousePropagation);  // A drag on an image is not one on the scene behind it.
    resize(kWidth, kHeight);
    hide();
}

void CCopyView::SetImage(const cv::Mat& image) {
    cv::resize(image, m_image, m_image.size(), 0, 0, cv::INTER_LINEAR);
    update();
}

void CCopyView::paintEvent(QPaintEvent* /*event*/) {
    QPainter(this).drawImage(rect(), QImage(m_image.data, kWidth, kHeight, QImage::Format_BGR888).mirrored());
}

}  // namespace host
