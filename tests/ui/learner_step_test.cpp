// The learner's choices in the running quiz, with real events: slips
// forgiven and an answer that is no number refused, the learner's one step
// in the Practice submenu, the language chosen last to start with, and the
// Help that says where the window menu is.
#include "app/quiz_app.h"
#include "engine/answer_check.h"
#include "res/resource.h"
#include "tests/support/quiz_driver.h"
#include "tests/support/quiz_screen.h"
#include "tests/support/ui_script.h"
#include "toolkit/cp1252.h"
#include "ui/learner_help.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tavro::test {
namespace {

const QString kPractice = QStringLiteral("&Practice");
const QString kLearnerStep = QStringLiteral("Practise as a &learner");
const QString kReview = QStringLiteral("Ask my &mistakes again");
const QString kStartWithLast = QStringLiteral("Start with the language chosen la&st");

// What a screen reader reads of the painted feedback.
QString ReadFeedback() {
    QAccessibleInterface* dialog =
        QAccessible::queryAccessibleInterface(QuizDialog()->GetSafeHwnd());
    for (int index = 0; index < dialog->childCount(); ++index) {
        QAccessibleInterface* child = dialog->child(index);
        if (child != nullptr && child->role() == QAccessible::Paragraph &&
            child->text(QAccessible::Description) == QStringLiteral("Feedback")) {
            return child->text(QAccessible::Name);
        }
    }
    return {};
}

QString AnswerBoxText() {
    const auto* box = qobject_cast<const QLineEdit*>(Control(IDC_ANSWER));
    return box != nullptr ? box->text() : QString();
}

class LearnerStep : public testing::Test {
  protected:
    LearnerStep() { qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit()); }

    int Run() {
        ThenEndWithEscape(script);
        const int status = RunWithScript(script);
        EXPECT_TRUE(script.Finished());
        return status;
    }

    // Types `answer()` and clicks Score; waits for the whole repaint after.
    void ThenAnswer(std::function<std::string()> answer) {
        script.Then("the question", ActiveQuizWindow, [this, answer] {
            paints_ = std::make_unique<FullPaintCounter>(QuizDialog()->GetSafeHwnd());
            TypeAnswer(answer());
            ClickControl(IDC_SCORE);
        });
        script.Then(
            "the feedback", [this] { return paints_ != nullptr && paints_->Count() > 0; }, [] {});
    }

    static QString Stored(const QString& key) {
        const QSettings stored(QSettings::NativeFormat, QSettings::UserScope,
                               QStringLiteral("tavro"), QStringLiteral("tavro"));
        return stored.value(key).toString();
    }
    static void Store(const QString& key, const QString& value) {
        QSettings stored(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("tavro"),
                         QStringLiteral("tavro"));
        stored.setValue(key, value);
    }

    QTemporaryDir settings;
    CQuizApp application;
    UiScript script;
    std::unique_ptr<FullPaintCounter> paints_;
};

// "522 ": the trailing blank is forgiven and the answer scored right.
TEST_F(LearnerStep, ATrailingBlankIsForgiven) {
    application.SetPracticeOptions({.forgiving = true});
    ThenChooseLanguage(script, kGerman);
    ThenAnswer([] { return CurrentNumber() + " "; });
    EXPECT_EQ(Run(), EXIT_SUCCESS);
    EXPECT_EQ(Scores.totalAttempts, 1);
    EXPECT_EQ(Scores.totalRight, 1);
}

// Without the choice the blank is a mistake, as it always was.
TEST_F(LearnerStep, WithoutForgivingATrailingBlankIsWrong) {
    ThenChooseLanguage(script, kGerman);
    ThenAnswer([] { return CurrentNumber() + " "; });
    EXPECT_EQ(Run(), EXIT_SUCCESS);
    EXPECT_EQ(Scores.totalAttempts, 1);
    EXPECT_EQ(Scores.totalRight, 0);
}

// "12a" is not scored: the score stays, the question and what was typed
// stay, and the feedback asks for digits; the number typed then is scored.
TEST_F(LearnerStep, AnAnswerThatIsNoNumberIsRefusedWithoutScoring) {
    application.SetPracticeOptions({.forgiving = true});
    std::string asked;
    QString readAfterRefusal;
    QString typedAfterRefusal;
    std::string askedAfterRefusal;
    ThenChooseLanguage(script, kEnglish);
    script.Then("the question", ActiveQuizWindow, [&] { asked = CurrentNumber(); });
    ThenAnswer([] { return std::string("12a"); });
    script.Then("the refusal", ActiveQuizWindow, [&] {
        readAfterRefusal = ReadFeedback();
        typedAfterRefusal = AnswerBoxText();
        askedAfterRefusal = CurrentNumber();
        EXPECT_EQ(Scores.totalAttempts, 0);
        QTest::keyClick(Control(IDC_ANSWER), Qt::Key_A, Qt::ControlModifier);
    });
    ThenAnswer([&asked] { return asked; });
    EXPECT_EQ(Run(), EXIT_SUCCESS);
    EXPECT_TRUE(readAfterRefusal.contains(QStringLiteral("Please type the number in digits")))
        << readAfterRefusal.toStdString();
    EXPECT_TRUE(readAfterRefusal.contains(QStringLiteral("\"12a\"")))
        << readAfterRefusal.toStdString();
    EXPECT_EQ(typedAfterRefusal, QStringLiteral("12a"));
    EXPECT_EQ(askedAfterRefusal, asked);
    EXPECT_EQ(Scores.totalAttempts, 1);
    EXPECT_EQ(Scores.totalRight, 1);
}

// The one step turns on each of its choices and stores it; afterwards each
// is its own choice again: turning one off leaves the others on.
TEST_F(LearnerStep, TheStepTurnsOnItsChoicesThatStayChoicesOfTheirOwn) {
    std::vector<QString> checkedAfterStep;
    ThenChooseMenuPath(script, {kPractice, kLearnerStep});
    ThenChooseMenuPath(script, {kPractice});
    script.Then(
        "the Practice submenu",
        [] {
            const std::vector<QString> items = ShownMenu();
            return std::find(items.begin(), items.end(), kLearnerStep) != items.end();
        },
        [&] {
            checkedAfterStep = CheckedItems();
            while (QWidget* popup = QApplication::activePopupWidget()) {
                popup->close();
            }
        });
    ThenChooseMenuPath(script, {kPractice, kReview});
    EXPECT_EQ(Run(), EXIT_SUCCESS);
    EXPECT_EQ(
        checkedAfterStep,
        (std::vector<QString>{QStringLiteral("Keep the &question until it is scored"), kReview,
                              QStringLiteral("E&xplain my mistakes"),
                              QStringLiteral("&Forgive blanks and separators"), kStartWithLast}));
    EXPECT_EQ(Stored(QStringLiteral("learner/standardSpelling")), QStringLiteral("true"));
    EXPECT_EQ(Stored(QStringLiteral("practice/steady")), QStringLiteral("true"));
    EXPECT_EQ(Stored(QStringLiteral("practice/explain")), QStringLiteral("true"));
    EXPECT_EQ(Stored(QStringLiteral("practice/forgiving")), QStringLiteral("true"));
    EXPECT_EQ(Stored(QStringLiteral("practice/rememberLanguage")), QStringLiteral("true"));
    EXPECT_EQ(Stored(QStringLiteral("practice/review")), QStringLiteral("false"));
    // Not a choice of the step.
    EXPECT_EQ(Stored(QStringLiteral("learner/speak")), QString());
}

// With the choice on, the language chosen is kept and the next start asks
// in it.
TEST_F(LearnerStep, TheLanguageChosenLastIsKeptWhileTheChoiceIsOn) {
    application.SetPracticeOptions({.rememberLanguage = true});
    ThenChooseLanguage(script, kFrench);
    ThenAnswer(CurrentNumber);
    EXPECT_EQ(Run(), EXIT_SUCCESS);
    EXPECT_EQ(Stored(QStringLiteral("practice/lastLanguage")), QStringLiteral("fr"));
}

TEST_F(LearnerStep, TheRunStartsWithTheLanguageChosenLast) {
    Store(QStringLiteral("practice/lastLanguage"), QStringLiteral("sv"));
    application.SetPracticeOptions({.rememberLanguage = true});
    int selected = -1;
    int askedIn = -1;
    script.Then(
        "the first question", [] { return ActiveQuizWindow() != nullptr && TheDrill().Current(); },
        [&] {
            selected = QuizDialog()->SelectedLanguage();
            askedIn = AskedLanguage();
        });
    EXPECT_EQ(Run(), EXIT_SUCCESS);
    EXPECT_EQ(selected, kSwedish);
    EXPECT_EQ(askedIn, kSwedish);
}

// Without the choice the window starts with no language, whatever is
// stored, and choosing one stores nothing.
TEST_F(LearnerStep, WithoutTheChoiceNoLanguageIsKeptOrStartedWith) {
    Store(QStringLiteral("practice/lastLanguage"), QStringLiteral("sv"));
    int selected = 0;
    script.Then("the quiz", ActiveQuizWindow, [&] { selected = QuizDialog()->SelectedLanguage(); });
    ThenChooseLanguage(script, kDutch);
    ThenAnswer(CurrentNumber);
    EXPECT_EQ(Run(), EXIT_SUCCESS);
    EXPECT_EQ(selected, -1);
    EXPECT_EQ(Stored(QStringLiteral("practice/lastLanguage")), QStringLiteral("sv"));
}

// While a choice of the learner's is on, Help says how to open the window
// menu and names what it holds.
TEST_F(LearnerStep, HelpSaysWhereTheWindowMenuIsWhileALearnersChoiceIsOn) {
    application.SetPracticeOptions({.review = true});
    ShownBox help;
    script.Then("the quiz", ActiveQuizWindow, [] { ClickControl(IDC_GENERAL_HELP); });
    script.Then("the help", ActiveMessageBox, [&help] {
        help = Describe(*ActiveMessageBox());
        QTest::mouseClick(ActiveMessageBox()->button(QMessageBox::Ok), Qt::LeftButton);
    });
    EXPECT_EQ(Run(), EXIT_SUCCESS);
    EXPECT_EQ(help.caption, QStringLiteral("General Help"));
    EXPECT_EQ(help.text, tk::DecodeCp1252(LearnerHelpText()));
    for (const char* said : {"right-click", "Shift+F10", "Menu key", "Practise as a learner",
                             "Forgive blanks and separators", "Standard spelling",
                             "Ask my mistakes again", "My progress"}) {
        EXPECT_TRUE(help.text.contains(QString::fromLatin1(said))) << said;
    }
    EXPECT_FALSE(help.text.contains(QLatin1Char('&')));
}

} // namespace
} // namespace tavro::test
