/*
 * Decides by device pixel ratio whether double-size pictures are used, and falls back to the
 * single size where there is none.
 */
#include "toolkit/scaled_picture.h"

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
    // Before the application object exists, the ratio counts as 1.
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

QImage& DoubleSizePicture::Get() const {
    if (fetch_) {
        image_ = fetch_();
        // Cleared even when the result is null, so a missing picture is not fetched again.
        fetch_ = nullptr;
    }
    return image_;
}

// The screen is asked first: at a pixel ratio of 1 the picture is not fetched.
bool DrawDoubleSize(QPainter& painter, const QRect& target, const DoubleSizePicture& doubled,
                    const QRect& source) {
    if (!DrawsDoubleSize(painter) || doubled.Get().isNull()) {
        return false;
    }
    // Source pixels double in place and size: (3, 4) sized 10 x 5 becomes (6, 8) sized 20 x 10.
    painter.drawImage(target, doubled.Get(), QRect(source.topLeft() * 2, source.size() * 2));
    return true;
}

} // namespace tavro::tk
