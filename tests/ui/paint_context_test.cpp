// The paint context: fonts by cell height, Windows-1252 text drawn over an
// opaque cell, and bitmaps shrunk onto the destination.
#include "dc.h"
#include "quiz_screen.h"

#include <QFontMetrics>
#include <QPainter>

#include <gtest/gtest.h>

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

// Runs of blanks are measured once per length; every length keeps its own.
TEST(PaintContext, BlankRunsKeepTheirMeasuredWidths) {
    const CFont font = Arial(35);
    const QFontMetrics metrics(font.Font());
    for (int round = 0; round < 2; ++round) {
        for (const int count : {86, 70, 1, 85}) {
            const QString run(count, QLatin1Char(' '));
            EXPECT_EQ(font.Advance(run), metrics.horizontalAdvance(run)) << count;
        }
    }
    EXPECT_EQ(font.Advance(QStringLiteral("Sorry.     ")),
              metrics.horizontalAdvance(QStringLiteral("Sorry.     ")));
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
    const QFontMetrics metrics(font.Font());
    for (const auto& row : rows) {
        Canvas canvas(120, 40, Qt::white);
        canvas.dc.SelectObject(&font);
        canvas.dc.SetTextColor(RGB(0, 0, 150));
        canvas.dc.SetBkColor(kGrey);
        canvas.dc.TextOut(5, 5, row.bytes);

        QImage expected(120, 40, QImage::Format_RGB32);
        expected.fill(Qt::white);
        QPainter painter(&expected);
        const QString letters = QString::fromUtf16(row.letters);
        painter.fillRect(QRect(5, 5, metrics.horizontalAdvance(letters), metrics.height()),
                         QColor(220, 220, 220));
        painter.setFont(font.Font());
        painter.setPen(QColor(0, 0, 150));
        painter.drawText(5, 5 + metrics.ascent(), letters);
        painter.end();
        EXPECT_EQ(canvas.Drawn(), expected) << row.bytes;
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
