// The program icon: the digits 1 2 3 over 4 5, each in its colour and ringed
// in black, drawn for each size. Up to 48 pixels in the plain colours of a
// 16-colour icon (no blending: every pixel is fully transparent or one of the
// icon's colours), above that smooth, from the digits' shapes.
#include "res/pictures/drawing.h"
#include "res/pictures/paint_helpers.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

namespace tavro::res::drawing {
namespace {

struct Digit {
    char character;
    QColor colour;
    QPoint topLeft;
};

// The size of each digit's cell in the 32 x 32 icon.
constexpr QSize kDigitCell(10, 16);
constexpr int kDigitPixelSize = 16;

// 1 2 3 over 4 5, each digit in its own colour.
const std::array<Digit, 5>& Digits() {
    static const std::array<Digit, 5> digits = {{
        {'1', QColor(255, 255, 255), QPoint(0, 0)},
        {'2', QColor(128, 128, 128), QPoint(11, 0)},
        {'3', QColor(0, 255, 0), QPoint(22, 0)},
        {'4', QColor(255, 255, 0), QPoint(5, 16)},
        {'5', QColor(0, 255, 255), QPoint(17, 16)},
    }};
    return digits;
}

QFont DigitFont(int pixelSize = kDigitPixelSize) {
    return PictureFont(pixelSize, QFont::Black);
}

// Every digit of every size is ringed in this colour, so that the light
// digits (white, yellow) read on a light title bar; on a dark one the
// digits' own colours carry them.
const QColor kRing(0, 0, 0);

// The ring's thickness in device pixels: one up to 63 pixels, then a
// thirty-second of the size, the weight of one pixel of the 32 x 32 icon.
int RingWidth(int size) {
    return std::max(1, size / 32);
}

// The cell of `digit` in an icon of `size` pixels: the 32 x 32 icon's cell, scaled.
QRectF CellAt(const Digit& digit, int size) {
    const qreal scale = size / 32.0;
    return {QPointF(digit.topLeft) * scale, QSizeF(kDigitCell) * scale};
}

// Where `digit` has ink when drawn for an icon of `size` pixels, in whole
// pixels: the font's own hinting at that size, not a picture shrunk or blown up.
QImage CrispInk(const Digit& digit, int size) {
    QImage ink(size, size, QImage::Format_ARGB32);
    ink.fill(Qt::transparent);
    QPainter painter(&ink);
    QFont font = DigitFont(qRound(kDigitPixelSize * size / 32.0));
    font.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(CellAt(digit, size), Qt::AlignCenter, QString(QChar(digit.character)));
    return ink;
}

// Whether any pixel within `reach` of (x, y), in a square, has ink.
bool InkNear(const QImage& ink, int x, int y, int reach) {
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            if (ink.rect().contains(x + dx, y + dy) && qAlpha(ink.pixel(x + dx, y + dy)) != 0) {
                return true;
            }
        }
    }
    return false;
}

// The icon in whole pixels of plain colours, as a 16-colour icon: each digit
// drawn at the size, then ringed pixel by pixel. The rings go first, so that
// a ring never covers a neighbour's digit.
QImage DrawCrispIcon(int size) {
    std::vector<QImage> inks;
    for (const Digit& digit : Digits()) {
        inks.push_back(CrispInk(digit, size));
    }
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    const int reach = RingWidth(size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            for (const QImage& ink : inks) {
                if (InkNear(ink, x, y, reach)) {
                    image.setPixelColor(x, y, kRing);
                }
            }
        }
    }
    for (std::size_t index = 0; index < inks.size(); ++index) {
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                if (qAlpha(inks[index].pixel(x, y)) != 0) {
                    image.setPixelColor(x, y, Digits()[index].colour);
                }
            }
        }
    }
    return image;
}

// The small icon shows the large icon's digits, 1 2 3 over 4 5 in their
// colours, as 4 x 6 pixel glyphs ringed in black so that they read on any
// background. A font at this size would blur or lose strokes.
struct SmallGlyph {
    char character;
    std::array<const char*, 6> rows;
};

const SmallGlyph& SmallGlyphOf(char character) {
    static const std::array<SmallGlyph, 5> glyphs = {{
        {'1', {"..X.", ".XX.", "..X.", "..X.", "..X.", ".XXX"}},
        {'2', {".XX.", "X..X", "...X", "..X.", ".X..", "XXXX"}},
        {'3', {"XXX.", "...X", ".XX.", "...X", "...X", "XXX."}},
        {'4', {"..X.", ".XX.", "X.X.", "XXXX", "..X.", "..X."}},
        {'5', {"XXXX", "X...", "XXX.", "...X", "...X", "XXX."}},
    }};
    return glyphs[static_cast<std::size_t>(character - '1')];
}

// Where each digit's glyph starts in the 16 x 16 icon: the large icon's
// places, halved and kept on whole pixels.
constexpr std::array<QPoint, 5> kSmallGlyphPlaces = {
    {QPoint(1, 1), QPoint(6, 1), QPoint(11, 1), QPoint(3, 8), QPoint(9, 8)}};

template <typename PixelFn> void ForEachGlyphPixel(PixelFn&& paintPixel) {
    for (std::size_t index = 0; index < Digits().size(); ++index) {
        const Digit& digit = Digits()[index];
        const SmallGlyph& glyph = SmallGlyphOf(digit.character);
        for (int row = 0; row < 6; ++row) {
            for (int column = 0; column < 4; ++column) {
                if (glyph.rows[static_cast<std::size_t>(row)][column] == 'X') {
                    paintPixel(kSmallGlyphPlaces[index] + QPoint(column, row), digit.colour);
                }
            }
        }
    }
}

// At twice the size the glyphs' pixels double, but the ring stays one pixel
// thin, drawn afresh rather than blown up.
QImage DrawSmallIcon(int scale) {
    QImage image(16 * scale, 16 * scale, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // The ring first, round every pixel of every glyph; then the glyphs.
    ForEachGlyphPixel([&painter, scale](QPoint pixel, const QColor&) {
        painter.fillRect(QRect(pixel * scale - QPoint(1, 1), QSize(scale + 2, scale + 2)), kRing);
    });
    ForEachGlyphPixel([&painter, scale](QPoint pixel, const QColor& colour) {
        painter.fillRect(QRect(pixel * scale, QSize(scale, scale)), colour);
    });
    return image;
}

// The smooth icon: each digit's outline in the 32 x 32 square of the large
// icon, its ink centred in the digit's cell.
struct DigitShape {
    QPainterPath outline;
    QColor colour;
};

std::vector<DigitShape> DigitShapes() {
    std::vector<DigitShape> shapes;
    for (const Digit& digit : Digits()) {
        QPainterPath outline;
        outline.addText(0, 0, DigitFont(), QString(QChar(digit.character)));
        const QRectF cell(digit.topLeft, kDigitCell);
        outline.translate(cell.center() - outline.boundingRect().center());
        shapes.push_back({outline, digit.colour});
    }
    return shapes;
}

std::string Number(qreal value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", value);
    std::string number(text);
    number.erase(number.find_last_not_of('0') + 1);
    if (number.back() == '.') {
        number.pop_back();
    }
    return number == "-0" ? "0" : number;
}

std::string Point(const QPainterPath::Element& element) {
    return Number(element.x) + " " + Number(element.y);
}

// The outline as SVG path data: moves, lines and cubic curves.
std::string PathData(const QPainterPath& path) {
    std::string data;
    for (int index = 0; index < path.elementCount(); ++index) {
        const QPainterPath::Element& element = path.elementAt(index);
        if (element.isMoveTo()) {
            data += (data.empty() ? "M" : "ZM") + Point(element);
        } else if (element.isLineTo()) {
            data += "L" + Point(element);
        } else if (element.isCurveTo()) {
            data += "C" + Point(element) + " " + Point(path.elementAt(index + 1)) + " " +
                    Point(path.elementAt(index + 2));
            index += 2;
        }
    }
    return data + "Z";
}

std::string ColourName(QColor colour) {
    return colour.name(QColor::HexRgb).toStdString();
}

const char* FillRule(const DigitShape& shape) {
    return shape.outline.fillRule() == Qt::OddEvenFill ? "evenodd" : "nonzero";
}

// Up to this size the icon is drawn in whole pixels; above it the digits'
// shapes are smooth enough to be drawn as shapes.
constexpr int kLargestCrispSize = 48;

// The icon drawn smooth from the digits' shapes: all the rings, each a
// stroke twice the ring's width round its digit (half of it outside), then
// all the digits over them.
QImage DrawSmoothIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 32.0, size / 32.0);
    const std::vector<DigitShape> shapes = DigitShapes();
    painter.setPen(QPen(kRing, 2.0 * RingWidth(size) * 32.0 / size, Qt::SolidLine, Qt::RoundCap,
                        Qt::RoundJoin));
    painter.setBrush(kRing);
    for (const DigitShape& shape : shapes) {
        painter.drawPath(shape.outline);
    }
    painter.setPen(Qt::NoPen);
    for (const DigitShape& shape : shapes) {
        painter.setBrush(shape.colour);
        painter.drawPath(shape.outline);
    }
    return image;
}

// The icon of `size` device pixels, drawn for that size.
QImage DrawIconOfSize(int size) {
    if (size == 16) {
        return DrawSmallIcon(1);
    }
    return size <= kLargestCrispSize ? DrawCrispIcon(size) : DrawSmoothIcon(size);
}

} // namespace

QImage DrawIcon(bool large, int scale) {
    return large ? DrawIconOfSize(32 * scale) : DrawSmallIcon(scale);
}

QImage DrawThemeIcon(int size) {
    return DrawIconOfSize(size);
}

std::string ThemeIconSvg() {
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
                      "viewBox=\"0 0 32 32\">\n";
    const std::vector<DigitShape> shapes = DigitShapes();
    // The rings under all the digits, as the smooth icon draws them.
    const std::string ring = ColourName(kRing);
    for (const DigitShape& shape : shapes) {
        svg += "  <path fill=\"" + ring + "\" fill-rule=\"" + FillRule(shape) + "\" stroke=\"" +
               ring + "\" stroke-width=\"2\" stroke-linejoin=\"round\" d=\"" +
               PathData(shape.outline) + "\"/>\n";
    }
    for (const DigitShape& shape : shapes) {
        svg += "  <path fill=\"" + ColourName(shape.colour) + "\" fill-rule=\"" + FillRule(shape) +
               "\" d=\"" + PathData(shape.outline) + "\"/>\n";
    }
    return svg + "</svg>\n";
}

} // namespace tavro::res::drawing
