// The program from start-up to its end, driven as a user drives it.
#include "app/quiz_app.h"
#include "res/module.h"
#include "res/pictures.h"
#include "res/resource.h"
#include "tests/support/quiz_driver.h"
#include "tests/support/ui_script.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

namespace tavro::test {
namespace {

// A test queues its checks with script.Then, adds ThenEnd as the last step and then calls Run,
// which starts the program and works through the steps. Checks that need the live dialog therefore
// sit inside a step and not after Run.
class StartUp : public testing::Test {
  protected:
    // Runs the program with the script; returns its exit status.
    int Run() {
        const int status = RunWithScript(script);
        // Without this, a program that ended early would pass with its checks never made.
        EXPECT_TRUE(script.Finished());
        return status;
    }

    // The program's last step: Escape ends the quiz.
    void ThenEnd() { ThenEndWithEscape(script); }

    CQuizApp application;
    UiScript script;
};

TEST_F(StartUp, NoLanguageIsCheckedAndTheEmptyAnswerBoxHasTheFocus) {
    script.Then("the quiz dialog", ActiveQuizWindow, [] {
        // The loop relies on the language ids being consecutive, from English to Portuguese.
        for (int id = IDC_LANG_ENGLISH; id <= IDC_LANG_PORTUGUESE; ++id) {
            EXPECT_FALSE(static_cast<QRadioButton*>(Control(id))->isChecked()) << id;
        }
        CQuizDlg* dialog = QuizDialog();
        // UpdateData(true) brings the controls' state into the dialog's members, so it has to come
        // before SelectedLanguage and Answer are read. A failed assertion leaves this step alone,
        // not the whole test.
        ASSERT_TRUE(dialog->UpdateData(true));
        EXPECT_EQ(dialog->SelectedLanguage(), -1);
        EXPECT_EQ(dialog->Answer(), "");
        EXPECT_EQ(static_cast<QLineEdit*>(Control(IDC_ANSWER))->text(), QString());
        EXPECT_EQ(QApplication::focusWidget(), Control(IDC_ANSWER));
    });
    ThenEnd();
    EXPECT_EQ(Run(), EXIT_SUCCESS);
}

TEST_F(StartUp, EveryArrowIsHidden) {
    script.Then("the quiz dialog", ActiveQuizWindow, [] {
        // Qt also reports a widget as not visible while its window is hidden, so this means
        // something only once the dialog is up.
        for (int id = IDC_ARROW_ENGLISH; id <= IDC_ARROW_PORTUGUESE; ++id) {
            EXPECT_FALSE(Control(id)->isVisible()) << id;
        }
    });
    ThenEnd();
    Run();
}

struct PictureRow {
    int id;
    const char* bitmap;
    int width;
    int height;
};

// The sizes are written out rather than taken from the bitmaps, so a picture replaced by one of
// another size is noticed.
const PictureRow kPictureRows[] = {
    {IDC_SCORE, "SCORE2", 168, 32},       {IDC_QUIT, "QUIT2", 71, 31},
    {IDC_GENERAL_HELP, "ART", 73, 72},    {IDC_LINE2, "LINE2", 720, 6},
    {IDC_DIRECTIONS, "DIREC", 505, 84},   {IDC_ARROW_ENGLISH, "UP", 20, 20},
    {IDC_ARROW_PORTUGUESE, "UP", 20, 20},
};

TEST_F(StartUp, EveryPictureButtonHasItsPicturesSizeAndShowsIt) {
    script.Then("the quiz dialog", ActiveQuizWindow, [] {
        for (const PictureRow& row : kPictureRows) {
            QWidget* button = Control(row.id);
            EXPECT_EQ(button->size(), QSize(row.width, row.height)) << row.bitmap;
            EXPECT_TRUE(SamePixels(Drawn(button), res::BitmapByName(row.bitmap))) << row.bitmap;
        }
    });
    ThenEnd();
    Run();
}

TEST_F(StartUp, APictureButtonLooksTheSamePressedAndFocused) {
    script.Then("the quiz dialog", ActiveQuizWindow, [] {
        auto* score = static_cast<QAbstractButton*>(Control(IDC_SCORE));
        // The idle picture has to be taken before focus and press are set, as it is what they are
        // compared with.
        const QImage idle = Drawn(score);
        score->setFocus();
        score->setDown(true);
        EXPECT_TRUE(SamePixels(Drawn(score), idle));
        // Released again so that the next step meets the button as it was. setDown emits no click,
        // so the score is never opened.
        score->setDown(false);
    });
    ThenEnd();
    Run();
}

TEST_F(StartUp, TheAnswerBoxTakesTwentyCharactersAndRefusesTheTwentyFirst) {
    script.Then("the quiz dialog", ActiveQuizWindow, [] {
        // Twenty-one keys are sent, and the final 1 is the one dropped.
        QTest::keyClicks(Control(IDC_ANSWER), QStringLiteral("123456789012345678901"));
        EXPECT_EQ(static_cast<QLineEdit*>(Control(IDC_ANSWER))->text(),
                  QStringLiteral("12345678901234567890"));
        CQuizDlg* dialog = QuizDialog();
        ASSERT_TRUE(dialog->UpdateData(true));
        EXPECT_EQ(dialog->Answer(), "12345678901234567890");
    });
    ThenEnd();
    Run();
}

// The focus button comes straight after the answer box. The hidden arrows
// and the radio buttons, which have no tab stop, are passed over; the group box and the static text
// take no focus.
TEST_F(StartUp, TabGoesThroughTheTabStopsInTemplateOrder) {
    script.Then("the quiz dialog", ActiveQuizWindow, [] {
        std::vector<int> forward;
        // Starting from the answer box, six tabs visit the other stops and the seventh comes back
        // round to it.
        for (int step = 0; step < 7; ++step) {
            // The focus widget is asked for anew each time, since the key must go to the control
            // that the last Tab reached.
            PressKey(QApplication::focusWidget(), Qt::Key_Tab);
            forward.push_back(FocusedControlId());
        }
        EXPECT_EQ(forward, (std::vector<int>{IDC_FOCUS, IDC_GENERAL_HELP, IDC_SCORE, IDC_QUIT,
                                             IDC_DIRECTIONS, IDC_LINE2, IDC_ANSWER}));
        // Qt delivers Shift+Tab as Backtab. From the answer box it wraps backwards to the last
        // stop.
        PressKey(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(FocusedControlId(), IDC_LINE2);
    });
    ThenEnd();
    Run();
}

} // namespace
} // namespace tavro::test
