#include "scaled_picture.h"

#include <QGuiApplication>
#include <QPaintDevice>

namespace tavro::tk {

bool DrawsDoubleSize(qreal devicePixelRatio) {
    return devicePixelRatio > 1.0;
}

bool DrawsDoubleSize(const QPainter& painter) {
    return painter.device() != nullptr && DrawsDoubleSize(painter.device()->devicePixelRatioF());
}

qreal ScreenPixelRatio() {
    return qGuiApp != nullptr ? qGuiApp->devicePixelRatio() : 1.0;
}

QImage LoadScreenIcon(const ResourceModule& module, int id, bool large) {
    if (DrawsDoubleSize(ScreenPixelRatio())) {
        QImage doubled = module.LoadDoubleSizeIcon(id, large);
        if (!doubled.isNull()) {
            doubled.setDevicePixelRatio(2.0);
            return doubled;
        }
    }
    return module.LoadIcon(id, large);
}

bool DrawDoubleSize(QPainter& painter, const QRect& target, const QImage& doubled,
                    const QRect& source) {
    if (doubled.isNull() || !DrawsDoubleSize(painter)) {
        return false;
    }
    painter.drawImage(target, doubled, QRect(source.topLeft() * 2, source.size() * 2));
    return true;
}

} // namespace tavro::tk
