// The program icon, in the plain colours of a 16-colour icon: no blending, so
// every pixel is either fully transparent or one of the icon's colours.
#include "drawing.h"
#include "paint_helpers.h"

#include <QPainter>
#include <QPolygon>

#include <array>

namespace tavro::res::drawing {
namespace {

struct Digit {
    char character;
    QColor colour;
    QPoint topLeft;
};

// 1 2 3 over 4 5, each digit in its own colour.
QImage DrawLargeIcon() {
    const std::array<Digit, 5> digits = {{
        {'1', QColor(255, 255, 255), QPoint(0, 0)},
        {'2', QColor(128, 128, 128), QPoint(11, 0)},
        {'3', QColor(0, 255, 0), QPoint(22, 0)},
        {'4', QColor(255, 255, 0), QPoint(5, 16)},
        {'5', QColor(0, 255, 255), QPoint(17, 16)},
    }};
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QFont font = PictureFont(16, QFont::Black);
    font.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(font);
    for (const Digit& digit : digits) {
        painter.setPen(digit.colour);
        painter.drawText(QRect(digit.topLeft, QSize(10, 16)), Qt::AlignCenter,
                         QString(QChar(digit.character)));
    }
    return image;
}

// A blue square, a cyan disc and a white triangle on black.
QImage DrawSmallIcon() {
    QImage image = Canvas(16, 16, Qt::black);
    QPainter painter(&image);
    painter.fillRect(QRect(1, 1, 6, 6), QColor(0, 0, 255));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 255, 255));
    painter.drawEllipse(QRect(9, 1, 6, 6));
    painter.setBrush(Qt::white);
    painter.drawPolygon(QPolygon({QPoint(8, 8), QPoint(14, 14), QPoint(2, 14)}));
    return image;
}

} // namespace

QImage DrawIcon(bool large) {
    return large ? DrawLargeIcon() : DrawSmallIcon();
}

} // namespace tavro::res::drawing
