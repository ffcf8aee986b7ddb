// Playing the quiz in the window with real mouse and keyboard events: what
// each command does, and what the paint handler shows for it.
#include "app/quiz_app.h"
#include "engine/answer_check.h"
#include "engine/number_source.h"
#include "res/module.h"
#include "res/resource.h"
#include "speller/speller.h"
#include "tests/support/quiz_driver.h"
#include "tests/support/quiz_screen.h"
#include "tests/support/ui_script.h"
#include "toolkit/cp1252.h"
#include "ui/quiz_layout.h"
#include "ui/quiz_paint.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

namespace tavro::test {
namespace {

const QString kQuitText = QStringLiteral("\n\n     Are you sure you want to quit?     \n\n");
const QString kNoLanguageText =
    QStringLiteral("You didn't select a language!\nTo start, click OK and then select a language.");
const QString kHelpText = QStringLiteral("This program is intended to help users learn numbers\n"
                                         "in various native languages.  The best advice\n"
                                         "when using the program is to always make your\n"
                                         "best guess.  If your guess is incorrect, study the\n"
                                         "correct answer that will be provided to you.\n\n"
                                         "Don't be discouraged.  Language skills improve with\n"
                                         "practice.  Your cumulative score is provided at the\n"
                                         "end of each session.");

// Each test runs a new application, and so a new drill.
class Quiz : public testing::Test {
  protected:
    int Run() {
        const int status = RunWithScript(script);
        EXPECT_TRUE(script.Finished());
        return status;
    }

    void ThenEnd() { ThenEndWithEscape(script); }

    // Clicks a language's button and waits for the question it brings.
    void ThenChoose(int language) { ThenChooseLanguage(script, language); }

    // Types an answer and clicks Score; waits for the new question's paint.
    void ThenAnswer(std::function<std::string()> answer) {
        script.Then("the question", ActiveQuizWindow, [this, answer] {
            attemptsBefore_ = TheDrill().Book().totalAttempts;
            paints_ = std::make_unique<FullPaintCounter>(QuizDialog()->GetSafeHwnd());
            TypeAnswer(answer());
            ClickControl(IDC_SCORE);
        });
        script.Then(
            "the feedback", [this] { return paints_ != nullptr && paints_->Count() > 0; }, [] {});
    }

    // Waits for the next box, notes it and presses one of its buttons.
    void ThenBox(ShownBox& shown, QMessageBox::StandardButton press) {
        script.Then("a message box", ActiveMessageBox, [&shown, press] {
            shown = Describe(*ActiveMessageBox());
            QTest::mouseClick(ActiveMessageBox()->button(press), Qt::LeftButton);
        });
    }

    CQuizApp application;
    UiScript script;
    int attemptsBefore_ = 0;
    std::unique_ptr<FullPaintCounter> paints_;
};

TEST_F(Quiz, BeforeALanguageOnlyTheFlagsArePainted) {
    script.Then("the quiz", ActiveQuizWindow, [] {
        const QImage screen = Screen();
        const QImage expected = Expected(nullptr, nullptr);
        EXPECT_TRUE(SameOutsideControls(screen, expected, FlagStrip()));
        EXPECT_TRUE(SameOutsideControls(screen, expected, QuestionBand()));
        EXPECT_TRUE(SameOutsideControls(screen, expected, FeedbackBand()));
        EXPECT_EQ(AskedLanguage(), -1);
    });
    ThenEnd();
    Run();
}

// Each language's arrow stands under its own flag; only the chosen one shows.
TEST_F(Quiz, ChoosingALanguageAsksInItAndShowsItsArrowUnderItsFlag) {
    for (int language = 0; language < kLanguageCount; ++language) {
        ThenChoose(language);
        script.Then("the question", ActiveQuizWindow, [language] {
            EXPECT_EQ(QApplication::focusWidget(), Control(IDC_ANSWER));
            const std::string words = Spelled(language, CurrentNumber());
            const QImage screen = Screen();
            const QImage expected = Expected(&words, &TheDrill().LastFeedback());
            EXPECT_TRUE(SameOutsideControls(screen, expected, QuestionBand())) << language;
            EXPECT_TRUE(SameOutsideControls(screen, expected, FeedbackBand())) << language;
            for (int other = 0; other < kLanguageCount; ++other) {
                EXPECT_EQ(Control(ArrowOf(other))->isVisible(), other == language);
            }
            const int centre = Control(ArrowOf(language))->geometry().center().x();
            EXPECT_GE(centre, layout::FlagLeftOf(language));
            EXPECT_LT(centre, layout::FlagLeftOf(language) + layout::kFlagWidth);
        });
    }
    ThenEnd();
    Run();
}

struct AnswerRow {
    int language;
    bool right;
};

void PrintTo(const AnswerRow& row, std::ostream* out) {
    *out << LanguageName(row.language) << (row.right ? " right" : " wrong");
}

class Answers : public Quiz, public testing::WithParamInterface<AnswerRow> {};

// The feedback under the next question: "Right!" and the score line, or
// "Sorry.", the words of the answered number, the correct answer and the
// score line; each in its colour and place.
TEST_P(Answers, ScoreShowsTheFeedbackUnderANewQuestion) {
    const AnswerRow row = GetParam();
    auto asked = std::make_shared<std::string>();
    ThenChoose(row.language);
    ThenAnswer([asked, row] {
        *asked = CurrentNumber();
        return row.right ? *asked : WrongAnswer();
    });
    script.Then("the feedback", ActiveQuizWindow, [asked, row] {
        FeedbackState expected;
        expected.result = row.right ? FeedbackResult::Right : FeedbackResult::Wrong;
        if (!row.right) {
            expected.answeredWords.Assign(Spelled(row.language, *asked));
            expected.correctAnswerLine.Assign("The correct answer was " + *asked);
        }
        expected.scoreLine.Assign(row.right ? "[1 : 1]  (Overall: 100.00%)"
                                            : "[0 : 1]  (Overall: 0.00%)");
        const FeedbackState& feedback = TheDrill().LastFeedback();
        EXPECT_EQ(feedback.scoreLine.View(), expected.scoreLine.View());
        EXPECT_EQ(feedback.answeredWords.View(), expected.answeredWords.View());
        EXPECT_EQ(feedback.correctAnswerLine.View(), expected.correctAnswerLine.View());

        const std::string words = Spelled(row.language, CurrentNumber());
        const QImage screen = Screen();
        const QImage shouldShow = Expected(&words, &expected);
        EXPECT_TRUE(SameOutsideControls(screen, shouldShow, QuestionBand()));
        EXPECT_TRUE(SameOutsideControls(screen, shouldShow, FeedbackBand()));
        // The headline in its colour left of x = 125; the detail lines black
        // from x = 125 on, the score line in the block's last line.
        const QColor headline = row.right ? QColor(0, 90, 0) : QColor(128, 0, 128);
        const QRect headlineAt = Where(screen, headline, FeedbackBand());
        EXPECT_TRUE(QRect(25, 380, 100, 35).contains(headlineAt));
        EXPECT_TRUE(Where(screen, Qt::black, QRect(125, 420, 400, 15)).isValid());
        EXPECT_EQ(Where(screen, Qt::black, QRect(125, 380, 400, 35)).isValid(), !row.right);
        EXPECT_EQ(static_cast<QLineEdit*>(Control(IDC_ANSWER))->text(), QString());
        EXPECT_EQ(QApplication::focusWidget(), Control(IDC_ANSWER));
    });
    ThenEnd();
    Run();
    EXPECT_EQ(Scores.totalAttempts, 1);
    EXPECT_EQ(Scores.totalRight, row.right ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(ThreeLanguages, Answers,
                         testing::Values(AnswerRow{kEnglish, true}, AnswerRow{kEnglish, false},
                                         AnswerRow{kFrench, true}, AnswerRow{kFrench, false},
                                         AnswerRow{kGerman, true}, AnswerRow{kGerman, false}),
                         [](const testing::TestParamInfo<AnswerRow>& info) {
                             return std::string(LanguageName(info.param.language)) +
                                    (info.param.right ? "Right" : "Wrong");
                         });

TEST_F(Quiz, ScoreWithoutALanguageWarnsAndScoresNothing) {
    ShownBox first;
    ShownBox second;
    for (ShownBox* box : {&first, &second}) {
        script.Then("the quiz", ActiveQuizWindow, [] { ClickControl(IDC_SCORE); });
        ThenBox(*box, QMessageBox::Ok);
    }
    script.Then("back in the quiz", ActiveQuizWindow, [] {
        EXPECT_EQ(QApplication::focusWidget(), Control(IDC_ANSWER));
        EXPECT_EQ(AskedLanguage(), -1);
    });
    ThenEnd();
    Run();
    for (const ShownBox* box : {&first, &second}) {
        EXPECT_EQ(box->text, kNoLanguageText);
        EXPECT_EQ(box->caption, QStringLiteral("Instructions"));
        EXPECT_EQ(box->icon, QMessageBox::Warning);
        EXPECT_EQ(box->buttons, std::vector<QString>{QStringLiteral("OK")});
    }
    EXPECT_EQ(Scores.totalAttempts, 0);
    EXPECT_EQ(Feedback.result, FeedbackResult::None);
}

TEST_F(Quiz, ExitThenNoGoesOnWithNothingScored) {
    ShownBox question;
    ThenChoose(kEnglish);
    script.Then("the quiz", ActiveQuizWindow, [] { ClickControl(IDC_QUIT); });
    ThenBox(question, QMessageBox::No);
    script.Then("back in the quiz", ActiveQuizWindow, [] {});
    ThenEnd();
    Run();
    EXPECT_EQ(question.text, kQuitText);
    EXPECT_EQ(question.caption, QStringLiteral("Numbers"));
    EXPECT_EQ(question.icon, QMessageBox::NoIcon);
    EXPECT_EQ(question.buttons,
              (std::vector<QString>{QStringLiteral("Yes"), QStringLiteral("No")}));
    EXPECT_EQ(Scores.totalAttempts, 0);
}

TEST_F(Quiz, ExitThenYesAfterThreeAnswersShowsTheSummaryAndEnds) {
    ShownBox question;
    ShownBox summary;
    QString expectedSummary;
    ThenChoose(kEnglish);
    ThenAnswer(CurrentNumber);
    ThenAnswer(WrongAnswer);
    ThenAnswer(CurrentNumber);
    script.Then("the quiz", ActiveQuizWindow, [&expectedSummary] {
        expectedSummary = QString::fromLatin1(TheDrill().Summary().View());
        ClickControl(IDC_QUIT);
    });
    ThenBox(question, QMessageBox::Yes);
    ThenBox(summary, QMessageBox::Ok);
    EXPECT_EQ(Run(), EXIT_SUCCESS);
    EXPECT_EQ(Scores.totalAttempts, 3);
    EXPECT_EQ(summary.caption, QStringLiteral("Score"));
    EXPECT_EQ(summary.text, expectedSummary);
    EXPECT_TRUE(summary.text.contains(QStringLiteral("Detailed summary of scores:")));
    EXPECT_EQ(summary.icon, QMessageBox::NoIcon);
    EXPECT_EQ(summary.buttons, std::vector<QString>{QStringLiteral("OK")});
}

// After Yes no summary box may come: the script expects none.
TEST_F(Quiz, ExitThenYesBeforeAnyAnswerEndsWithoutASummary) {
    ShownBox question;
    script.Then("the quiz", ActiveQuizWindow, [] { ClickControl(IDC_QUIT); });
    ThenBox(question, QMessageBox::Yes);
    EXPECT_EQ(Run(), EXIT_SUCCESS);
    EXPECT_EQ(question.caption, QStringLiteral("Numbers"));
}

// Without a screen reader; with one, Enter there scores (tested with the
// reader's session).
TEST_F(Quiz, EnterInTheAnswerBoxShowsTheSummaryAndEndsWithoutScoringTheAnswer) {
    if (qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON")) {
        GTEST_SKIP() << "a screen reader listens: Enter in the answer box scores";
    }
    ShownBox summary;
    ThenChoose(kEnglish);
    ThenAnswer(CurrentNumber);
    script.Then("the quiz", ActiveQuizWindow, [] {
        TypeAnswer(CurrentNumber());
        PressKey(Control(IDC_ANSWER), Qt::Key_Return);
    });
    ThenBox(summary, QMessageBox::Ok);
    EXPECT_EQ(Run(), EXIT_SUCCESS);
    EXPECT_EQ(summary.caption, QStringLiteral("Score"));
    EXPECT_EQ(Scores.totalAttempts, 1);
}

// Escape and the window's close button end at once: no question, no summary.
// (A box the script does not expect fails the test.)
TEST_F(Quiz, EscapeEndsWithoutTheSummary) {
    ThenChoose(kEnglish);
    ThenAnswer(CurrentNumber);
    script.Then("the quiz", ActiveQuizWindow,
                [] { PressKey(Control(IDC_ANSWER), Qt::Key_Escape); });
    EXPECT_EQ(Run(), EXIT_SUCCESS);
    EXPECT_EQ(Scores.totalAttempts, 1);
}

TEST_F(Quiz, TheCloseButtonEndsWithoutTheSummary) {
    ThenChoose(kEnglish);
    ThenAnswer(CurrentNumber);
    script.Then("the quiz", ActiveQuizWindow, [] { QuizDialog()->GetSafeHwnd()->close(); });
    EXPECT_EQ(Run(), EXIT_SUCCESS);
    EXPECT_EQ(Scores.totalAttempts, 1);
}

TEST_F(Quiz, HelpShowsItsTextUnderGeneralHelp) {
    ShownBox help;
    script.Then("the quiz", ActiveQuizWindow, [] { ClickControl(IDC_GENERAL_HELP); });
    ThenBox(help, QMessageBox::Ok);
    ThenEnd();
    Run();
    EXPECT_EQ(help.text, kHelpText);
    EXPECT_EQ(help.caption, QStringLiteral("General Help"));
    EXPECT_EQ(help.icon, QMessageBox::NoIcon);
    EXPECT_EQ(help.buttons, std::vector<QString>{QStringLiteral("OK")});
}

// Qt paints the dialog behind a control whenever the control's look changes.
// Such a paint keeps the question: the number to answer stays, and the words
// on the screen still spell it.
TEST_F(Quiz, APartialPaintKeepsTheQuestionThatIsScored) {
    auto asked = std::make_shared<std::string>();
    auto shown = std::make_shared<QImage>();
    auto paints = std::make_shared<std::unique_ptr<PaintCounter>>();
    ThenChoose(kEnglish);
    script.Then("the question", ActiveQuizWindow, [asked, shown, paints] {
        *asked = CurrentNumber();
        *shown = Screen();
        QWidget* window = QuizDialog()->GetSafeHwnd();
        window->repaint(Control(IDC_ANSWER)->geometry());
        window->repaint(Control(IDC_SCORE)->geometry());
        *paints = std::make_unique<PaintCounter>(window, PaintCounter::Counted::Partial);
        TypeAnswer("12");
        QTest::mouseMove(Control(IDC_QUIT));
        QTest::mouseMove(Control(IDC_GENERAL_HELP));
    });
    script.Then(
        "the partial paints",
        [paints] { return ActiveQuizWindow() != nullptr && (*paints)->Count() > 0; },
        [asked, shown] {
            EXPECT_EQ(CurrentNumber(), *asked);
            const QImage screen = Screen();
            EXPECT_TRUE(SameOutsideControls(screen, *shown, QuestionBand()));
            const std::string words = Spelled(kEnglish, *asked);
            EXPECT_TRUE(SameOutsideControls(screen, Expected(&words, &TheDrill().LastFeedback()),
                                            QuestionBand()));
            // The answer scored is the question shown.
            static_cast<QLineEdit*>(Control(IDC_ANSWER))->clear();
            TypeAnswer(*asked);
            ClickControl(IDC_SCORE);
        });
    script.Then(
        "the feedback", [] { return TheDrill().Book().totalAttempts == 1; },
        [] {
            EXPECT_EQ(TheDrill().Book().totalRight, 1);
            EXPECT_EQ(TheDrill().LastFeedback().result, FeedbackResult::Right);
        });
    ThenEnd();
    Run();
}

// A paint of the whole window asks anew, and what it shows is what is asked.
TEST_F(Quiz, AWholePaintShowsTheNumberThatIsAsked) {
    ThenChoose(kSpanish);
    for (int paint = 0; paint < 5; ++paint) {
        script.Then("the question", ActiveQuizWindow, [] {
            QuizDialog()->GetSafeHwnd()->repaint();
            const std::string words = Spelled(kSpanish, CurrentNumber());
            EXPECT_TRUE(SameOutsideControls(Screen(), Expected(&words, &TheDrill().LastFeedback()),
                                            QuestionBand()));
        });
    }
    ThenEnd();
    Run();
}

// A line break at the end of a pasted answer scores it, exactly as the
// Score button does; the line breaks themselves are no part of the answer.
TEST_F(Quiz, ALineBreakAtTheEndOfTheAnswerScoresIt) {
    struct Paste {
        const char* ending;
        bool right;
    };
    const Paste pastes[] = {{"\n", true}, {"\r\n", true}, {"\r", true}, {"0\n", false}};
    ThenChoose(kEnglish);
    for (const Paste& paste : pastes) {
        script.Then("the question", ActiveQuizWindow, [paste] {
            QGuiApplication::clipboard()->setText(
                QString::fromStdString(CurrentNumber() + paste.ending));
            PressKey(Control(IDC_ANSWER), Qt::Key_V, Qt::ControlModifier);
        });
        const int scored = static_cast<int>(&paste - pastes) + 1;
        script.Then(
            "the score", [scored] { return TheDrill().Book().totalAttempts == scored; },
            [paste] {
                EXPECT_EQ(TheDrill().LastFeedback().result,
                          paste.right ? FeedbackResult::Right : FeedbackResult::Wrong)
                    << paste.ending;
                EXPECT_EQ(static_cast<QLineEdit*>(Control(IDC_ANSWER))->text(), QString());
            });
    }
    ThenEnd();
    Run();
}

// The focus button keeps that it took the focus straight
// from the answer box: type the answer, Tab, Enter scores it and the focus
// comes back to the answer box. Losing the focus clears the flag.
TEST_F(Quiz, TabThenEnterScoresTheAnswer) {
    ThenChoose(kEnglish);
    script.Then("the question", ActiveQuizWindow, [] {
        CQuizDlg* dialog = QuizDialog();
        TypeAnswer(CurrentNumber());
        PressKey(Control(IDC_ANSWER), Qt::Key_Tab);
        EXPECT_EQ(FocusedControlId(), IDC_FOCUS);
        EXPECT_TRUE(dialog->SubmitsAnswer());
        PressKey(Control(IDC_FOCUS), Qt::Key_Return);
    });
    script.Then(
        "the score", [] { return TheDrill().Book().totalAttempts == 1; },
        [] {
            EXPECT_EQ(TheDrill().Book().totalRight, 1);
            EXPECT_EQ(FocusedControlId(), IDC_ANSWER);
            EXPECT_FALSE(QuizDialog()->SubmitsAnswer());
            EXPECT_EQ(static_cast<QLineEdit*>(Control(IDC_ANSWER))->text(), QString());
        });
    // Reached from another control than the answer box, the flag stays clear.
    script.Then("the next question", ActiveQuizWindow, [] {
        PressKey(Control(IDC_ANSWER), Qt::Key_Tab);
        PressKey(Control(IDC_FOCUS), Qt::Key_Tab);
        PressKey(Control(IDC_GENERAL_HELP), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(FocusedControlId(), IDC_FOCUS);
        EXPECT_FALSE(QuizDialog()->SubmitsAnswer());
    });
    ThenEnd();
    EXPECT_EQ(Run(), EXIT_SUCCESS);
}

// A line of the window as plain text drawing shows it: its cell in the
// dialog's grey, the text from the cell's top.
QImage PlainLine(const QFont& font, std::string_view text, QColor colour) {
    const QFontMetrics metrics(font);
    QString characters = tk::DecodeCp1252(text);
    QImage line(metrics.horizontalAdvance(characters), metrics.height(), QImage::Format_RGB32);
    line.fill(QColor(220, 220, 220));
    QPainter painter(&line);
    painter.setFont(font);
    painter.setPen(colour);
    while (characters.endsWith(QLatin1Char(' '))) {
        characters.chop(1);
    }
    painter.drawText(QPointF(0, metrics.ascent()), characters);
    return line;
}

// Lines drawn again are copied from what earlier paints kept. After several
// paints of the question line and of the feedback block on their own (which
// ask no new question), each line on the screen is what plain text drawing
// gives.
TEST_F(Quiz, RepaintedLinesShowWhatPlainTextDrawingShows) {
    ThenChoose(kEnglish);
    ThenAnswer(WrongAnswer);
    script.Then("the feedback", ActiveQuizWindow, [] {
        QWidget* window = QuizDialog()->GetSafeHwnd();
        const std::string asked = CurrentNumber();
        for (int paint = 0; paint < 3; ++paint) {
            window->repaint(QuestionArea().intersected(window->rect()));
            window->repaint(FeedbackArea().intersected(window->rect()));
        }
        EXPECT_EQ(CurrentNumber(), asked);
        PaintTools tools;
        tools.Load(&res::ProgramModule());
        const Drill& drill = TheDrill();
        const FeedbackState& feedback = drill.LastFeedback();
        int compared = 0;
        for (const PaintedBlock& block :
             {DescribeQuestion(drill.Current()->words),
              DescribeFeedback(feedback, feedback.answeredWords.View())}) {
            for (const PaintedLine& line : block) {
                // The headline's cell reaches under the detail lines' start.
                if (line.wipes || line.font == FontRole::Headline) {
                    continue;
                }
                const QImage plain = PlainLine(tools.Font(line.font).Font(), line.text,
                                               QColor::fromRgb(tk::GetRValue(line.colour),
                                                               tk::GetGValue(line.colour),
                                                               tk::GetBValue(line.colour)));
                // A paint of one line alone, which asks no new question.
                const QImage shown = window->grab(QRect(line.at, plain.size())).toImage();
                EXPECT_TRUE(SamePixels(shown, plain)) << line.text;
                ++compared;
            }
        }
        EXPECT_EQ(compared, 4); // the question and the three detail lines
        EXPECT_EQ(CurrentNumber(), asked);
    });
    ThenEnd();
    Run();
}

// As on Windows, closing a box over the quiz, or restoring the
// minimised window, repaints it as a whole, and so asks a new question.
TEST_F(Quiz, ClosingABoxOrRestoringTheWindowRepaintsItWhole) {
    auto paints = std::make_shared<std::unique_ptr<FullPaintCounter>>();
    ShownBox help;
    ThenChoose(kEnglish);
    script.Then("the question", ActiveQuizWindow, [paints] {
        *paints = std::make_unique<FullPaintCounter>(QuizDialog()->GetSafeHwnd());
        ClickControl(IDC_GENERAL_HELP);
    });
    ThenBox(help, QMessageBox::Ok);
    script.Then(
        "a whole paint", [paints] { return (*paints)->Count() == 1; },
        [paints] {
            QWidget* window = QuizDialog()->GetSafeHwnd();
            window->showMinimized();
            // Minimised, a paint shows the icon and asks nothing.
            const std::string asked = CurrentNumber();
            const int languageBefore = AskedLanguage();
            window->repaint();
            EXPECT_EQ(CurrentNumber(), asked);
            EXPECT_EQ(AskedLanguage(), languageBefore);
            window->showNormal();
        });
    script.Then(
        "a whole paint", [paints] { return (*paints)->Count() >= 3; }, [] {});
    ThenEnd();
    Run();
}

} // namespace
} // namespace tavro::test
