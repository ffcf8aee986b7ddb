// The pictures of the bitmap buttons: the arrow under the flags, Score, Exit,
// Help, the directions panel and the separator.
#include "res/pictures/drawing.h"
#include "res/pictures/paint_helpers.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>
#include <cmath>
#include <numbers>

namespace tavro::res::drawing {
namespace {

// Fills columns [centre - halfWidth, centre + halfWidth) of row `y`.
void FillSpan(QImage& image, int y, int centre, int halfWidth, QRgb colour) {
    for (int x = centre - halfWidth; x < centre + halfWidth; ++x) {
        image.setPixel(x, y, colour);
    }
}

} // namespace

QImage DrawUpArrow(int scale) {
    // Set pixel by pixel: the arrow has exactly two colours and is symmetric
    // about the middle of its columns, which anti-aliased drawing would spoil.
    // At a larger scale the head widens by one pixel a row, so its edges stay
    // as fine as at scale 1.
    QImage image = Canvas(20 * scale, 20 * scale, Qt::white);
    const QRgb black = qRgb(0, 0, 0);
    const int centre = 10 * scale;
    const int headTop = 2 * scale;
    const int headRows = 9 * scale;
    for (int row = 0; row < headRows; ++row) {
        FillSpan(image, headTop + row, centre, row + scale, black);
    }
    for (int y = headTop + headRows; y < 18 * scale; ++y) {
        FillSpan(image, y, centre, 3 * scale, black);
    }
    return image;
}

QImage DrawScoreBar(int scale) {
    QImage image = Canvas(168 * scale, 32 * scale, kDialogGrey);
    QPainter painter(&image);
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bar(1.5, 1.5, 165, 29);
    QLinearGradient blue(bar.topLeft(), bar.bottomLeft());
    blue.setColorAt(0.0, QColor(90, 140, 240));
    blue.setColorAt(0.45, QColor(30, 70, 200));
    blue.setColorAt(1.0, QColor(10, 30, 130));
    QLinearGradient gold(bar.topLeft(), bar.bottomLeft());
    gold.setColorAt(0.0, QColor(255, 225, 110));
    gold.setColorAt(0.5, QColor(218, 165, 32));
    gold.setColorAt(1.0, QColor(160, 110, 10));
    painter.setPen(QPen(QBrush(gold), 3.0));
    painter.setBrush(blue);
    painter.drawRoundedRect(bar, 13, 13);
    QFont font = PictureFont(19, QFont::Bold);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 6);
    painter.setFont(font);
    // Letter spacing also pads the last letter; shift right by half of it to centre the word.
    PaintShadowedText(painter, bar.translated(3, 0), QStringLiteral("Score"), Qt::white,
                      QColor(0, 0, 60));
    return image;
}

QImage DrawExitPlate(int scale) {
    const QRect plate(0, 0, 71, 31);
    QImage image = Canvas(plate.width() * scale, plate.height() * scale, QColor(220, 20, 60));
    QPainter painter(&image);
    // The bevel is set in device pixels, as deep as the scale makes it.
    PaintBevel(painter, image.rect(), QColor(245, 120, 140), QColor(110, 0, 25), 2 * scale);
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(PictureFont(17, QFont::Bold));
    PaintShadowedText(painter, plate, QStringLiteral("Exit"), Qt::white, QColor(90, 0, 20));
    return image;
}

namespace {

void PaintGlobe(QPainter& painter, const QPointF& centre, qreal radius) {
    QRadialGradient shade(centre, radius, centre - QPointF(radius * 0.4, radius * 0.4));
    shade.setColorAt(0.0, QColor(240, 240, 240));
    shade.setColorAt(0.7, QColor(165, 165, 165));
    shade.setColorAt(1.0, QColor(105, 105, 105));
    painter.setPen(QPen(QColor(80, 80, 80), 1.0));
    painter.setBrush(shade);
    painter.drawEllipse(centre, radius, radius);
}

// Ones and zeros along the parallels of the globe, set at even longitudes and
// narrowed by the curve, so that they crowd toward the rim as on a sphere.
void PaintBinaryPattern(QPainter& painter, const QPointF& centre, qreal radius) {
    constexpr std::string_view kBits = "1011001110100101110010110100111001011010";
    constexpr int kParallels = 7;
    constexpr int kMeridians = 11;
    QPainterPath globe;
    globe.addEllipse(centre, radius - 0.5, radius - 0.5);
    painter.save();
    painter.setClipPath(globe);
    painter.setFont(PictureFont(9, QFont::Bold));
    painter.setPen(QColor(60, 60, 60));
    std::size_t bit = 0;
    for (int row = 0; row < kParallels; ++row) {
        const qreal latitude = (row - (kParallels - 1) / 2.0) * std::numbers::pi / (kParallels + 1);
        for (int column = 0; column < kMeridians; ++column) {
            const qreal longitude =
                (column - (kMeridians - 1) / 2.0) * std::numbers::pi / (kMeridians + 1);
            painter.save();
            painter.translate(centre.x() + radius * std::cos(latitude) * std::sin(longitude),
                              centre.y() + radius * std::sin(latitude));
            painter.scale(std::cos(longitude), std::cos(latitude));
            painter.drawText(QRectF(-5, -6, 10, 12), Qt::AlignCenter,
                             QString(QChar(kBits[bit++ % kBits.size()])));
            painter.restore();
        }
    }
    painter.restore();
}

void PaintHelpLabel(QPainter& painter, const QRectF& label) {
    painter.setPen(QPen(QColor(200, 200, 230), 1.0));
    painter.setBrush(QColor(0, 0, 120));
    painter.drawRoundedRect(label, 3, 3);
    painter.setFont(PictureFont(16, QFont::Bold));
    PaintShadowedText(painter, label, QStringLiteral("Help"), QColor(255, 255, 0),
                      QColor(0, 0, 40));
}

} // namespace

QImage DrawHelpGlobe(int scale) {
    QImage image = Canvas(73 * scale, 72 * scale, kDialogGrey);
    QPainter painter(&image);
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(36.5, 31.5);
    constexpr qreal kRadius = 29.0;
    PaintGlobe(painter, centre, kRadius);
    PaintBinaryPattern(painter, centre, kRadius);
    PaintHelpLabel(painter, QRectF(7.5, 47.5, 58, 22));
    return image;
}

QImage DrawDirections(int scale) {
    constexpr int kWidth = 505;
    QImage image = Canvas(kWidth * scale, 84 * scale, QColor(16, 24, 112));
    QPainter painter(&image);
    PaintBevel(painter, image.rect(), QColor(120, 135, 215), QColor(0, 0, 48), 3 * scale);
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);
    constexpr int kLeft = 12;
    const int textWidth = kWidth - 2 * kLeft;

    QFont heading = PictureFont(16, QFont::Bold);
    heading.setUnderline(true);
    painter.setFont(heading);
    painter.setPen(QColor(255, 255, 0));
    painter.drawText(QPoint(kLeft, 20), QStringLiteral("Directions:"));

    const std::array<QString, 3> lines = {
        QStringLiteral("(1)  Select a language"),
        QStringLiteral("(2)  Enter the number displayed using only digits 0 thru 9  (no commas)"),
        QStringLiteral("(3)  Click the \"Score\" button"),
    };
    // One size for all three lines, the largest at which the longest still fits.
    painter.setFont(PictureFont(FittingPixelSize(lines[1], textWidth, 15, QFont::Normal)));
    painter.setPen(Qt::white);
    int baseline = 40;
    for (const QString& line : lines) {
        painter.drawText(QPoint(kLeft, baseline), line);
        baseline += 17;
    }
    return image;
}

QImage DrawSeparator(int scale) {
    // A raised grey ridge: two rings of bevel, light above and left, shadow below and right.
    QImage image = Canvas(720 * scale, 6 * scale, QColor(192, 192, 192));
    QPainter painter(&image);
    PaintBevel(painter, image.rect(), QColor(255, 255, 255), QColor(80, 80, 80), scale);
    PaintBevel(painter, image.rect().adjusted(scale, scale, -scale, -scale), QColor(232, 232, 232),
               QColor(128, 128, 128), scale);
    return image;
}

} // namespace tavro::res::drawing
