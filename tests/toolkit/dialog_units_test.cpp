// Dialog units to pixels, and the quiz dialog's client area against what the
// paint handler draws.
#include "toolkit/dialog_units.h"
#include <QFontMetrics>

#include <gtest/gtest.h>

namespace tavro::tk {
namespace {

struct MulDivRow {
    int a;
    int b;
    int c;
    int expected;
};

TEST(MulDiv, RoundsHalvesAwayFromZero) {
    const MulDivRow rows[] = {
        {10, 96, 72, 13},  {1, 1, 2, 1},    {3, 1, 2, 2},     {-3, 1, 2, -2},
        {3, -1, 2, -2},    {3, 1, -2, -2},  {-3, -1, -2, -2}, {295, 8, 4, 590},
        {222, 15, 8, 416}, {12, 15, 8, 23}, {5, 15, 8, 9},    {2147483647, 2, 2, 2147483647},
    };
    for (const MulDivRow& row : rows) {
        EXPECT_EQ(MulDiv(row.a, row.b, row.c), row.expected)
            << row.a << " * " << row.b << " / " << row.c;
    }
}

TEST(MapDialogRect, MapsEachEdgeSoNeighboursStayNeighbours) {
    const BaseUnits units{.x = 7, .y = 15};
    const QRect left = MapDialogRect({3, 5, 11, 7}, units);
    const QRect right = MapDialogRect({14, 5, 11, 7}, units);
    EXPECT_EQ(left.x() + left.width(), right.x());
    EXPECT_EQ(left, QRect(5, 9, 20, 14));
    EXPECT_EQ(MapDialogSize(295, 222, units), QSize(516, 416));
}

// The template font, Arial at 10 points, is 13 pixels high at 96 dots per
// inch; its base units come from its own measures.
TEST(BaseUnits, ComeFromTheRealDialogFont) {
    const QFont font = DialogFont("Arial", 10);
    EXPECT_EQ(font.pixelSize(), 13);
    const QFontMetrics metrics(font);
    const int alphabet = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    const BaseUnits units = BaseUnitsOf(font);
    EXPECT_EQ(units.x, (alphabet / 26 + 1) / 2);
    EXPECT_EQ(units.y, metrics.ascent() + metrics.descent());
    // A 13-pixel sans face has letters 6 to 8 pixels wide on average.
    EXPECT_GE(units.x, 6);
    EXPECT_LE(units.x, 8);
}

} // namespace
} // namespace tavro::tk
