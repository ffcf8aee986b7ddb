// Small helpers shared by the picture drawings.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

class QPainter;

namespace tavro::res::drawing {

// An opaque canvas of the given size filled with `colour`.
QImage Canvas(int width, int height, QColor colour);

// The sans-serif face of the pictures at a cell height in pixels.
QFont PictureFont(int pixelSize, QFont::Weight weight = QFont::Normal);

// The largest pixel size up to `largest` at which `text` fits in `width` pixels.
int FittingPixelSize(const QString& text, int width, int largest, QFont::Weight weight);

// A raised bevel `depth` pixels deep just inside `rect`: light on the top and
// left edges, dark on the bottom and right ones.
void PaintBevel(QPainter& painter, const QRect& rect, QColor light, QColor dark, int depth);

// `text` centred in `rect`, with a one-pixel shadow down and right so that
// it stays legible on a mid-tone plate.
void PaintShadowedText(QPainter& painter, const QRectF& rect, const QString& text, QColor colour,
                       QColor shadow);

} // namespace tavro::res::drawing
