// The quiz dialog's window menu and the About box it opens.
#include "app/quiz_app.h"
#include "res/resource.h"
#include "tests/support/quiz_driver.h"
#include "tests/support/ui_script.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace tavro::test {
namespace {

const QString kAboutTitle = QStringLiteral("About Tavro");

// A point of the dialog's own background, away from every control.
const QPoint kBackground(560, 250);

QDialog* AboutBox() {
    return ActiveDialogTitled(kAboutTitle);
}

class WindowMenu : public testing::Test {
  protected:
    int Run() {
        ThenEndWithEscape(script);
        const int status = RunWithScript(script);
        EXPECT_TRUE(script.Finished());
        return status;
    }

    void ThenOpenMenuWithRightClick() {
        script.Then("the quiz dialog", ActiveQuizWindow,
                    [] { ClickRight(QuizDialog()->GetSafeHwnd(), kBackground); });
    }

    void ThenChooseAbout() {
        script.Then(
            "the window menu", [] { return !ShownMenu().empty(); },
            [] { ClickMenuItem(QStringLiteral("&About Tavro")); });
    }

    CQuizApp application;
    UiScript script;
};

TEST_F(WindowMenu, HasTheAboutItemAfterASeparatorThenTheLearnersAndPracticeOptions) {
    ThenOpenMenuWithRightClick();
    script.Then(
        "the window menu", [] { return !ShownMenu().empty(); },
        [] {
            EXPECT_EQ(ShownMenu(),
                      (std::vector<QString>{"Mi&nimize", "-", "&Close", "-", "&About Tavro", "-",
                                            "&Speak each number", "Say it a&gain\tCtrl+R",
                                            "S&tandard spelling", "&Listen only", "Speaking s&peed",
                                            "With a screen reader, let it &read the numbers", "-",
                                            "&Practice"}));
            QApplication::activePopupWidget()->close();
        });
    EXPECT_EQ(Run(), EXIT_SUCCESS);
}

TEST_F(WindowMenu, OpensFromTheKeyboardInTheAnswerBox) {
    for (const Qt::Key key : {Qt::Key_F10, Qt::Key_Menu}) {
        const Qt::KeyboardModifiers modifiers =
            key == Qt::Key_F10 ? Qt::ShiftModifier : Qt::NoModifier;
        script.Then("the quiz dialog", ActiveQuizWindow,
                    [key, modifiers] { PressKey(Control(IDC_ANSWER), key, modifiers); });
        script.Then(
            "the window menu", [] { return !ShownMenu().empty(); },
            [] {
                const std::vector<QString> items = ShownMenu();
                EXPECT_NE(std::find(items.begin(), items.end(), QStringLiteral("&About Tavro")),
                          items.end());
                QApplication::activePopupWidget()->close();
            });
    }
    Run();
}

TEST_F(WindowMenu, AboutShowsTheProgramAndItsOkButtonClosesIt) {
    ThenOpenMenuWithRightClick();
    ThenChooseAbout();
    script.Then("the About box", AboutBox, [] {
        QDialog* about = AboutBox();
        std::vector<QString> texts;
        bool iconShown = false;
        for (const QLabel* label : about->findChildren<QLabel*>()) {
            iconShown = iconShown || label->pixmap().size() == QSize(32, 32);
            if (!label->text().isEmpty()) {
                texts.push_back(label->text());
            }
        }
        EXPECT_TRUE(iconShown);
        EXPECT_EQ(texts.size(), 3U);
        EXPECT_NE(std::find(texts.begin(), texts.end(), QStringLiteral("Tavro    Version 2.0")),
                  texts.end());
        EXPECT_EQ(about->palette().color(QPalette::Window), QColor(220, 220, 220));
        auto* ok = about->findChild<QPushButton*>();
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->text(), QStringLiteral("OK"));
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    script.Then("back in the quiz", ActiveQuizWindow, [] {});
    EXPECT_EQ(Run(), EXIT_SUCCESS);
}

TEST_F(WindowMenu, EscapeAndEnterCloseTheAboutBoxAndTheQuizGoesOn) {
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
        ThenOpenMenuWithRightClick();
        ThenChooseAbout();
        script.Then("the About box", AboutBox,
                    [key] { PressKey(QApplication::focusWidget(), key); });
    }
    script.Then("back in the quiz", ActiveQuizWindow, [] {
        EXPECT_EQ(AboutBox(), nullptr);
        EXPECT_EQ(QApplication::focusWidget(), Control(IDC_ANSWER));
    });
    EXPECT_EQ(Run(), EXIT_SUCCESS);
}

TEST_F(WindowMenu, CloseEndsTheQuiz) {
    ThenOpenMenuWithRightClick();
    script.Then(
        "the window menu", [] { return !ShownMenu().empty(); },
        [] { ClickMenuItem(QStringLiteral("&Close")); });
    script.Start();
    EXPECT_EQ(tk::AfxRunApplication(), EXIT_SUCCESS);
    EXPECT_TRUE(script.Finished());
}

} // namespace
} // namespace tavro::test
