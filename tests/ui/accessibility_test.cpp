// The quiz dialog as a screen reader reads it through Qt's accessibility
// interfaces: names and roles, the painted question and feedback as texts,
// the events that announce them, mnemonics without Alt, and a window that
// looks the same whether a screen reader listens or not.
#include "app/quiz_app.h"
#include "engine/answer_check.h"
#include "engine/kind_answer.h"
#include "engine/number_source.h"
#include "res/dialogs.h"
#include "res/resource.h"
#include "speller/speller.h"
#include "tests/support/quiz_driver.h"
#include "tests/support/quiz_screen.h"
#include "tests/support/ui_script.h"
#include "tests/ui/kind_in_dialog.h"
#include "toolkit/accessible.h"
#include "toolkit/cp1252.h"
#include "ui/quiz_paint.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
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
        if (child != nullptr && child->role() == QAccessible::Paragraph &&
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
        if (static_cast<QAbstractButton*>(Control(LanguageButtonOf(language)))->isChecked()) {
            return language;
        }
    }
    return -1;
}

// The quiz with a screen reader listening: accessibility is active and every
// event is heard.
class Accessibility : public testing::Test {
  protected:
    // Each test's choices in a folder of its own: a kind chosen in the menu
    // is stored, and the tests share one process under a screen reader.
    Accessibility() { qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit()); }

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

    QTemporaryDir settings;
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
        {IDC_ARROW_ENGLISH, QStringLiteral("English is being asked"), QAccessible::Graphic},
        {IDC_ARROW_GERMAN, QStringLiteral("Deutsch is being asked"), QAccessible::Graphic},
        {IDC_ARROW_FRENCH, QStringLiteral("Français is being asked"), QAccessible::Graphic},
        {IDC_ARROW_PORTUGUESE, QStringLiteral("Português is being asked"), QAccessible::Graphic},
        {IDC_SCORE, QStringLiteral("Score"), QAccessible::Button},
        {IDC_QUIT, QStringLiteral("Exit"), QAccessible::Button},
        {IDC_GENERAL_HELP, QStringLiteral("Help"), QAccessible::Button},
        {IDC_DIRECTIONS, QStringLiteral("Directions"), QAccessible::Button},
        {IDC_LINE2, QStringLiteral("Line above the feedback"), QAccessible::Separator},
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
        // The separator and the arrow are no buttons: a reader offers no
        // press on them.
        for (int id : {IDC_LINE2, IDC_ARROW_GERMAN}) {
            QAccessibleActionInterface* actions = AccessibleControl(id)->actionInterface();
            EXPECT_TRUE(actions == nullptr ||
                        !actions->actionNames().contains(QAccessibleActionInterface::pressAction()))
                << id;
        }
        EXPECT_TRUE(AccessibleControl(IDC_SCORE)->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
        // The label that names the answer box is left out of a review of the
        // screen, which reads the box by that name already.
        const QList<QLabel*> labels = QuizDialog()->GetSafeHwnd()->findChildren<QLabel*>();
        const auto naming = std::find_if(labels.begin(), labels.end(), [](const QLabel* label) {
            return label->buddy() == Control(IDC_ANSWER);
        });
        ASSERT_NE(naming, labels.end());
        QAccessibleInterface* label = QAccessible::queryAccessibleInterface(*naming);
        EXPECT_EQ(label->text(QAccessible::Name), QStringLiteral("What is the number?"));
        EXPECT_TRUE(label->state().invisible);
        // Before a language nothing is painted to read, but the question is
        // on the screen where it will be painted: readers keep the states
        // and places they first read.
        QAccessibleInterface* question = PaintedText(QStringLiteral("Question"));
        EXPECT_EQ(NameOf(question), QString());
        EXPECT_FALSE(question->state().invisible);
        EXPECT_EQ(question->rect(), OnScreen(QuestionArea()));
        EXPECT_EQ(PaintedText(QStringLiteral("Feedback"))->rect(), OnScreen(FeedbackArea()));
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

// Says nothing: the tests turn speech on only to have the question redrawn.
class SilentSpeaker : public learn::Speaker {
  public:
    void Speak(int /*language*/, std::string_view /*digits*/) override {}
    void SpeakWords(int /*language*/, std::string_view /*words*/) override {}
    void Stop() override {}
    void SetRate(int /*rate*/) override {}
};

// A kind's question as a screen reader reads it: its words, on one line or
// wrapped over several, and the hint on the last line.
QString WordsRead(const QString& question) {
    QStringList lines = question.split(QLatin1Char('\n'));
    lines.removeLast();
    return lines.join(QLatin1Char(' '));
}

// A kind's question is read as the words painted for it and its hint, never
// as its digits: every kind, chosen in the menu, in every language.
TEST_F(Accessibility, AKindsQuestionIsReadAsItsWords) {
    application.SetSpeakerFactory(
        []() -> std::unique_ptr<learn::Speaker> { return std::make_unique<SilentSpeaker>(); });
    ThenChoose(kGerman);
    ThenAskEveryKindInEveryLanguage(script, [](const Question& asked) {
        const QString words = Read(std::string(asked.words));
        QAccessibleInterface* question = PaintedText(QStringLiteral("Question"));
        ASSERT_NE(question, nullptr);
        QAccessibleTextInterface* text = question->textInterface();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(WordsRead(text->text(0, text->characterCount())), words);
        EXPECT_EQ(WordsRead(NameOf(question)), words);
        // The words, then how to type the answer; the digits only in the
        // hint's own example.
        const QStringList lines = NameOf(question).split(QLatin1Char('\n'));
        ASSERT_GE(lines.size(), 2) << NameOf(question).toStdString();
        EXPECT_EQ(lines.last(), Read(HintOf(asked.number.kind, asked.number.language)));
        EXPECT_FALSE(
            WordsRead(NameOf(question)).contains(QRegularExpression(QStringLiteral("[0-9]"))))
            << NameOf(question).toStdString();
    });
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
        EXPECT_EQ(NameOf(feedback),
                  QStringLiteral("Right!\n1 right out of 1, overall 100 percent"));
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
                                 QStringLiteral("\n1 right out of 2, overall 50 percent");
        EXPECT_EQ(NameOf(feedback), expected);
        const QImage screen = Screen();
        EXPECT_TRUE(feedback->rect().contains(
            OnScreen(Where(screen, QColor(128, 0, 128), FeedbackBand()))));
        EXPECT_TRUE(feedback->rect().contains(OnScreen(Where(screen, Qt::black, FeedbackBand()))));
    });
    Run();
}

// The letter after the single '&' of a control's caption in the quiz
// dialog's template, in upper case.
QString TemplateMnemonic(int id) {
    for (const tk::ControlTemplate& control : res::QuizDialog.controls) {
        if (control.id != id) {
            continue;
        }
        const QString caption = tk::DecodeCp1252(control.caption);
        const qsizetype mark = caption.indexOf(QLatin1Char('&'));
        return mark < 0 || mark + 1 >= caption.size() ? QString()
                                                      : caption.mid(mark + 1, 1).toUpper();
    }
    return {};
}

// What the window last announced to the reader.
QString Announced() {
    const tk::Announcer* announcer = tk::AnnouncerOf(QuizDialog()->GetSafeHwnd());
    return announcer != nullptr ? announcer->Words() : QStringLiteral("<no announcer>");
}

// The window's description says how to begin. While a reader listens it is
// short and in plain words, without a sign that a reader would spell out
// ("colon", "left paren", "plus", "quote"): F1 says the keys of the
// languages, F2 the whole score. Without one it keeps the directions with
// every language's key. Each language button gives its mnemonic as the key
// of its action.
TEST_F(Accessibility, TheWindowSaysWhichKeysChooseALanguage) {
    script.Then("the quiz", ActiveQuizWindow, [] {
        const QString said = AccessibleDialog()->text(QAccessible::Description);
        if (tk::ScreenReaderRuns()) {
            EXPECT_EQ(said, QStringLiteral("Alt and a letter choose a language, F1 lists them. "
                                           "Enter scores, F2 says the score."));
            PressKey(Control(IDC_ANSWER), Qt::Key_F1);
            const QString keys = QStringLiteral(
                "Alt and E English, D Deutsch, A Español, F Français, I Italiano, V Svenska, "
                "U Dutch, P Português.");
            EXPECT_EQ(Announced(), keys);
            static const QRegularExpression signs(QStringLiteral("[():+\"]"));
            EXPECT_FALSE(said.contains(signs) || keys.contains(signs)) << said.toStdString();
        } else {
            EXPECT_TRUE(said.contains(QStringLiteral(
                "Alt+E English, Alt+D Deutsch, Alt+A Español, Alt+F Français, Alt+I Italiano, "
                "Alt+V Svenska, Alt+U Dutch, Alt+P Português")))
                << said.toStdString();
        }
        for (int language = 0; language < kLanguageCount; ++language) {
            const QString letter = TemplateMnemonic(LanguageButtonOf(language));
            ASSERT_FALSE(letter.isEmpty()) << language;
            QAccessibleActionInterface* actions =
                AccessibleControl(LanguageButtonOf(language))->actionInterface();
            ASSERT_NE(actions, nullptr);
            EXPECT_EQ(actions->keyBindingsForAction(QAccessibleActionInterface::toggleAction()),
                      QStringList{QStringLiteral("Alt+") + letter})
                << language;
        }
    });
    Run();
}

// A mnemonic checks its language button before the focus passes it, so a
// reader announces the language as selected; with Alt or bare, as Windows does.
struct FocusRow {
    const char* name;
    int focus;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int language;
};

void PrintTo(const FocusRow& row, std::ostream* out) {
    *out << row.name;
}

class MnemonicFocus : public Accessibility, public testing::WithParamInterface<FocusRow> {};

TEST_P(MnemonicFocus, TheButtonIsCheckedWhenTheFocusComes) {
    const FocusRow row = GetParam();
    auto checkedOnFocus = std::make_shared<std::vector<bool>>();
    QObject::connect(
        qApp, &QApplication::focusChanged, qApp, [checkedOnFocus, row](QWidget*, QWidget* next) {
            if (next != nullptr && next == Control(LanguageButtonOf(row.language))) {
                checkedOnFocus->push_back(static_cast<QAbstractButton*>(next)->isChecked());
            }
        });
    script.Then("the quiz", ActiveQuizWindow, [row] {
        Control(row.focus)->setFocus(Qt::TabFocusReason);
        PressKey(Control(row.focus), row.key, row.modifiers);
    });
    script.Then(
        "the question", [row] { return ActiveQuizWindow() && AskedLanguage() == row.language; },
        [checkedOnFocus] {
            EXPECT_EQ(*checkedOnFocus, std::vector<bool>{true});
            EXPECT_EQ(QApplication::focusWidget(), Control(IDC_ANSWER));
        });
    Run();
}

INSTANTIATE_TEST_SUITE_P(
    Keys, MnemonicFocus,
    testing::Values(FocusRow{"AltLetterInTheAnswerBox", IDC_ANSWER, Qt::Key_D, Qt::AltModifier,
                             kGerman},
                    FocusRow{"LetterOnHelp", IDC_GENERAL_HELP, Qt::Key_F, Qt::NoModifier, kFrench}),
    [](const testing::TestParamInfo<FocusRow>& info) { return std::string(info.param.name); });

// Tab, Enter: the focus is back in the answer box before the box is emptied,
// so a reader hears the focus come back rather than a box losing its text.
TEST_F(Accessibility, ScoringGivesTheFocusBackBeforeEmptyingTheBox) {
    auto focusedWhenEmptied = std::make_shared<std::vector<bool>>();
    ThenChoose(kSpanish);
    script.Then("the question", ActiveQuizWindow, [focusedWhenEmptied] {
        auto* box = static_cast<QLineEdit*>(Control(IDC_ANSWER));
        TypeAnswer(CurrentNumber());
        QObject::connect(box, &QLineEdit::textChanged, box, [box, focusedWhenEmptied] {
            if (box->text().isEmpty()) {
                focusedWhenEmptied->push_back(QApplication::focusWidget() == box);
            }
        });
        PressKey(box, Qt::Key_Tab);
        ASSERT_EQ(FocusedControlId(), IDC_FOCUS);
        PressKey(Control(IDC_FOCUS), Qt::Key_Return);
    });
    script.Then(
        "the feedback", [] { return ActiveQuizWindow() && TheDrill().Book().totalAttempts == 1; },
        [focusedWhenEmptied] {
            EXPECT_EQ(*focusedWhenEmptied, std::vector<bool>{true});
            EXPECT_EQ(TheDrill().Book().totalRight, 1);
        });
    Run();
}

// What a reader is told as it happens: the language chosen and its question;
// after each scored answer the verdict, its lines and the next question; the
// same language chosen again, only its new question.
TEST_F(Accessibility, EachQuestionAndVerdictIsSaid) {
    auto asked = std::make_shared<std::string>();
    ThenChoose(kGerman);
    script.Then("the question", ActiveQuizWindow, [] {
        EXPECT_EQ(Announced(), QStringLiteral("Deutsch selected. ") +
                                   Read(Spelled(kGerman, CurrentNumber())) + QLatin1Char('.'));
        // A repaint that keeps the question says nothing new.
        QuizDialog()->GetSafeHwnd()->repaint(Control(IDC_ANSWER)->geometry());
        EXPECT_TRUE(Announced().startsWith(QStringLiteral("Deutsch selected. ")));
    });
    ThenAnswer([asked] {
        *asked = CurrentNumber();
        return WrongAnswer();
    });
    script.Then("the feedback", ActiveQuizWindow, [asked] {
        EXPECT_EQ(Announced(), QStringLiteral("Sorry. ") + Read(Spelled(kGerman, *asked)) +
                                   QStringLiteral(". The correct answer was ") +
                                   QString::fromStdString(*asked) +
                                   QStringLiteral(". 0 right out of 1, overall 0 percent. ") +
                                   Read(Spelled(kGerman, CurrentNumber())) + QLatin1Char('.'));
    });
    ThenAnswer([] { return CurrentNumber(); });
    script.Then("the feedback", ActiveQuizWindow, [] {
        EXPECT_EQ(Announced(), QStringLiteral("Right! 1 right out of 2, overall 50 percent. ") +
                                   Read(Spelled(kGerman, CurrentNumber())) + QLatin1Char('.'));
    });
    ThenChoose(kGerman);
    script.Then("the question", ActiveQuizWindow, [] {
        EXPECT_EQ(Announced(), Read(Spelled(kGerman, CurrentNumber())) + QLatin1Char('.'));
    });
    Run();
}

// The words are said through a notification in a status bar, which hangs
// from the application: Orca speaks it without naming a role or the dialog.
TEST_F(Accessibility, TheAnnouncerIsANotificationInAStatusBar) {
    script.Then("the quiz", ActiveQuizWindow, [] {
        tk::Announcer* announcer = tk::AnnouncerOf(QuizDialog()->GetSafeHwnd());
        ASSERT_NE(announcer, nullptr);
        QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(announcer);
        QAccessibleInterface* notice = QAccessible::queryAccessibleInterface(announcer->Notice());
        ASSERT_NE(bar, nullptr);
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(bar->role(), QAccessible::StatusBar);
        EXPECT_EQ(notice->role(), QAccessible::Notification);
        EXPECT_EQ(bar->child(0), notice);
        EXPECT_EQ(notice->parent(), bar);
        EXPECT_EQ(bar->parent(), QAccessible::queryAccessibleInterface(qApp));
        // Not on the screen, so a review of the screen passes it by.
        EXPECT_TRUE(bar->state().invisible);
        QAccessibleInterface* dialog = AccessibleDialog();
        for (int index = 0; index < dialog->childCount(); ++index) {
            EXPECT_NE(dialog->child(index), bar);
        }
    });
    Run();
}

// Each painted line is found where it is painted and declares its language:
// the number's words that of the question, the rest English.
TEST_F(Accessibility, PaintedLinesHaveTheirPlaceAndLanguage) {
    auto asked = std::make_shared<std::string>();
    ThenChoose(kPortuguese);
    script.Then("the question", ActiveQuizWindow, [] {
        QAccessibleTextInterface* question =
            PaintedText(QStringLiteral("Question"))->textInterface();
        int start = -1;
        int end = -1;
        EXPECT_EQ(question->attributes(0, &start, &end), QStringLiteral("language:pt-PT;"));
        EXPECT_EQ(start, 0);
        EXPECT_EQ(end, question->characterCount());
    });
    ThenAnswer([asked] {
        *asked = CurrentNumber();
        return WrongAnswer();
    });
    script.Then("the feedback", ActiveQuizWindow, [asked] {
        QAccessibleInterface* feedback = PaintedText(QStringLiteral("Feedback"));
        QAccessibleTextInterface* text = feedback->textInterface();
        const QString all = text->text(0, text->characterCount());
        struct Line {
            QString starts;
            QString language;
            int y;
        };
        const std::vector<Line> lines = {
            {QStringLiteral("Sorry."), QStringLiteral("language:en;"), 380},
            {Read(Spelled(kPortuguese, *asked)), QStringLiteral("language:pt-PT;"), 380},
            {QStringLiteral("The correct answer was"), QStringLiteral("language:en;"), 400},
            {QStringLiteral("0 right out of 1"), QStringLiteral("language:en;"), 420},
        };
        for (const Line& line : lines) {
            const int at = static_cast<int>(all.indexOf(line.starts));
            ASSERT_GE(at, 0) << line.starts.toStdString();
            int start = -1;
            int end = -1;
            EXPECT_EQ(text->attributes(at, &start, &end), line.language)
                << line.starts.toStdString();
            EXPECT_EQ(start, at) << line.starts.toStdString();
            const QRect place = text->characterRect(at);
            EXPECT_EQ(place.top(), OnScreen(QRect(0, line.y, 1, 1)).top())
                << line.starts.toStdString();
            EXPECT_TRUE(feedback->rect().contains(place)) << line.starts.toStdString();
        }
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
        ASSERT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }, 30000))
            << "waited 30 s for the accessibility bridge";
        Heard().clear();
        previousHandler_ = QAccessible::installUpdateHandler(Listen);
    }
    void TearDown() override { QAccessible::installUpdateHandler(previousHandler_); }

    QAccessible::UpdateHandler previousHandler_ = nullptr;
};

// A new question and new feedback are announced with their new words, and
// said through the notification; a paint that keeps the question announces
// nothing again.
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
    // The notification is shown with the words to say.
    const auto heardSaid = [](const QString& words) {
        const QObject* notice = tk::AnnouncerOf(QuizDialog()->GetSafeHwnd())->Notice();
        return std::any_of(Heard().begin(), Heard().end(),
                           [notice, words](const HeardEvent& event) {
                               return event.type == QAccessible::ObjectShow &&
                                      event.object == notice && event.name == words;
                           });
    };
    ThenChoose(kEnglish);
    script.Then("the question", ActiveQuizWindow, [heardName, heardSaid] {
        const QString words = Read(Spelled(kEnglish, CurrentNumber()));
        EXPECT_TRUE(heardName(QStringLiteral("Question"), words));
        EXPECT_TRUE(heardSaid(QStringLiteral("English selected. ") + words + QLatin1Char('.')));
        const std::size_t before = Heard().size();
        QuizDialog()->GetSafeHwnd()->repaint(Control(IDC_ANSWER)->geometry());
        EXPECT_EQ(Heard().size(), before);
        TypeAnswer(CurrentNumber());
        ClickControl(IDC_SCORE);
    });
    script.Then(
        "the feedback", [] { return ActiveQuizWindow() && TheDrill().Book().totalAttempts == 1; },
        [heardName, heardSaid] {
            EXPECT_TRUE(heardName(QStringLiteral("Feedback"),
                                  QStringLiteral("Right!\n1 right out of 1, overall 100 percent")));
            EXPECT_TRUE(heardSaid(QStringLiteral("Right! 1 right out of 1, overall 100 percent. ") +
                                  Read(Spelled(kEnglish, CurrentNumber())) + QLatin1Char('.')));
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

// While a reader listens, the start hint names Enter in the answer box, and
// Enter there scores the answer instead of ending the quiz unheard; Escape
// still ends it (the script's last step).
TEST_F(ScreenReader, EnterInTheAnswerBoxScoresAsTheHintSays) {
    ThenChoose(kEnglish);
    script.Then("the question", ActiveQuizWindow, [] {
        EXPECT_TRUE(AccessibleDialog()
                        ->text(QAccessible::Description)
                        .contains(QStringLiteral("Enter scores")))
            << AccessibleDialog()->text(QAccessible::Description).toStdString();
        TypeAnswer(CurrentNumber());
        PressKey(Control(IDC_ANSWER), Qt::Key_Return);
    });
    script.Then(
        "the feedback", [] { return ActiveQuizWindow() && TheDrill().Book().totalAttempts == 1; },
        [] {
            EXPECT_EQ(TheDrill().Book().totalRight, 1);
            EXPECT_EQ(Announced().left(6), QStringLiteral("Right!"));
        });
    EXPECT_EQ(Run(), EXIT_SUCCESS);
}

// The directions are said when the window first appears; once the window
// has been left (here for the help box), activating it again names it
// without them. The Directions button keeps them.
TEST_F(Accessibility, TheDirectionsAreSaidUntilTheWindowIsFirstLeft) {
    script.Then("the quiz", ActiveQuizWindow, [] {
        EXPECT_TRUE(
            AccessibleDialog()
                ->text(QAccessible::Description)
                .startsWith(
                    tk::ScreenReaderRuns()
                        ? QStringLiteral("Alt and a letter choose a language")
                        : QStringLiteral("Directions: (1)  Select a language: Alt+E English")));
        ClickControl(IDC_GENERAL_HELP);
    });
    // The box is answered once it is the active window, as a user answers
    // it: on a real display the quiz is left only when the display's focus
    // has come to the box, which a busy machine delays past the box's start.
    script.Then(
        "the help, with the keyboard",
        [] {
            QMessageBox* box = ActiveMessageBox();
            return box != nullptr && box->isActiveWindow();
        },
        [] { QTest::keyClick(ActiveMessageBox(), Qt::Key_Return); });
    script.Then("the quiz again", ActiveQuizWindow, [] {
        EXPECT_EQ(AccessibleDialog()->text(QAccessible::Description), QString());
        EXPECT_TRUE(AccessibleControl(IDC_DIRECTIONS)
                        ->text(QAccessible::Description)
                        .startsWith(QStringLiteral("(1)  Select a language")));
    });
    Run();
}

// The summary at the end is read in words: its label's name, which is what
// a reader reads of a message box's text; the box shows the painted text.
TEST_F(Accessibility, TheSummaryIsReadInWords) {
    auto read = std::make_shared<QString>();
    auto shown = std::make_shared<QString>();
    ThenChoose(kGerman);
    ThenAnswer([] { return CurrentNumber(); });
    ThenAnswer([] { return WrongAnswer(); });
    script.Then("the quiz", ActiveQuizWindow, [] { ClickControl(IDC_QUIT); });
    script.Then("the quit question", ActiveMessageBox, [] {
        QTest::mouseClick(ActiveMessageBox()->button(QMessageBox::Yes), Qt::LeftButton);
    });
    script.Then(
        "the summary",
        [] {
            return ActiveMessageBox() != nullptr &&
                   ActiveMessageBox()->windowTitle() == QStringLiteral("Score");
        },
        [read, shown] {
            auto* label = ActiveMessageBox()->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            ASSERT_NE(label, nullptr);
            *read = QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
            *shown = label->text();
            QTest::keyClick(ActiveMessageBox(), Qt::Key_Return);
        });
    EXPECT_EQ(RunWithScript(script), EXIT_SUCCESS);
    EXPECT_EQ(*read, QStringLiteral("Detailed summary of scores: German: 1 right, 1 wrong, 50 "
                                    "percent. Overall: 1 right out of 2, 50 percent."));
    EXPECT_TRUE(shown->contains(QStringLiteral("   1 :   1  German 50.00%")))
        << shown->toStdString();
    EXPECT_TRUE(shown->contains(QStringLiteral("[1 : 2]  (Overall: 50.00%)")))
        << shown->toStdString();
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
    // A mnemonic's click comes on a timer started by the press: a timer
    // started after the press, and due later, fires after it however busy
    // the machine is.
    auto timersDue = std::make_shared<bool>(false);
    script.Then("the quiz", ActiveQuizWindow, [row, timersDue] {
        Control(row.focus)->setFocus(Qt::TabFocusReason);
        PressKey(Control(row.focus), row.key, row.modifiers);
        QTimer::singleShot(250, [timersDue] { *timersDue = true; });
    });
    if (row.language >= 0) {
        script.Then(
            "the question", [row] { return ActiveQuizWindow() && AskedLanguage() == row.language; },
            [] {});
    } else {
        // Nothing is to come: the click a mnemonic would make is past.
        script.Then(
            "the key's timers", [timersDue] { return *timersDue; }, [] {});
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
