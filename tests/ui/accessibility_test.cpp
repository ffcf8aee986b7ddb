// The quiz dialog as a screen reader reads it through Qt's accessibility
// interfaces: names and roles, the painted question and feedback as texts,
// the events that announce them, mnemonics without Alt, and a window that
// looks the same whether a screen reader listens or not.
#include "answer_check.h"
#include "cp1252.h"
#include "number_source.h"
#include "quiz_app.h"
#include "quiz_driver.h"
#include "quiz_paint.h"
#include "quiz_screen.h"
#include "resource.h"
#include "speller.h"
#include "ui_script.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace tavro::test {
namespace {

// An event as a screen reader would have heard it.
struct HeardEvent {
    QAccessible::Event type;
    QObject* object;
    QString name;
};

std::vector<HeardEvent>& Heard() {
    static std::vector<HeardEvent> heard;
    return heard;
}

void Listen(QAccessibleEvent* event) {
    QAccessibleInterface* source = event->accessibleInterface();
    Heard().push_back({event->type(), event->object(),
                       source != nullptr ? source->text(QAccessible::Name) : QString()});
}

QAccessibleInterface* AccessibleControl(int id) {
    return QAccessible::queryAccessibleInterface(Control(id));
}

QAccessibleInterface* AccessibleDialog() {
    return QAccessible::queryAccessibleInterface(QuizDialog()->GetSafeHwnd());
}

// The dialog's child that reads a painted text: "Question" or "Feedback".
QAccessibleInterface* PaintedText(const QString& description) {
    QAccessibleInterface* dialog = AccessibleDialog();
    for (int index = 0; index < dialog->childCount(); ++index) {
        QAccessibleInterface* child = dialog->child(index);
        if (child != nullptr && child->role() == QAccessible::StaticText &&
            child->text(QAccessible::Description) == description) {
            return child;
        }
    }
    return nullptr;
}

QString NameOf(QAccessibleInterface* text) {
    return text != nullptr ? text->text(QAccessible::Name) : QStringLiteral("<none>");
}

// Painted words as a reader hears them: one blank for each run of blanks.
QString Read(const std::string& painted) {
    return tk::DecodeCp1252(painted).simplified();
}

// An area of the dialog's client area on the screen, as accessibility gives places.
QRect OnScreen(const QRect& area) {
    return {QuizDialog()->GetSafeHwnd()->mapToGlobal(area.topLeft()), area.size()};
}

// What a screen reader asks of every object: name, description, role,
// state, place, text and actions.
void ReadEverything(QAccessibleInterface* node) {
    if (node == nullptr) {
        return;
    }
    node->text(QAccessible::Name);
    node->text(QAccessible::Description);
    node->role();
    node->state();
    node->rect();
    if (QAccessibleTextInterface* text = node->textInterface()) {
        text->text(0, text->characterCount());
    }
    if (QAccessibleActionInterface* actions = node->actionInterface()) {
        actions->actionNames();
    }
    for (int index = 0; index < node->childCount(); ++index) {
        ReadEverything(node->child(index));
    }
}

int CheckedLanguage() {
    for (int language = 0; language < kLanguageCount; ++language) {
        if (static_cast<QAbstractButton*>(Control(IDC_LANG_ENGLISH + language))->isChecked()) {
            return language;
        }
    }
    return -1;
}

// The quiz with a screen reader listening: accessibility is active and every
// event is heard.
class Accessibility : public testing::Test {
  protected:
    int Run() {
        ThenEndWithEscape(script);
        const int status = RunWithScript(script);
        EXPECT_TRUE(script.Finished());
        return status;
    }

    void ThenChoose(int language) { ThenChooseLanguage(script, language); }

    // Types the answer and clicks Score; waits until it is scored and painted.
    void ThenAnswer(std::function<std::string()> answer) {
        auto attempts = std::make_shared<int>();
        script.Then("the question", ActiveQuizWindow, [attempts, answer] {
            *attempts = TheDrill().Book().totalAttempts;
            TypeAnswer(answer());
            ClickControl(IDC_SCORE);
        });
        script.Then(
            "the feedback",
            [attempts] {
                return ActiveQuizWindow() && TheDrill().Book().totalAttempts > *attempts;
            },
            [] {});
    }

    CQuizApp application;
    UiScript script;
};

struct NamedControl {
    int id;
    QString name;
    QAccessible::Role role;
};

TEST_F(Accessibility, EveryControlHasANameAndItsRole) {
    const std::vector<NamedControl> controls = {
        {IDC_LANG_ENGLISH, QStringLiteral("English"), QAccessible::RadioButton},
        {IDC_LANG_SPANISH, QStringLiteral("Español"), QAccessible::RadioButton},
        {IDC_LANG_FRENCH, QStringLiteral("Français"), QAccessible::RadioButton},
        {IDC_LANG_PORTUGUESE, QStringLiteral("Português"), QAccessible::RadioButton},
        {IDC_ANSWER, QStringLiteral("What is the number?"), QAccessible::EditableText},
        {IDC_ARROW_ENGLISH, QStringLiteral("English"), QAccessible::Button},
        {IDC_ARROW_GERMAN, QStringLiteral("Deutsch"), QAccessible::Button},
        {IDC_ARROW_SPANISH, QStringLiteral("Español"), QAccessible::Button},
        {IDC_ARROW_FRENCH, QStringLiteral("Français"), QAccessible::Button},
        {IDC_ARROW_ITALIAN, QStringLiteral("Italiano"), QAccessible::Button},
        {IDC_ARROW_SWEDISH, QStringLiteral("Svenska"), QAccessible::Button},
        {IDC_ARROW_DUTCH, QStringLiteral("Dutch"), QAccessible::Button},
        {IDC_ARROW_PORTUGUESE, QStringLiteral("Português"), QAccessible::Button},
        {IDC_SCORE, QStringLiteral("Score"), QAccessible::Button},
        {IDC_QUIT, QStringLiteral("Exit"), QAccessible::Button},
        {IDC_GENERAL_HELP, QStringLiteral("Help"), QAccessible::Button},
        {IDC_DIRECTIONS, QStringLiteral("Directions"), QAccessible::Button},
        {IDC_LINE2, QString(), QAccessible::Separator},
    };
    script.Then("the quiz", ActiveQuizWindow, [&controls] {
        for (const NamedControl& control : controls) {
            QAccessibleInterface* accessible = AccessibleControl(control.id);
            ASSERT_NE(accessible, nullptr) << control.id;
            EXPECT_EQ(accessible->text(QAccessible::Name), control.name) << control.id;
            EXPECT_EQ(accessible->role(), control.role) << control.id;
        }
        EXPECT_EQ(AccessibleControl(IDC_DIRECTIONS)->text(QAccessible::Description),
                  QStringLiteral("(1)  Select a language\n(2)  Enter the number displayed using "
                                 "only digits 0 thru 9  (no commas)\n(3)  Click the \"Score\" "
                                 "button"));
        // The separator is no button: a reader offers no press on it.
        QAccessibleActionInterface* actions = AccessibleControl(IDC_LINE2)->actionInterface();
        EXPECT_TRUE(actions == nullptr ||
                    !actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        EXPECT_TRUE(AccessibleControl(IDC_SCORE)->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
        // Before a language, nothing is painted to read.
        EXPECT_EQ(NameOf(PaintedText(QStringLiteral("Question"))), QString());
        EXPECT_TRUE(PaintedText(QStringLiteral("Question"))->state().invisible);
    });
    Run();
}

// The focus button, which draws nothing, says what Enter does on it.
TEST_F(Accessibility, TheFocusButtonIsNamed) {
    script.Then("the quiz", ActiveQuizWindow, [] {
        ASSERT_NE(Control(IDC_FOCUS), nullptr);
        EXPECT_EQ(AccessibleControl(IDC_FOCUS)->text(QAccessible::Name),
                  QStringLiteral("Score the answer"));
    });
    Run();
}

// A reader's toggle on a language button is a click, as on Windows: the
// language is chosen and asked, not just checked.
TEST_F(Accessibility, AReadersActionOnALanguageButtonChoosesIt) {
    script.Then("the quiz", ActiveQuizWindow, [] {
        QAccessibleActionInterface* actions =
            AccessibleControl(IDC_LANG_ITALIAN)->actionInterface();
        ASSERT_NE(actions, nullptr);
        ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
        actions->doAction(QAccessibleActionInterface::toggleAction());
    });
    script.Then(
        "the question", [] { return AskedLanguage() == kItalian; },
        [] {
            EXPECT_EQ(CheckedLanguage(), kItalian);
            EXPECT_TRUE(AccessibleControl(IDC_LANG_ITALIAN)->state().checked);
            EXPECT_EQ(QApplication::focusWidget(), Control(IDC_ANSWER));
        });
    Run();
}

// The question is a text of the dialog in every language: the words painted,
// decoded as painted, with a blank for each run of blanks, at the painted place.
TEST_F(Accessibility, TheQuestionIsReadWhereItIsPainted) {
    for (int language = 0; language < kLanguageCount; ++language) {
        ThenChoose(language);
        script.Then("the question", ActiveQuizWindow, [language] {
            QAccessibleInterface* question = PaintedText(QStringLiteral("Question"));
            ASSERT_NE(question, nullptr);
            const QString expected = Read(Spelled(language, CurrentNumber()));
            EXPECT_EQ(question->text(QAccessible::Name), expected) << language;
            EXPECT_FALSE(question->state().invisible);
            QAccessibleTextInterface* text = question->textInterface();
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(text->text(0, text->characterCount()), expected);
            const QRect painted = Where(Screen(), QColor(0, 0, 150), QuestionBand());
            EXPECT_TRUE(question->rect().contains(OnScreen(painted))) << language;
            EXPECT_EQ(question->rect().top(), OnScreen(QuestionBand()).top());
            QAccessibleInterface* dialog = AccessibleDialog();
            EXPECT_EQ(dialog->child(dialog->indexOfChild(question)), question);
            EXPECT_EQ(question->parent(), dialog);
            const QPoint middle = question->rect().center();
            EXPECT_EQ(dialog->childAt(middle.x(), middle.y()), question);
        });
    }
    Run();
}

// "Right!" and the score line; "Sorry.", the words of the number asked, the
// correct answer and the score line: each line read once, at the block's place.
TEST_F(Accessibility, TheFeedbackIsReadAfterARightAndAWrongAnswer) {
    auto asked = std::make_shared<std::string>();
    ThenChoose(kGerman);
    ThenAnswer([] { return CurrentNumber(); });
    script.Then("the feedback", ActiveQuizWindow, [] {
        QAccessibleInterface* feedback = PaintedText(QStringLiteral("Feedback"));
        ASSERT_NE(feedback, nullptr);
        EXPECT_EQ(NameOf(feedback), QStringLiteral("Right!\n[1 : 1] (Overall: 100.00%)"));
        const QImage screen = Screen();
        EXPECT_TRUE(
            feedback->rect().contains(OnScreen(Where(screen, QColor(0, 90, 0), FeedbackBand()))));
        EXPECT_TRUE(feedback->rect().contains(OnScreen(Where(screen, Qt::black, FeedbackBand()))));
    });
    ThenAnswer([asked] {
        *asked = CurrentNumber();
        return WrongAnswer();
    });
    script.Then("the feedback", ActiveQuizWindow, [asked] {
        QAccessibleInterface* feedback = PaintedText(QStringLiteral("Feedback"));
        ASSERT_NE(feedback, nullptr);
        const QString expected = QStringLiteral("Sorry.\n") + Read(Spelled(kGerman, *asked)) +
                                 QStringLiteral("\nThe correct answer was ") +
                                 QString::fromStdString(*asked) +
                                 QStringLiteral("\n[1 : 2] (Overall: 50.00%)");
        EXPECT_EQ(NameOf(feedback), expected);
        const QImage screen = Screen();
        EXPECT_TRUE(feedback->rect().contains(
            OnScreen(Where(screen, QColor(128, 0, 128), FeedbackBand()))));
        EXPECT_TRUE(feedback->rect().contains(OnScreen(Where(screen, Qt::black, FeedbackBand()))));
    });
    Run();
}

// The quiz with a screen reader listening on the accessibility bus, in the
// session that accessibility_session.sh provides: Qt's bridge to AT-SPI is
// active, and the events it would send are heard here.
class ScreenReader : public Accessibility {
  protected:
    void SetUp() override {
        if (!qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON")) {
            FAIL() << "no accessibility bus; runs under accessibility_session.sh";
        }
        ASSERT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }, 5000));
        Heard().clear();
        previousHandler_ = QAccessible::installUpdateHandler(Listen);
    }
    void TearDown() override { QAccessible::installUpdateHandler(previousHandler_); }

    QAccessible::UpdateHandler previousHandler_ = nullptr;
};

// A new question and new feedback are announced with their new words; a paint
// that keeps the question announces nothing again.
TEST_F(ScreenReader, NewWordsAreAnnounced) {
    const auto heardName = [](const QString& description, const QString& name) {
        QAccessibleInterface* text = PaintedText(description);
        for (const HeardEvent& event : Heard()) {
            if (event.type == QAccessible::NameChanged && text != nullptr &&
                event.object == text->object() && event.name == name) {
                return true;
            }
        }
        return false;
    };
    ThenChoose(kEnglish);
    script.Then("the question", ActiveQuizWindow, [heardName] {
        const QString words = Read(Spelled(kEnglish, CurrentNumber()));
        EXPECT_TRUE(heardName(QStringLiteral("Question"), words));
        const std::size_t before = Heard().size();
        QuizDialog()->GetSafeHwnd()->repaint(Control(IDC_ANSWER)->geometry());
        EXPECT_EQ(Heard().size(), before);
        TypeAnswer(CurrentNumber());
        ClickControl(IDC_SCORE);
    });
    script.Then(
        "the feedback", [] { return ActiveQuizWindow() && TheDrill().Book().totalAttempts == 1; },
        [heardName] {
            EXPECT_TRUE(heardName(QStringLiteral("Feedback"),
                                  QStringLiteral("Right!\n[1 : 1] (Overall: 100.00%)")));
            EXPECT_TRUE(
                heardName(QStringLiteral("Question"), Read(Spelled(kEnglish, CurrentNumber()))));
            const bool textReplaced =
                std::any_of(Heard().begin(), Heard().end(), [](const HeardEvent& event) {
                    return event.type == QAccessible::TextUpdated;
                });
            EXPECT_TRUE(textReplaced);
        });
    Run();
}

// Whether a screen reader listens or not, and after it has read every
// object of the window, the window shows the same pixels: a repaint in the
// same state, keeping the question, gives the same image, at start, after a
// right and after a wrong answer. Runs without a reader and, under
// accessibility_session.sh, with Qt's bridge to AT-SPI active.
TEST_F(Accessibility, ReadingTheWindowChangesNoPixel) {
    const auto sameAfterReading = [](const char* when) {
        QWidget* window = QuizDialog()->GetSafeHwnd();
        const QImage before = Screen();
        ReadEverything(AccessibleDialog());
        // All but one pixel of the question line: the paint keeps the question.
        const QPoint corner = QuestionArea().topLeft();
        window->repaint(QRegion(window->rect()) - QRegion(corner.x(), corner.y(), 1, 1));
        EXPECT_TRUE(SamePixels(before, Screen())) << when;
    };
    script.Then("the quiz", ActiveQuizWindow, [sameAfterReading] { sameAfterReading("start"); });
    ThenChoose(kFrench);
    ThenAnswer([] { return CurrentNumber(); });
    script.Then("the quiz", ActiveQuizWindow, [sameAfterReading] { sameAfterReading("right"); });
    ThenAnswer([] { return WrongAnswer(); });
    script.Then("the quiz", ActiveQuizWindow, [sameAfterReading] { sameAfterReading("wrong"); });
    Run();
}

// The window as a user sees it at start, after a right and after a wrong
// answer, saved for same_window_for_readers.sh, which compares the images of
// a run with a screen reader listening and of a run without. The number
// asked differs from run to run, so the question line and the two lines that
// spell numbers are blanked; other tests check them against the painter.
TEST_F(Accessibility, SavesTheWindowForComparison) {
    const QString directory = qEnvironmentVariable("TAVRO_WINDOW_IMAGES");
    if (directory.isEmpty()) {
        FAIL() << "set TAVRO_WINDOW_IMAGES to a directory to save the images "
                  "(same_window_for_readers.sh does)";
    }
    const auto save = [directory](const char* name) {
        QImage image = Screen();
        QPainter blank(&image);
        blank.fillRect(QuestionBand(), Qt::magenta);
        blank.fillRect(QRect(125, 380, image.width(), 35), Qt::magenta);
        blank.end();
        ASSERT_TRUE(image.save(QDir(directory).filePath(QString::fromLatin1(name) + ".png")));
    };
    // Qt's bridge comes on just after start-up: the start is painted anew
    // once it is on. Before a language is chosen a paint asks nothing.
    const bool listening = !qEnvironmentVariableIsSet("TAVRO_NO_SCREEN_READER");
    script.Then(
        "the quiz",
        [listening] { return ActiveQuizWindow() && (!listening || QAccessible::isActive()); },
        [save] {
            QuizDialog()->GetSafeHwnd()->repaint();
            save("start");
        });
    ThenChoose(kFrench);
    ThenAnswer([] { return CurrentNumber(); });
    script.Then("the quiz", ActiveQuizWindow, [save] { save("right"); });
    ThenAnswer([] { return WrongAnswer(); });
    script.Then("the quiz", ActiveQuizWindow, [save] { save("wrong"); });
    Run();
    QFile reader(QDir(directory).filePath(QStringLiteral("reader")));
    ASSERT_TRUE(reader.open(QIODevice::WriteOnly));
    reader.write(QAccessible::isActive() ? "listening\n" : "none\n");
}

// Mnemonics without Alt where the focus takes no characters; typed where it
// does; Alt and the letter everywhere.
struct MnemonicRow {
    const char* name;
    int focus;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int language; // the language chosen, or -1
    QString typed;
};

void PrintTo(const MnemonicRow& row, std::ostream* out) {
    *out << row.name;
}

class Mnemonics : public Accessibility, public testing::WithParamInterface<MnemonicRow> {};

TEST_P(Mnemonics, ChooseALanguageOrType) {
    const MnemonicRow row = GetParam();
    script.Then("the quiz", ActiveQuizWindow, [row] {
        Control(row.focus)->setFocus(Qt::TabFocusReason);
        PressKey(Control(row.focus), row.key, row.modifiers);
    });
    if (row.language >= 0) {
        // A mnemonic's click comes a little after its press.
        script.Then(
            "the question", [row] { return ActiveQuizWindow() && AskedLanguage() == row.language; },
            [] {});
    } else {
        // Nothing is to come: as long as a mnemonic's click would take.
        script.Wait(std::chrono::milliseconds(250));
    }
    script.Then("the keys' effect", ActiveQuizWindow, [row] {
        EXPECT_EQ(CheckedLanguage(), row.language);
        EXPECT_EQ(AskedLanguage(), row.language);
        EXPECT_EQ(static_cast<QLineEdit*>(Control(IDC_ANSWER))->text(), row.typed);
        if (row.language >= 0) {
            EXPECT_EQ(QApplication::focusWidget(), Control(IDC_ANSWER));
        }
    });
    Run();
}

INSTANTIATE_TEST_SUITE_P(
    Keys, Mnemonics,
    testing::Values(
        MnemonicRow{"LetterOnHelp", IDC_GENERAL_HELP, Qt::Key_D, Qt::NoModifier, kGerman, {}},
        MnemonicRow{"LetterOnExit", IDC_QUIT, Qt::Key_A, Qt::NoModifier, kSpanish, {}},
        MnemonicRow{"ShiftLetterOnScore", IDC_SCORE, Qt::Key_V, Qt::ShiftModifier, kSwedish, {}},
        MnemonicRow{
            "LetterOnDirections", IDC_DIRECTIONS, Qt::Key_P, Qt::NoModifier, kPortuguese, {}},
        MnemonicRow{"LetterWithoutMnemonic", IDC_GENERAL_HELP, Qt::Key_X, Qt::NoModifier, -1, {}},
        MnemonicRow{"LetterInTheAnswerBox", IDC_ANSWER, Qt::Key_D, Qt::NoModifier, -1,
                    QStringLiteral("d")},
        MnemonicRow{"AltLetterInTheAnswerBox", IDC_ANSWER, Qt::Key_U, Qt::AltModifier, kDutch, {}},
        MnemonicRow{"AltLetterOnHelp", IDC_GENERAL_HELP, Qt::Key_I, Qt::AltModifier, kItalian, {}}),
    [](const testing::TestParamInfo<MnemonicRow>& info) { return std::string(info.param.name); });

// Help and Exit by Tab and Space; the window menu, with About, by its key.
TEST_F(Accessibility, EveryCommandIsReachedFromTheKeyboard) {
    const auto tabTo = [](int id) {
        for (int step = 0; step < 10 && FocusedControlId() != id; ++step) {
            PressKey(QApplication::focusWidget(), Qt::Key_Tab);
        }
        ASSERT_EQ(FocusedControlId(), id);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    };
    auto help = std::make_shared<QString>();
    auto quit = std::make_shared<QString>();
    script.Then("the quiz", ActiveQuizWindow, [tabTo] { tabTo(IDC_GENERAL_HELP); });
    script.Then("the help", ActiveMessageBox, [help] {
        *help = ActiveMessageBox()->windowTitle();
        QTest::keyClick(ActiveMessageBox(), Qt::Key_Return);
    });
    script.Then("the quiz", ActiveQuizWindow, [tabTo] { tabTo(IDC_QUIT); });
    script.Then("the question", ActiveMessageBox, [quit] {
        *quit = ActiveMessageBox()->windowTitle();
        QTest::mouseClick(ActiveMessageBox()->button(QMessageBox::No), Qt::LeftButton);
    });
    script.Then("the quiz", ActiveQuizWindow, [] { PressKey(Control(IDC_QUIT), Qt::Key_Menu); });
    script.Then(
        "the window menu", [] { return !ShownMenu().empty(); },
        [] {
            const std::vector<QString> menu = ShownMenu();
            EXPECT_NE(std::find(menu.begin(), menu.end(), QStringLiteral("&About Tavro")),
                      menu.end());
            QApplication::activePopupWidget()->close();
        });
    Run();
    EXPECT_EQ(*help, QStringLiteral("General Help"));
    EXPECT_EQ(*quit, QStringLiteral("Numbers"));
}

} // namespace
} // namespace tavro::test
