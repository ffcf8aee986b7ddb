/*
 * Paints eight national flags flat, each over a rectangle from (0, 0) to the size given.
 * FlatFlagOf picks a row of a constant table by language number; the row holds the flag's aspect
 * ratio and the function that paints it. Those functions work in fractions of the size, but some
 * also measure across by the height, so the proportions come out right when the size has the row's
 * aspect. Later shapes cover earlier ones, which fixes the order of the calls. The painter is the
 * caller's: its render hints are left as they were, while its pen and brush may come back changed.
 */
#include "res/pictures/flat_flags.h"

#include "speller/languages.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <array>
#include <cmath>

namespace tavro::res::drawing {
namespace {

// Splits the height evenly among the colours, first one at the top: three colours on a height of
// 60 give bands of 20 starting at 0, 20 and 40. Edges are not rounded to whole pixels.
void HorizontalBands(QPainter& painter, const QSizeF& size, std::initializer_list<QColor> bands) {
    const qreal band = size.height() / static_cast<qreal>(bands.size());
    qreal top = 0;
    for (const QColor& colour : bands) {
        painter.fillRect(QRectF(0, top, size.width(), band), colour);
        top += band;
    }
}

// The same split across the width, with the first colour at the hoist, x = 0.
void VerticalBands(QPainter& painter, const QSizeF& size, std::initializer_list<QColor> bands) {
    const qreal band = size.width() / static_cast<qreal>(bands.size());
    qreal left = 0;
    for (const QColor& colour : bands) {
        painter.fillRect(QRectF(left, 0, band, size.height()), colour);
        left += band;
    }
}

void PaintDot(QPainter& painter, const QPointF& centre, qreal radius, QColor colour) {
    // Without this the dot would be outlined with whatever pen was last set, such as the wide red
    // one of the Portuguese shield's border.
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(centre, radius, radius);
}

// Thirteen stripes, red at top and bottom, and the blue canton over the top
// seven, its fifty stars in the rows of six and five shown as dots.
void PaintUnitedStates(QPainter& painter, const QSizeF& size) {
    const QColor red(178, 34, 52);
    const qreal stripe = size.height() / 13;
    for (int i = 0; i < 13; ++i) {
        // Even stripes are red, so stripes 0 and 12 put red on both outer edges.
        painter.fillRect(QRectF(0, i * stripe, size.width(), stripe), i % 2 ? Qt::white : red);
    }
    // At the table's aspect of 1.9 this width is 0.76 / 1.9 = 0.4 of the flag's length.
    const QRectF canton(0, 0, size.height() * 0.76, stripe * 7);
    painter.fillRect(canton, QColor(60, 59, 110));
    // Twelfths across and tenths down leave one full step between the outermost star centres and
    // the canton's edges, since columns run from 1 to 11 and rows from 1 to 9 once 1 is added
    // below.
    const qreal dx = canton.width() / 12;
    const qreal dy = canton.height() / 10;
    for (int row = 0; row < 9; ++row) {
        // Even rows take columns 0, 2 ... 10, six stars; odd rows take 1, 3 ... 9, five stars set
        // between them. Five rows of six and four of five make the fifty.
        for (int column = row % 2; column < 11; column += 2) {
            PaintDot(painter, QPointF((column + 1) * dx, (row + 1) * dy), dy * 0.32, Qt::white);
        }
    }
}

void PaintGermany(QPainter& painter, const QSizeF& size) {
    HorizontalBands(painter, size, {QColor(0, 0, 0), QColor(221, 0, 0), QColor(255, 206, 0)});
}

// The sides run straight down for `straightPart` of the height, a fraction from 0 to 1. Two curves
// then meet at the middle of the bottom edge; their control points are the rectangle's lower
// corners, so they leave the sides without a kink and join level at the foot.
QPainterPath ShieldOutline(const QRectF& shield, qreal straightPart) {
    QPainterPath outline;
    outline.moveTo(shield.topLeft());
    outline.lineTo(shield.topRight());
    outline.lineTo(shield.right(), shield.top() + shield.height() * straightPart);
    outline.quadTo(shield.right(), shield.bottom(), shield.center().x(), shield.bottom());
    outline.quadTo(shield.left(), shield.bottom(), shield.left(),
                   shield.top() + shield.height() * straightPart);
    outline.closeSubpath();
    return outline;
}

// The four quarters of the Spanish shield: Castile red, Leon white, Aragon's
// gold and red pales, Navarre red.
void PaintSpanishQuarters(QPainter& painter, const QRectF& shield, QColor red) {
    const qreal halfWidth = shield.width() / 2;
    const qreal halfHeight = shield.height() * 0.45;
    const qreal middle = shield.top() + halfHeight;
    painter.fillRect(QRectF(shield.left(), shield.top(), halfWidth, halfHeight), red);
    painter.fillRect(QRectF(shield.center().x(), shield.top(), halfWidth, halfHeight),
                     QColor(240, 240, 240));
    // The lower quarters are given the shield's whole height and so run 0.45 of it past the
    // bottom. The clip set by PaintSpanishArms cuts them to the outline; without it they would
    // spill onto the flag.
    painter.fillRect(QRectF(shield.left(), middle, halfWidth, shield.height()),
                     QColor(240, 190, 0));
    // Strips 1 and 3 of five are painted red over the gold, leaving gold, red, gold, red, gold.
    for (int pale = 1; pale < 5; pale += 2) {
        painter.fillRect(
            QRectF(shield.left() + pale * halfWidth / 5, middle, halfWidth / 5, shield.height()),
            red);
    }
    painter.fillRect(QRectF(shield.center().x(), middle, halfWidth, shield.height()), red);
}

// Three points along the top edge with two notches down to half height. The edge line is centred
// on the outline, so it reaches 0.09 of the crown's height beyond the rectangle.
void PaintCrown(QPainter& painter, const QRectF& crown, QColor gold, QColor edge) {
    painter.setPen(QPen(edge, crown.height() * 0.18));
    painter.setBrush(gold);
    painter.drawPolygon(
        QPolygonF({crown.bottomLeft(), crown.topLeft(),
                   QPointF(crown.left() + crown.width() * 0.25, crown.center().y()),
                   QPointF(crown.center().x(), crown.top()),
                   QPointF(crown.right() - crown.width() * 0.25, crown.center().y()),
                   crown.topRight(), crown.bottomRight()}));
}

void PaintPillar(QPainter& painter, const QRectF& pillar, QColor gold, QColor red) {
    painter.setPen(QPen(QColor(120, 120, 120), pillar.width() * 0.2));
    painter.setBrush(QColor(235, 235, 235));
    painter.drawRect(pillar);
    const qreal capHeight = pillar.width() * 0.6;
    // Built at y = 0 so that the two translations below can place it by the y value alone. It
    // overhangs the pillar by 0.3 of its width on each side.
    const QRectF cap(pillar.left() - pillar.width() * 0.3, 0, pillar.width() * 1.6, capHeight);
    // Both caps lie outside `pillar`, adding 0.6 of its width above and below, which the caller
    // has to leave room for.
    painter.fillRect(cap.translated(0, pillar.top() - capHeight), gold);
    painter.fillRect(cap.translated(0, pillar.bottom()), gold);
    painter.fillRect(QRectF(pillar.left(), pillar.center().y(), pillar.width(), capHeight), red);
}

// What the Spanish arms come down to at this size: the quartered shield
// under its crown, between the two pillars.
void PaintSpanishArms(QPainter& painter, const QPointF& centre, qreal height) {
    const QColor red(170, 21, 27);
    const QColor gold(215, 160, 20);
    const QColor edge(120, 60, 0);
    // With the crown, the shield fills nearly the whole `height`: the crown runs from 0.5 above
    // the centre to 0.24 above it, the shield from 0.22 above to 0.48 below.
    const QRectF shield(centre.x() - height * 0.3, centre.y() - height * 0.22, height * 0.6,
                        height * 0.7);
    const QPainterPath outline = ShieldOutline(shield, 0.6);
    painter.save();
    painter.setClipPath(outline);
    PaintSpanishQuarters(painter, shield, red);
    // The clip must be gone before the rest is drawn: it would cut off the outer half of the
    // outline's stroke and hide the crown and pillars, which stand outside the shield.
    painter.restore();
    painter.setPen(QPen(edge, height * 0.04));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline);

    PaintCrown(painter,
               QRectF(shield.left() + shield.width() * 0.1, centre.y() - height * 0.5,
                      shield.width() * 0.8, height * 0.26),
               gold, edge);
    const qreal pillarWidth = height * 0.12;
    for (const qreal side : {-1.0, 1.0}) {
        // The pillar's centre is 0.3 + 0.144 = 0.444 of `height` from the middle. Its cap reaches
        // 0.096 back towards the shield, whose side is at 0.3, so a gap of 0.048 remains.
        const qreal middle = centre.x() + side * (shield.width() / 2 + pillarWidth * 1.2);
        PaintPillar(painter,
                    QRectF(middle - pillarWidth / 2, shield.top() + height * 0.05, pillarWidth,
                           shield.height() * 0.85),
                    gold, red);
    }
}

// Red, yellow twice as high, red; the arms on the yellow band, half the
// hoist height in from the hoist.
void PaintSpain(QPainter& painter, const QSizeF& size) {
    const QColor red(170, 21, 27);
    const qreal h = size.height();
    painter.fillRect(QRectF(0, 0, size.width(), h), red);
    painter.fillRect(QRectF(0, h / 4, size.width(), h / 2), QColor(241, 191, 0));
    // At h = 40 the yellow band spans 10 to 30 and the arms are 18 high about 20, so they stay
    // inside it.
    PaintSpanishArms(painter, QPointF(h / 2, h / 2), h * 0.45);
}

void PaintFrance(QPainter& painter, const QSizeF& size) {
    VerticalBands(painter, size, {QColor(0, 35, 149), Qt::white, QColor(237, 41, 57)});
}

void PaintItaly(QPainter& painter, const QSizeF& size) {
    VerticalBands(painter, size, {QColor(0, 146, 70), QColor(244, 245, 240), QColor(206, 43, 55)});
}

// Blue with a yellow cross; the fields are 5 + 2 + 9 units long and 4 + 2 + 4 high.
void PaintSweden(QPainter& painter, const QSizeF& size) {
    // The table's aspect of 1.6 matches 16 by 10 units, which makes the units square and both arms
    // of the cross equally thick.
    const qreal unitX = size.width() / 16;
    const qreal unitY = size.height() / 10;
    const QColor yellow(254, 204, 0);
    painter.fillRect(QRectF(QPointF(0, 0), size), QColor(0, 106, 167));
    painter.fillRect(QRectF(5 * unitX, 0, 2 * unitX, size.height()), yellow);
    painter.fillRect(QRectF(0, 4 * unitY, size.width(), 2 * unitY), yellow);
}

void PaintNetherlands(QPainter& painter, const QSizeF& size) {
    HorizontalBands(painter, size, {QColor(174, 28, 40), Qt::white, QColor(33, 70, 139)});
}

// The armillary sphere with the shield over it: a red-bordered white shield
// holding five blue marks in a cross, on a yellow ring.
void PaintPortugueseArms(QPainter& painter, const QPointF& centre, qreal diameter) {
    const QColor yellow(255, 220, 0);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(yellow, diameter * 0.09));
    const qreal r = diameter / 2;
    // The radius is held to 0.92 because half the pen's width, 0.09 of r, is added outside it; the
    // ring thus ends at about r.
    painter.drawEllipse(centre, r * 0.92, r * 0.92);
    painter.setPen(QPen(yellow, diameter * 0.05));
    painter.drawEllipse(centre, r * 0.92, r * 0.35);

    const QRectF shield(centre.x() - r * 0.5, centre.y() - r * 0.55, r, r * 1.15);
    const QPainterPath outline = ShieldOutline(shield, 0.55);
    painter.setPen(QPen(QColor(230, 0, 0), r * 0.2));
    // The white fill hides the parts of the yellow rings behind the shield, so it has to come
    // after them and before the blue marks.
    painter.setBrush(Qt::white);
    painter.drawPath(outline);

    const qreal mark = r * 0.13;
    const QColor blue(0, 40, 160);
    const QPointF middle(centre.x(), centre.y() - r * 0.02);
    // Neighbouring centres are 2.4 radii apart, which leaves 0.4 of a radius clear between the
    // dots.
    for (const QPointF offset : {QPointF(0, 0), QPointF(-2.4 * mark, 0), QPointF(2.4 * mark, 0),
                                 QPointF(0, -2.4 * mark), QPointF(0, 2.4 * mark)}) {
        PaintDot(painter, middle + offset, mark, blue);
    }
}

// Green over the two fifths at the hoist, red over the rest; the arms sit on
// the boundary, half the hoist height across.
void PaintPortugal(QPainter& painter, const QSizeF& size) {
    const qreal boundary = size.width() * 2 / 5;
    painter.fillRect(QRectF(0, 0, boundary, size.height()), QColor(0, 102, 0));
    painter.fillRect(QRectF(boundary, 0, size.width() - boundary, size.height()),
                     QColor(255, 0, 0));
    PaintPortugueseArms(painter, QPointF(boundary, size.height() / 2), size.height() / 2);
}

// In the language table's order.
constexpr auto kFlatFlags = std::to_array<FlatFlag>({
    {1.9, PaintUnitedStates},
    {5.0 / 3.0, PaintGermany},
    {1.5, PaintSpain},
    {1.5, PaintFrance},
    {1.5, PaintItaly},
    {1.6, PaintSweden},
    {1.5, PaintNetherlands},
    {1.5, PaintPortugal},
});
// This compares the number of rows, not their order: two swapped rows would still compile and show
// the wrong flags.
static_assert(kFlatFlags.size() == kLanguages.size(), "every language needs a flag drawing");

} // namespace

// The index is checked by at(), which throws std::out_of_range; a negative number becomes a huge
// one in the cast and fails the same way. The reference stays valid for the whole run, as the
// table is static.
const FlatFlag& FlatFlagOf(int language) {
    return kFlatFlags.at(static_cast<std::size_t>(language));
}

} // namespace tavro::res::drawing
