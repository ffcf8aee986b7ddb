// Fonts by cell height, worked out from a face's design metrics, and fonts
// shared by everything that draws with them.
#include "toolkit/dc.h"
#include "toolkit/dialog_units.h"
#include "toolkit/fonts.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

namespace tavro::tk {
namespace {

CFont Arial(int height, int weight = FW_NORMAL, BYTE italic = 0) {
    CFont font;
    font.CreateFont(height, 0, 0, 0, weight, italic, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "Arial");
    return font;
}

QFont Face(const char* family, QFont::StyleHint hint, QFont::Weight weight = QFont::Normal) {
    QFont font{QString::fromLatin1(family)};
    font.setStyleHint(hint);
    font.setWeight(weight);
    return font;
}

// The arithmetic gives the size that measuring one size after the other
// finds, for every cell height from the smallest to well past the program's
// largest (35): for the program's own face as it draws with it, and for
// faces that round their metrics in other ways (where installed; a missing
// face stands for the one put in its place). A face whose sizes do not
// scale is measured instead, and so gives the same too.
TEST(FontSizes, ArithmeticGivesTheSizeThatMeasuringFinds) {
    const QFont faces[] = {
        Face("Arial", QFont::SansSerif),
        Face("Arial", QFont::AnyStyle, QFont::Bold),
        Face("DejaVu Sans", QFont::SansSerif),
        Face("Liberation Serif", QFont::Serif),
        Face("Nimbus Sans", QFont::SansSerif), // whole-pixel metrics
        Face("No Such Face At All", QFont::AnyStyle),
    };
    // The program's own face (Liberation Sans in Arial's place) scales.
    EXPECT_TRUE(SizesByArithmetic(faces[0]));
    for (const QFont& face : faces) {
        for (int cellHeight = 1; cellHeight <= 48; ++cellHeight) {
            ASSERT_EQ(PixelSizeForCellHeight(face, cellHeight),
                      PixelSizeByMeasuring(face, cellHeight))
                << face.family().toStdString() << ", weight " << face.weight() << ", cell "
                << cellHeight;
        }
    }
}

// The size found is the largest whose cell fits: one pixel more overflows.
TEST(FontSizes, TheSizeIsTheLargestWhoseCellFits) {
    for (const int height : {15, 25, 35, 36}) {
        const QFont font = Arial(height).Font();
        EXPECT_LE(QFontMetrics(font).height(), height);
        QFont larger(font);
        larger.setPixelSize(font.pixelSize() + 1);
        EXPECT_GT(QFontMetrics(larger).height(), height) << height;
    }
    // A cell too small for any size still gets the smallest.
    EXPECT_EQ(Arial(1).Font().pixelSize(), 1);
}

// The same font asked for twice is one shared font; a font that differs in
// anything is another.
TEST(SharedFonts, TheSameFontIsSharedAndAnotherIsNot) {
    EXPECT_TRUE(Arial(25).Font().isCopyOf(Arial(25).Font()));
    EXPECT_TRUE(DialogFont("MS Sans Serif", 10).isCopyOf(DialogFont("Arial", 10)));
    const QFont question = Arial(25).Font();
    for (const QFont& other : {Arial(35).Font(), Arial(25, 700).Font(),
                               Arial(25, FW_NORMAL, 1).Font(), DialogFont("Arial", 10)}) {
        EXPECT_FALSE(question.isCopyOf(other)) << other.key().toStdString();
    }
    EXPECT_TRUE(Arial(25, 700).Font().bold());
    EXPECT_TRUE(Arial(25, FW_NORMAL, 1).Font().italic());
}

} // namespace
} // namespace tavro::tk
