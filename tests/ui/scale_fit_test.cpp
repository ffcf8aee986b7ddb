// The quiz dialog at a scale factor above 1 (the test runs once for each of
// several QT_SCALE_FACTOR values): no caption of a radio button or static
// text is cut off at its control's right edge.
#include "app/quiz_app.h"
#include "tests/support/quiz_driver.h"
#include "tests/support/ui_script.h"

#include <QApplication>
#include <QLabel>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

namespace tavro::test {
namespace {

// Whether a column of the control's picture, in device pixels, holds any of
// the caption's dark ink.
bool InkInColumn(const QImage& image, int x) {
    for (int y = 0; y < image.height(); ++y) {
        if (qGray(image.pixel(x, y)) < 128) {
            return true;
        }
    }
    return false;
}

QImage Picture(QWidget* widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The same control, beside the dialog, as wide again as it needs: its
// caption then shows in full.
template <typename Control> QImage PictureUncut(const Control* control) {
    Control copy(control->text());
    copy.setFont(control->font());
    copy.setPalette(control->palette());
    if constexpr (std::is_same_v<Control, QLabel>) {
        copy.setAlignment(control->alignment());
        copy.setWordWrap(control->wordWrap());
    }
    copy.resize(control->width() * 2, control->height());
    return Picture(&copy);
}

// The caption's ink lies inside its control: the control as the dialog
// shows it holds every column of ink that the uncut control shows.
template <typename Control> void ExpectWholeCaption(Control* control) {
    SCOPED_TRACE(control->text().toStdString());
    const QImage shown = Picture(control);
    const QImage uncut = PictureUncut(control);
    ASSERT_EQ(shown.devicePixelRatio(), qApp->devicePixelRatio());
    int lastInk = -1;
    for (int x = 0; x < uncut.width(); ++x) {
        lastInk = InkInColumn(uncut, x) ? x : lastInk;
    }
    ASSERT_GE(lastInk, 0) << "the caption shows no ink at all";
    EXPECT_LT(lastInk, shown.width())
        << "the caption needs " << lastInk + 1 << " device pixels, its control has "
        << shown.width() << " at scale " << qApp->devicePixelRatio();
}

TEST(AtEveryScale, NoCaptionIsCutOff) {
    ASSERT_GT(qApp->devicePixelRatio(), 1.0) << "run with QT_SCALE_FACTOR above 1";
    CQuizApp application;
    UiScript script;
    int checked = 0;
    script.Then("the quiz dialog", ActiveQuizWindow, [&checked] {
        QWidget* dialog = QuizDialog()->GetSafeHwnd();
        for (QRadioButton* radio : dialog->findChildren<QRadioButton*>()) {
            ExpectWholeCaption(radio);
            ++checked;
        }
        for (QLabel* label : dialog->findChildren<QLabel*>()) {
            if (!label->text().isEmpty()) {
                ExpectWholeCaption(label);
                ++checked;
            }
        }
    });
    ThenEndWithEscape(script);
    RunWithScript(script);
    EXPECT_TRUE(script.Finished());
    // The eight language buttons and the answer box's label.
    EXPECT_EQ(checked, 9);
}

} // namespace
} // namespace tavro::test
