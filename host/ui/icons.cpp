#include "host/ui/icons.h"

#include <QPainter>
#include <QSvgRenderer>

namespace host {

QIcon LoadIcon(const QString& name, QSize size) {
    constexpr QColor kGlow(255, 245, 190, 90);
    QSvgRenderer drawing(QString(":/icons/%1.svg").arg(name));
    QIcon icon;
    for (const int density : {1, 2, 3, 4}) {
        for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Active}) {
            QPixmap image(size * density);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            drawing.render(&painter);
            if (mode == QIcon::Active) {
                painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
                painter.fillRect(image.rect(), kGlow);
            }
            painter.end();
            icon.addPixmap(image, mode);
        }
    }
    return icon;
}

}  // namespace host
