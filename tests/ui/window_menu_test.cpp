// The quiz dialog's window menu and the About box it opens.
#include "app/quiz_app.h"
#include "res/resource.h"
#include "tests/support/quiz_driver.h"
#include "tests/support/ui_script.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace tavro::test {
namespace {

// Serves twice: as the title that finds the open box, and as the name a screen reader gets for the
// menu item, which is the caption "&About Tavro" without its mark.
const QString kAboutTitle = QStringLiteral("About Tavro");

// A point of the dialog's own background, away from every control.
const QPoint kBackground(560, 250);

// Null while no active dialog has that title, so it works both as the condition of a script step
// and as the way to reach the box inside one.
QDialog* AboutBox() {
    return ActiveDialogTitled(kAboutTitle);
}

// The menu's items that share their mnemonic with an item above them: the
// key would reach only the first.
std::vector<QString> SharedMnemonics(const std::vector<QString>& items) {
    std::vector<QChar> keys;
    std::vector<QString> shared;
    for (const QString& item : items) {
        const qsizetype mark = item.indexOf(QLatin1Char('&'));
        // A separator or a caption without a mark has no key to share. The second test keeps a
        // mark at the very end from reading past the caption.
        if (mark < 0 || mark + 1 >= item.size()) {
            continue;
        }
        // Case does not tell mnemonics apart: "&Speak each number" counts as s, while "S&tandard
        // spelling" counts as t.
        const QChar key = item.at(mark + 1).toLower();
        if (std::find(keys.begin(), keys.end(), key) != keys.end()) {
            shared.push_back(item);
        }
        keys.push_back(key);
    }
    return shared;
}

// Each test queues its steps in the script and then plays them against the running quiz. The
// lambdas look up windows, menus and controls when their step runs, not when it is queued.
class WindowMenu : public testing::Test {
  protected:
    // Call it after the test's own steps are queued, since it adds the closing Escape behind them.
    // The exit status alone would not show that a step was left waiting, so the script must also
    // report that it finished.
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

    // Needs a step before it that opens the menu. The item is named by its full caption, mnemonic
    // mark included.
    void ThenChooseAbout() {
        script.Then(
            "the window menu", [] { return !ShownMenu().empty(); },
            [] { ClickMenuItem(QStringLiteral("&About Tavro")); });
    }

    // Declared before the script, so it is built first and destroyed last.
    CQuizApp application;
    UiScript script;
};

TEST_F(WindowMenu, HasTheAboutItemAfterASeparatorThenTheLearnersAndPracticeOptions) {
    ThenOpenMenuWithRightClick();
    script.Then(
        "the window menu", [] { return !ShownMenu().empty(); },
        [] {
            // Separators count as entries, which puts "&About Tavro" at index 4 and "Say it
            // a&gain" at index 7. The screen reader tests below fetch those items by the same
            // numbers, so a change of order here must be carried over there.
            EXPECT_EQ(ShownMenu(),
                      (std::vector<QString>{"Mi&nimize", "-", "&Close", "-", "&About Tavro", "-",
                                            "&Speak each number", "Say it a&gain\tCtrl+R",
                                            "S&tandard spelling", "&Listen only", "Spea&king speed",
                                            "With a screen reader, let it &read the numbers", "-",
                                            "&Practice"}));
            // The ten captions use n, c, a, s, g, t, l, k, r and p; a new item needs a letter
            // outside these.
            EXPECT_EQ(SharedMnemonics(ShownMenu()), std::vector<QString>{});
            // Closed by hand, so that the Escape added by Run meets the dialog and not an open
            // menu.
            QApplication::activePopupWidget()->close();
        });
    EXPECT_EQ(Run(), EXIT_SUCCESS);
}

TEST_F(WindowMenu, OpensFromTheKeyboardInTheAnswerBox) {
    for (const Qt::Key key : {Qt::Key_F10, Qt::Key_Menu}) {
        // F10 opens the context menu only together with Shift; the Menu key does it alone.
        const Qt::KeyboardModifiers modifiers =
            key == Qt::Key_F10 ? Qt::ShiftModifier : Qt::NoModifier;
        // The key and its modifiers are captured by copy, because the loop is over by the time the
        // step runs.
        script.Then("the quiz dialog", ActiveQuizWindow,
                    [key, modifiers] { PressKey(Control(IDC_ANSWER), key, modifiers); });
        script.Then(
            "the window menu", [] { return !ShownMenu().empty(); },
            [] {
                // Kept in a local so that both iterators come from one vector; two calls would
                // give iterators of two different ones.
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
            // A label without a picture gives a null pixmap of size 0 by 0, so it cannot pass for
            // the icon.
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
        // A failed assertion leaves only this lambda, before the null button is used; the test
        // function itself goes on.
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->text(), QStringLiteral("OK"));
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    // The empty action is enough: the step's condition, the quiz window being active again, shows
    // that the click closed the box.
    script.Then("back in the quiz", ActiveQuizWindow, [] {});
    EXPECT_EQ(Run(), EXIT_SUCCESS);
}

TEST_F(WindowMenu, EscapeAndEnterCloseTheAboutBoxAndTheQuizGoesOn) {
    // Both rounds go into one script. The second can open the menu only from the active quiz
    // window, so it also depends on Escape having closed the first box.
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
        ThenOpenMenuWithRightClick();
        ThenChooseAbout();
        script.Then("the About box", AboutBox,
                    [key] { PressKey(QApplication::focusWidget(), key); });
    }
    script.Then("back in the quiz", ActiveQuizWindow, [] {
        EXPECT_EQ(AboutBox(), nullptr);
        // The keyboard focus must return to the answer box, or the learner could not go on typing.
        EXPECT_EQ(QApplication::focusWidget(), Control(IDC_ANSWER));
    });
    EXPECT_EQ(Run(), EXIT_SUCCESS);
}

// How a screen reader meets an item of the window menu.
struct ReadItem {
    QString name;
    QAccessible::Role role;
    // False both for an unchecked item and for one that cannot be checked; the role tells the two
    // apart.
    bool checked;
    bool greyed;
};

// The items of an open menu as a reader reads them; each must be found again
// at its index among the menu's children, or Orca takes it for a leftover
// and says nothing of it.
std::vector<ReadItem> ReadItems(QAccessibleInterface* menu) {
    std::vector<ReadItem> items;
    for (int index = 0; index < menu->childCount(); ++index) {
        QAccessibleInterface* item = menu->child(index);
        EXPECT_NE(item, nullptr) << index;
        // Skips the item by hand, since a fatal assertion cannot be used in a function that
        // returns a value.
        if (item == nullptr) {
            continue;
        }
        EXPECT_EQ(menu->indexOfChild(item), index) << item->text(QAccessible::Name).toStdString();
        EXPECT_EQ(item->parent(), menu) << item->text(QAccessible::Name).toStdString();
        // Separators are checked for index and parent like the rest but left out of the result, so
        // positions in the returned list differ from child indexes.
        if (item->role() != QAccessible::Separator) {
            items.push_back({item->text(QAccessible::Name), item->role(),
                             item->state().checked != 0, item->state().disabled != 0});
        }
    }
    return items;
}

// GoogleTest finds this by the type's namespace and prints readable items when a comparison fails.
void PrintTo(const ReadItem& item, std::ostream* out) {
    *out << item.name.toStdString() << " role " << item.role << (item.checked ? " checked" : "")
         << (item.greyed ? " greyed" : "");
}

// Needed by the comparison of whole lists and by std::find.
bool operator==(const ReadItem& first, const ReadItem& second) {
    return first.name == second.name && first.role == second.role &&
           first.checked == second.checked && first.greyed == second.greyed;
}

// An item with a check mark is a check box, checked or not, the role that
// carries its state to Orca; a submenu's item is a menu, whose child is the
// submenu; greyed items are there, greyed; names leave out the mnemonic's
// mark and the key, which is the item's shortcut.
TEST_F(WindowMenu, ScreenReadersReadEachItemWithItsRoleAndState) {
    constexpr auto kCheck = QAccessible::CheckBox;
    constexpr auto kItem = QAccessible::MenuItem;
    constexpr auto kMenu = QAccessible::PopupMenu;
    ThenOpenMenuWithRightClick();
    script.Then(
        "the window menu", [] { return !ShownMenu().empty(); },
        [=] {
            QAccessibleInterface* menu =
                QAccessible::queryAccessibleInterface(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            EXPECT_EQ(menu->role(), kMenu);
            EXPECT_EQ(ReadItems(menu),
                      (std::vector<ReadItem>{
                          {QStringLiteral("Minimize"), kItem, false, false},
                          {QStringLiteral("Close"), kItem, false, false},
                          {QStringLiteral("About Tavro"), kItem, false, false},
                          {QStringLiteral("Speak each number"), kCheck, false, false},
                          {QStringLiteral("Say it again"), kItem, false, true},
                          {QStringLiteral("Standard spelling"), kCheck, false, false},
                          {QStringLiteral("Listen only"), kCheck, false, false},
                          {QStringLiteral("Speaking speed"), kMenu, false, false},
                          {QStringLiteral("With a screen reader, let it read the numbers"), kCheck,
                           false, false},
                          {QStringLiteral("Practice"), kMenu, false, false}}));
            // A child index, with three separators counted before it; in the list from ReadItems
            // the same item stands at index 4.
            QAccessibleInterface* sayAgain = menu->child(7);
            ASSERT_NE(sayAgain, nullptr);
            EXPECT_EQ(sayAgain->text(QAccessible::Accelerator), QStringLiteral("Ctrl+R"));
            // A greyed item must offer no action, or a reader could try to press it.
            EXPECT_TRUE(sayAgain->actionInterface()->actionNames().isEmpty());

            QAccessibleInterface* practice = menu->child(menu->childCount() - 1);
            ASSERT_EQ(practice->childCount(), 1);
            QAccessibleInterface* submenu = practice->child(0);
            EXPECT_EQ(submenu->parent(), practice);
            EXPECT_EQ(submenu->text(QAccessible::Name), QStringLiteral("Practice"));
            const std::vector<ReadItem> items = ReadItems(submenu);
            // Must hold before front() is called, which is undefined on an empty vector.
            ASSERT_FALSE(items.empty());
            EXPECT_EQ(items.front(),
                      (ReadItem{QStringLiteral("Numbers up to"), kMenu, false, false}));
            EXPECT_NE(std::find(items.begin(), items.end(),
                                ReadItem{QStringLiteral("Keep my progress"), kCheck, false, false}),
                      items.end());
            QApplication::activePopupWidget()->close();
        });
    EXPECT_EQ(Run(), EXIT_SUCCESS);
}

// A screen reader's press on an item chooses it as Enter on it would: the
// menu closes and the dialog runs the item's command.
TEST_F(WindowMenu, AReadersPressChoosesTheItem) {
    ThenOpenMenuWithRightClick();
    script.Then(
        "the window menu", [] { return !ShownMenu().empty(); },
        [] {
            QAccessibleInterface* menu =
                QAccessible::queryAccessibleInterface(QApplication::activePopupWidget());
            QAccessibleInterface* about = menu->child(4);
            ASSERT_NE(about, nullptr);
            // Makes sure index 4 is still the About item before it is pressed, so that a reordered
            // menu fails here and does not run another command.
            ASSERT_EQ(about->text(QAccessible::Name), kAboutTitle);
            about->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        });
    script.Then("the About box", AboutBox,
                [] { PressKey(QApplication::focusWidget(), Qt::Key_Escape); });
    script.Then("back in the quiz", ActiveQuizWindow, [] { EXPECT_FALSE(MenuOpen()); });
    EXPECT_EQ(Run(), EXIT_SUCCESS);
}

TEST_F(WindowMenu, CloseEndsTheQuiz) {
    ThenOpenMenuWithRightClick();
    script.Then(
        "the window menu", [] { return !ShownMenu().empty(); },
        [] { ClickMenuItem(QStringLiteral("&Close")); });
    // Run is not used here: Close ends the quiz itself, which leaves no dialog for its final
    // Escape. The script is started first because the next call returns only when the quiz is
    // over.
    script.Start();
    EXPECT_EQ(tk::AfxRunApplication(), EXIT_SUCCESS);
    EXPECT_TRUE(script.Finished());
}

} // namespace
} // namespace tavro::test
