/*
 * Stateless drawing helpers: two build an image or a font, one measures text in that same font,
 * and two paint through the caller's painter, setting its pen without restoring it.
 */
#include "res/pictures/paint_helpers.h"

#include <QFontMetrics>
#include <QPainter>

namespace tavro::res::drawing {

QImage Canvas(int width, int height, QColor colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

QFont PictureFont(int pixelSize, QFont::Weight weight) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

int FittingPixelSize(const QString& text, int width, int largest, QFont::Weight weight) {
    int size = largest;
    // Shrinks one pixel at a time and stops at 6 even if the text is still too wide; a `largest`
    // of 6 or less comes back unmeasured.
    while (size > 6 && QFontMetrics(PictureFont(size, weight)).horizontalAdvance(text) > width) {
        --size;
    }
    return size;
}

void PaintBevel(QPainter& painter, const QRect& rect, QColor light, QColor dark, int depth) {
    for (int step = 0; step < depth; ++step) {
        // Each step moves the ring one pixel inward; the dark lines come second and so take the
        // shared corners.
        const QRect ring = rect.adjusted(step, step, -step, -step);
        painter.setPen(light);
        painter.drawLine(ring.topLeft(), ring.topRight());
        painter.drawLine(ring.topLeft(), ring.bottomLeft());
        painter.setPen(dark);
        painter.drawLine(ring.bottomLeft(), ring.bottomRight());
        painter.drawLine(ring.topRight(), ring.bottomRight());
    }
}

void PaintShadowedText(QPainter& painter, const QRectF& rect, const QString& text, QColor colour,
                       QColor shadow) {
    // The shadow goes first so that the text covers it.
    painter.setPen(shadow);
    painter.drawText(rect.translated(1, 1), Qt::AlignCenter, text);
    painter.setPen(colour);
    painter.drawText(rect, Qt::AlignCenter, text);
}

} // namespace tavro::res::drawing
