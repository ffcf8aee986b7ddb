// The paint context: fonts by cell height, Windows-1252 text drawn over an
// opaque cell, and bitmaps shrunk onto the destination.
#include "engine/drill.h"
#include "speller/speller.h"
#include "tests/support/quiz_screen.h"
#include "toolkit/cp1252.h"
#include "toolkit/dc.h"

#include <QFontMetrics>
#include <QPainter>

#include <gtest/gtest.h>

#include <string>

namespace tavro::tk {
namespace {

constexpr COLORREF kGrey = RGB(220, 220, 220);

CFont Arial(int height) {
    CFont font;
    font.CreateFont(height, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "Arial");
    return font;
}

// A memory context drawing into a bitmap filled with one colour.
struct Canvas {
    Canvas(int width, int height, QColor fill) {
        bitmap.CreateCompatibleBitmap(nullptr, width, height);
        test::FillBitmap(bitmap, fill);
        dc.CreateCompatibleDC(nullptr);
        dc.SelectObject(&bitmap);
    }
    QImage Drawn() {
        dc.SelectObject(static_cast<CBitmap*>(nullptr)); // ends the drawing
        return bitmap.Image();
    }
    CBitmap bitmap;
    CDC dc;
};

TEST(PaintContext, APositiveFontHeightIsTheCharacterCellHeight) {
    for (const int height : {15, 25, 35}) {
        EXPECT_EQ(QFontMetrics(Arial(height).Font()).height(), height) << height;
    }
    EXPECT_EQ(Arial(-13).Font().pixelSize(), 13);
}

// What TextOut must draw: the cell of the whole text in the background
// colour, then the text up to its last character that is not a blank,
// with its top at y.
QImage PlainlyDrawn(const CFont& font, QSize size, int x, int y, const QString& text) {
    const QFontMetrics metrics(font.Font());
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.fillRect(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()),
                     QColor(220, 220, 220));
    painter.setFont(font.Font());
    painter.setPen(QColor(0, 0, 150));
    QString drawn = text;
    while (drawn.endsWith(QLatin1Char(' '))) {
        drawn.chop(1);
    }
    painter.drawText(x, y + metrics.ascent(), drawn);
    painter.end();
    return image;
}

QImage DrawnByTextOut(CFont& font, QSize size, int x, int y, std::string_view text) {
    Canvas canvas(size.width(), size.height(), Qt::white);
    canvas.dc.SelectObject(&font);
    canvas.dc.SetTextColor(RGB(0, 0, 150));
    canvas.dc.SetBkColor(kGrey);
    canvas.dc.TextOut(x, y, text);
    return canvas.Drawn();
}

// A text drawn again is copied from its kept cell from the third time on.
constexpr int kDrawsUntilCopied = 3;

// Laid-out texts are kept between paints: drawn anew, copied from what was
// kept, or drawn after many other texts pushed it out, a text looks just as
// text drawn plainly, its trailing and inner blanks and its cell included.
TEST(PaintContext, KeptTextsDrawAsPlainText) {
    const char* const lines[] = {
        "Sorry.     ",
        "Thirty two thousand seven hundred sixty seven",
        "Twenty seven thousand seven hundred seventy seven  ",
        "Sieben und zwanzig tausend siebenhundert sieben und sechzig   ",
        "Quatre-vingt-dix-neuf",
        "[2 : 3]  (Overall: 66.67%)",
        "                                                                                     ",
    };
    CFont font = Arial(25);
    const QSize size(720, 40);
    for (int round = 0; round < 2; ++round) {
        for (const char* line : lines) {
            const QImage plain = PlainlyDrawn(font, size, 25, 5, QString::fromLatin1(line));
            for (int draw = 1; draw <= kDrawsUntilCopied; ++draw) {
                EXPECT_EQ(DrawnByTextOut(font, size, 25, 5, line), plain)
                    << round << ", draw " << draw << ": '" << line << "'";
            }
        }
        // Enough other texts that none of the lines above is still kept.
        for (int number = 0; number < 100; ++number) {
            static_cast<void>(font.LayOut(std::to_string(number)));
        }
    }
    EXPECT_EQ(font.LayOut("Sorry.     ").advance,
              QFontMetrics(font.Font()).horizontalAdvance(QStringLiteral("Sorry.     ")));
    // The cell is kept only for the colours it was drawn in.
    Canvas canvas(300, 40, Qt::white);
    canvas.dc.SelectObject(&font);
    canvas.dc.SetBkColor(kGrey);
    for (const COLORREF colour : {RGB(0, 0, 150), RGB(0, 0, 150), RGB(128, 0, 128)}) {
        canvas.dc.SetTextColor(colour);
        canvas.dc.TextOut(0, 0, "Right!     ");
    }
    const QImage drawn = canvas.Drawn();
    int purple = 0;
    int blue = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            purple += drawn.pixelColor(x, y) == QColor(128, 0, 128) ? 1 : 0;
            blue += drawn.pixelColor(x, y) == QColor(0, 0, 150) ? 1 : 0;
        }
    }
    EXPECT_GT(purple, 0);
    EXPECT_EQ(blue, 0);
}

// Questions of every language, with their table letters, inner double
// blanks and trailing blanks, drawn twice: first laid out, then kept.
TEST(PaintContext, QuestionsOfEveryLanguageDrawAsPlainText) {
    CFont font = Arial(25);
    const QSize size(600, 30);
    for (int language = 0; language < kLanguageCount; ++language) {
        const int largest = LargestNumberIn(static_cast<Language>(language));
        for (int number = 0; number <= largest; number += largest / 37 + 1) {
            const std::string words = test::Spelled(language, std::to_string(number));
            const QImage plain = PlainlyDrawn(font, size, 0, 0, DecodeCp1252(words));
            for (int draw = 1; draw <= kDrawsUntilCopied; ++draw) {
                ASSERT_EQ(DrawnByTextOut(font, size, 0, 0, words), plain)
                    << language << ": " << number << " '" << words << "', draw " << draw;
            }
        }
    }
}

// The cell behind every character, blanks included, takes the background
// colour; nothing outside it changes.
TEST(PaintContext, TextFillsItsCellsWithTheBackgroundColour) {
    Canvas canvas(300, 60, Qt::black);
    CFont font = Arial(25);
    canvas.dc.SelectObject(&font);
    canvas.dc.SetBkColor(kGrey);
    canvas.dc.TextOut(10, 20, "     ");
    const QImage drawn = canvas.Drawn();
    const QFontMetrics metrics(font.Font());
    const QRect cell(10, 20, metrics.horizontalAdvance(QStringLiteral("     ")), 25);
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            const QColor expected = cell.contains(x, y) ? QColor(220, 220, 220) : QColor(Qt::black);
            ASSERT_EQ(drawn.pixelColor(x, y), expected) << x << ", " << y;
        }
    }
}

// The bytes of the word tables show as the letters they stand for.
TEST(PaintContext, TextIsWindows1252) {
    const struct {
        const char* bytes;
        const char16_t* letters;
    } rows[] = {
        {"\xE9", u"é"}, {"\xFC", u"ü"}, {"\xF6", u"ö"},         {"\xEB", u"ë"},
        {"\xE5", u"å"}, {"\xA2", u"¢"}, {"cinq\xFC", u"cinqü"},
    };
    CFont font = Arial(25);
    for (const auto& row : rows) {
        const QSize size(120, 40);
        EXPECT_EQ(DrawnByTextOut(font, size, 5, 5, row.bytes),
                  PlainlyDrawn(font, size, 5, 5, QString::fromUtf16(row.letters)))
            << row.bytes;
    }
}

// A 68 x 50 picture in four coloured quarters, shrunk onto 60 x 42: each
// quarter keeps its corner and nothing is drawn outside the destination.
TEST(PaintContext, StretchBltShrinksTheSourceOntoTheDestination) {
    QImage quarters(68, 50, QImage::Format_RGB32);
    QPainter painter(&quarters);
    painter.fillRect(0, 0, 34, 25, Qt::red);
    painter.fillRect(34, 0, 34, 25, Qt::green);
    painter.fillRect(0, 25, 34, 25, Qt::blue);
    painter.fillRect(34, 25, 34, 25, Qt::yellow);
    painter.end();
    Canvas source(68, 50, Qt::black);
    test::SetPixels(source.bitmap, quarters);

    Canvas target(80, 60, Qt::white);
    ASSERT_TRUE(target.dc.StretchBlt(10, 5, 60, 42, &source.dc, 0, 0, 68, 50, SRCCOPY));
    const QImage drawn = target.Drawn();
    EXPECT_EQ(drawn.pixelColor(10, 5), QColor(Qt::red));
    EXPECT_EQ(drawn.pixelColor(69, 5), QColor(Qt::green));
    EXPECT_EQ(drawn.pixelColor(10, 46), QColor(Qt::blue));
    EXPECT_EQ(drawn.pixelColor(69, 46), QColor(Qt::yellow));
    for (const QPoint outside : {QPoint(9, 5), QPoint(70, 5), QPoint(10, 4), QPoint(10, 47)}) {
        EXPECT_EQ(drawn.pixelColor(outside), QColor(Qt::white))
            << outside.x() << ", " << outside.y();
    }
}

} // namespace
} // namespace tavro::tk
