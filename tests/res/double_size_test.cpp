// The pictures at scale 2, and the window on screens with two device pixels to
// each pixel: there it draws them in the place of the pictures at scale 1; at
// scale 1 it draws exactly what it drew before they existed.
#include "app/quiz_app.h"
#include "res/module.h"
#include "res/pictures.h"
#include "res/resource.h"
#include "tests/support/program_resources.h"
#include "tests/support/quiz_driver.h"
#include "tests/support/quiz_screen.h"
#include "tests/support/ui_script.h"
#include "ui/quiz_dlg.h"
#include "ui/quiz_layout.h"
#include "ui/quiz_paint.h"

#include <QGuiApplication>
#include <QPainter>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace tavro::test {
namespace {

using res::BitmapById;
using res::BitmapByName;
using res::IconImage;

struct PictureRow {
    std::string label;
    QImage single;
    QImage doubled;
    // Made of whole pixels at any scale, as the separator's bevel: twice the
    // size is much the same picture with every pixel doubled.
    bool wholePixels = false;
};

std::vector<PictureRow> EveryPicture() {
    std::vector<PictureRow> rows;
    for (const char* name : {"UP", "SCORE2", "QUIT2", "ART", "DIREC", "LINE2"}) {
        rows.push_back(
            {name, BitmapByName(name), BitmapByName(name, 2), name == std::string("LINE2")});
    }
    for (const LanguageFacts& language : kLanguages) {
        const int id = language.flagPicture;
        rows.push_back({"flag " + std::to_string(id), BitmapById(id), BitmapById(id, 2)});
    }
    rows.push_back({"large icon", IconImage(true), IconImage(true, 2)});
    rows.push_back({"small icon", IconImage(false), IconImage(false, 2)});
    return rows;
}

QImage Rgb(const QImage& image) {
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Each 2 x 2 block of `doubled` averaged into one pixel.
QImage Halved(const QImage& doubled) {
    const QImage source = Rgb(doubled);
    QImage halved(source.width() / 2, source.height() / 2, QImage::Format_ARGB32);
    for (int y = 0; y < halved.height(); ++y) {
        for (int x = 0; x < halved.width(); ++x) {
            int sum[4] = {};
            for (const QPoint& at : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}) {
                const QRgb pixel = source.pixel(2 * x + at.x(), 2 * y + at.y());
                sum[0] += qRed(pixel);
                sum[1] += qGreen(pixel);
                sum[2] += qBlue(pixel);
                sum[3] += qAlpha(pixel);
            }
            halved.setPixel(x, y, qRgba(sum[0] / 4, sum[1] / 4, sum[2] / 4, sum[3] / 4));
        }
    }
    return halved;
}

// The mean difference of the two images' channels, 0 to 255.
double MeanDifference(const QImage& first, const QImage& second) {
    const QImage a = Rgb(first);
    const QImage b = Rgb(second);
    double total = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            total += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                     std::abs(qBlue(p) - qBlue(q)) + std::abs(qAlpha(p) - qAlpha(q));
        }
    }
    return total / (4.0 * a.width() * a.height());
}

QImage BlownUp(const QImage& single) {
    return Rgb(single).scaled(single.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

TEST(DoubleSizePictures, HaveTwiceThePixelsAlongEachSide) {
    for (const PictureRow& row : EveryPicture()) {
        SCOPED_TRACE(row.label);
        ASSERT_FALSE(row.doubled.isNull());
        EXPECT_EQ(row.doubled.size(), row.single.size() * 2);
        EXPECT_EQ(row.doubled.hasAlphaChannel(), row.single.hasAlphaChannel());
    }
}

// Halved again, each looks most like its own picture at scale 1 of all the
// pictures of its size: a picture filed under another's name would not.
TEST(DoubleSizePictures, ShowWhatTheirPictureShows) {
    const std::vector<PictureRow> rows = EveryPicture();
    for (const PictureRow& row : rows) {
        SCOPED_TRACE(row.label);
        const QImage halved = Halved(row.doubled);
        const double own = MeanDifference(halved, row.single);
        EXPECT_LT(own, 20.0);
        for (const PictureRow& other : rows) {
            if (&other != &row && other.single.size() == row.single.size()) {
                EXPECT_LT(own, MeanDifference(halved, other.single)) << other.label;
            }
        }
    }
}

TEST(DoubleSizePictures, AreDrawnAfreshNotBlownUp) {
    for (const PictureRow& row : EveryPicture()) {
        if (row.wholePixels) {
            continue;
        }
        SCOPED_TRACE(row.label);
        const QImage doubled = Rgb(row.doubled);
        const QImage blownUp = BlownUp(row.single);
        int differing = 0;
        for (int y = 0; y < doubled.height(); ++y) {
            for (int x = 0; x < doubled.width(); ++x) {
                differing += doubled.pixel(x, y) != blownUp.pixel(x, y) ? 1 : 0;
            }
        }
        EXPECT_GT(differing, doubled.width() * doubled.height() / 100);
    }
}

TEST(DoubleSizePictures, OtherScalesGiveNullImages) {
    for (const int scale : {-2, 0, 3, 4}) {
        SCOPED_TRACE(scale);
        EXPECT_TRUE(BitmapByName("UP", scale).isNull());
        EXPECT_TRUE(BitmapById(IDB_FIRST_FLAG, scale).isNull());
        EXPECT_TRUE(IconImage(true, scale).isNull());
    }
    EXPECT_TRUE(BitmapByName("up", 2).isNull());
    EXPECT_TRUE(BitmapById(kLanguages.back().flagPicture + 1, 2).isNull());
}

// The program's resources without their double-size pictures.
class SingleSizeModule final : public ProgramResources {};

// The quiz dialog with English chosen, as drawn on the screen, the question
// line blanked: its number is new on every run.
QImage QuizWindowWithEnglish(const tk::ResourceModule& module) {
    CQuizApp application(module);
    UiScript script;
    QImage drawn;
    script.Then("the quiz dialog", ActiveQuizWindow, [] { ClickControl(IDC_LANG_ENGLISH); });
    script.Then(
        "the question", [] { return AskedLanguage() == kEnglish; },
        [&drawn] {
            drawn = Drawn(QuizDialog()->GetSafeHwnd()).convertToFormat(QImage::Format_RGB32);
        });
    ThenEndWithEscape(script);
    EXPECT_EQ(RunWithScript(script), EXIT_SUCCESS);
    EXPECT_TRUE(script.Finished());
    const qreal ratio = drawn.devicePixelRatio();
    QPainter painter(&drawn);
    painter.fillRect(QuestionBand(), Qt::black);
    painter.end();
    drawn.setDevicePixelRatio(ratio);
    return drawn;
}

// The program's resources, counting the double-size pictures fetched.
class CountingModule final : public ProgramResources {
  public:
    [[nodiscard]] QImage LoadDoubleSizeBitmap(std::string_view name) const override {
        ++fetched;
        return BitmapByName(name, 2);
    }
    [[nodiscard]] QImage LoadDoubleSizeBitmap(int id) const override {
        ++fetched;
        return BitmapById(id, 2);
    }
    mutable int fetched = 0;
};

// They are fetched (and unpacked) only for a screen that shows them.
TEST(WindowAtScaleOne, FetchesNoDoubleSizePicture) {
    const CountingModule counting;
    EXPECT_FALSE(QuizWindowWithEnglish(counting).isNull());
    EXPECT_EQ(counting.fetched, 0);
}

TEST(WindowAtScaleOne, IsTheSameWithOrWithoutDoubleSizePictures) {
    ASSERT_EQ(qApp->devicePixelRatio(), 1.0);
    const SingleSizeModule singleSize;
    const QImage before = QuizWindowWithEnglish(singleSize);
    const QImage now = QuizWindowWithEnglish(res::ProgramModule());
    ASSERT_FALSE(before.isNull());
    EXPECT_EQ(now.size(), before.size());
    EXPECT_TRUE(SamePixels(now, before));
}

// ---- run with QT_SCALE_FACTOR=2 ----

class AtScaleTwo : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(qApp->devicePixelRatio(), 2.0) << "run with QT_SCALE_FACTOR=2";
    }
};

// The flag of `language` as the window shows it, in device pixels.
QImage ShownFlag(const QImage& window, int language) {
    const QRect flag(layout::FlagLeftOf(language), 0, layout::kFlagWidth, layout::kFlagHeight);
    return window.copy(QRect(flag.topLeft() * 2, flag.size() * 2))
        .convertToFormat(QImage::Format_RGB32);
}

// The columns that repeat the column on their left: a picture blown up from
// fewer pixels repeats most of them.
int RepeatedColumns(const QImage& image) {
    int repeated = 0;
    for (int x = 1; x < image.width(); ++x) {
        bool same = true;
        for (int y = 0; y < image.height() && same; ++y) {
            same = image.pixel(x, y) == image.pixel(x - 1, y);
        }
        repeated += same ? 1 : 0;
    }
    return repeated;
}

// Along a flag the wave shades every column a little differently, so a flag
// drawn from enough pixels repeats few columns; shrunk from the picture at
// scale 1, most columns are doubled.
TEST_F(AtScaleTwo, FlagEdgesAreNotMadeOfTwoByTwoBlocks) {
    const SingleSizeModule singleSize;
    const QImage blownUp = QuizWindowWithEnglish(singleSize);
    const QImage window = QuizWindowWithEnglish(res::ProgramModule());
    ASSERT_EQ(window.devicePixelRatio(), 2.0);
    for (int language = 0; language < kLanguageCount; ++language) {
        SCOPED_TRACE(language);
        EXPECT_LT(RepeatedColumns(ShownFlag(window, language)), 12);
        EXPECT_GT(RepeatedColumns(ShownFlag(blownUp, language)), 40);
    }
}

TEST_F(AtScaleTwo, ButtonsAndTheDirectionsPanelShowTheirDoubleSizePictures) {
    struct Row {
        int id;
        const char* bitmap;
    };
    const Row rows[] = {{IDC_SCORE, "SCORE2"},     {IDC_QUIT, "QUIT2"},  {IDC_GENERAL_HELP, "ART"},
                        {IDC_DIRECTIONS, "DIREC"}, {IDC_LINE2, "LINE2"}, {IDC_ARROW_ENGLISH, "UP"}};
    CQuizApp application;
    UiScript script;
    script.Then("the quiz dialog", ActiveQuizWindow, [] { ClickControl(IDC_LANG_ENGLISH); });
    script.Then(
        "the question", [] { return AskedLanguage() == kEnglish; },
        [&rows] {
            for (const Row& row : rows) {
                SCOPED_TRACE(row.bitmap);
                const QImage shown = Drawn(Control(row.id));
                EXPECT_EQ(shown.size(), BitmapByName(row.bitmap).size() * 2);
                EXPECT_TRUE(SamePixels(shown, BitmapByName(row.bitmap, 2)));
            }
        });
    ThenEndWithEscape(script);
    EXPECT_EQ(RunWithScript(script), EXIT_SUCCESS);
}

// The flags, the five picture buttons and the arrow under the flag.
TEST_F(AtScaleTwo, FetchesTheDoubleSizePicturesItShows) {
    const CountingModule counting;
    EXPECT_FALSE(QuizWindowWithEnglish(counting).isNull());
    EXPECT_GE(counting.fetched, kLanguageCount + 5 + 1);
}

TEST_F(AtScaleTwo, TheIconIsTheDoubleSizeIconInTheIconsPlace) {
    CQuizApp application;
    UiScript script;
    script.Then("the quiz dialog", ActiveQuizWindow, [] {
        const QImage& icon = QuizDialog()->DialogIcon();
        EXPECT_EQ(icon.deviceIndependentSize(), QSizeF(32, 32));
        EXPECT_TRUE(SamePixels(icon, IconImage(true, 2)));
    });
    ThenEndWithEscape(script);
    EXPECT_EQ(RunWithScript(script), EXIT_SUCCESS);
}

} // namespace
} // namespace tavro::test
