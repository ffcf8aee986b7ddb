#include "toolkit/glyph_cells.h"

#include "toolkit/cp1252.h"

#include <QStringView>
#include <QTransform>

#include <cmath>
#include <utility>

namespace tavro::tk {
namespace {

// Blanks at the end draw nothing but their background.
QStringView WithoutTrailingBlanks(QStringView text) {
    while (!text.isEmpty() && text.back() == QLatin1Char(' ')) {
        text.chop(1);
    }
    return text;
}

// Whether an image drawn on the surface lands pixel for pixel: no scaling,
// at most a shift by whole pixels.
bool DrawsPixelForPixel(const QPainter& surface) {
    const QTransform& transform = surface.transform();
    return surface.device() != nullptr && surface.device()->devicePixelRatio() == 1 &&
           transform.type() <= QTransform::TxTranslate &&
           transform.dx() == std::floor(transform.dx()) &&
           transform.dy() == std::floor(transform.dy());
}

// Whether any ink of the text falls outside its cell: such ink is blended
// with whatever lies under it, so its cell alone cannot stand for it.
bool InkLeavesTheCell(const QFont& font, const QString& characters, QSize cell) {
    const QFontMetrics metrics(font);
    const int margin = metrics.height();
    QImage ink(cell + QSize(2 * margin, 2 * margin), QImage::Format_ARGB32_Premultiplied);
    ink.fill(Qt::transparent);
    QPainter painter(&ink);
    painter.setFont(font);
    DrawPlainText(painter, {margin, margin}, characters, metrics,
                  {.text = Qt::black, .background = Qt::transparent}, cell.width());
    painter.end();
    const QRect inside(QPoint(margin, margin), cell);
    for (int y = 0; y < ink.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(ink.constScanLine(y));
        for (int x = 0; x < ink.width(); ++x) {
            if (qAlpha(line[x]) != 0 && !inside.contains(x, y)) {
                return true;
            }
        }
    }
    return false;
}

// The text's cell as DrawPlainText draws it, to be copied by later paints; a
// null image where copying it would not draw the same.
QImage CellAsDrawn(const QFont& font, const QString& characters, int advance,
                   const TextColours& colours) {
    const QFontMetrics metrics(font);
    const QSize size(advance, metrics.height());
    if (advance <= 0 || WithoutTrailingBlanks(characters).isEmpty() ||
        InkLeavesTheCell(font, characters, size)) {
        return {};
    }
    QImage cell(size, QImage::Format_RGB32);
    QPainter painter(&cell);
    painter.setFont(font);
    DrawPlainText(painter, {0, 0}, characters, metrics, colours, advance);
    return cell;
}

} // namespace

LaidOutText& LaidOutTexts::LayOut(std::string_view text, const QFontMetrics& metrics) {
    std::string key(text);
    if (const auto kept = texts_.find(key); kept != texts_.end()) {
        return kept->second;
    }
    if (texts_.size() >= kKeptTexts) {
        texts_.clear();
    }
    LaidOutText laid;
    laid.characters = DecodeCp1252(text);
    laid.advance = metrics.horizontalAdvance(laid.characters);
    return texts_.emplace(std::move(key), std::move(laid)).first->second;
}

void DrawPlainText(QPainter& surface, QPoint topLeft, const QString& characters,
                   const QFontMetrics& metrics, const TextColours& colours, int advance) {
    const int width = advance >= 0 ? advance : metrics.horizontalAdvance(characters);
    surface.fillRect(QRect(topLeft, QSize(width, metrics.height())), colours.background);
    const QStringView drawn = WithoutTrailingBlanks(characters);
    if (!drawn.isEmpty()) {
        surface.setPen(colours.text);
        surface.drawText(QPointF(topLeft.x(), topLeft.y() + metrics.ascent()), drawn.toString());
    }
}

void DrawLaidOutText(QPainter& surface, QPoint topLeft, LaidOutText& laid, const QFont& font,
                     const QFontMetrics& metrics, const TextColours& colours) {
    const bool pixelForPixel = DrawsPixelForPixel(surface);
    if (pixelForPixel && laid.cellColours == colours && !laid.cell.isNull()) {
        surface.drawImage(topLeft, laid.cell);
        return;
    }
    surface.setFont(font);
    DrawPlainText(surface, topLeft, laid.characters, metrics, colours, laid.advance);
    // Once a text is drawn a second time it is likely to come again: keep
    // its cell then, not on the first drawing of every passing question.
    if (pixelForPixel && ++laid.timesDrawn == 2) {
        laid.cell = CellAsDrawn(font, laid.characters, laid.advance, colours);
        laid.cellColours = colours;
    }
}

} // namespace tavro::tk
