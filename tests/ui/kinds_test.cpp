// The kinds of number in the running quiz, with real events: each kind
// asked in each language with its words and typing hint, scored, its
// feedback, brought back by the review queue as the same kind, limited by
// "Numbers up to", chosen in the Practice submenu and stored; and every
// question and feedback of every kind laid out inside its box.
#include "app/quiz_app.h"
#include "engine/kind_answer.h"
#include "engine/up_to_draw.h"
#include "learn/kind_speller.h"
#include "learn/settings_file.h"
#include "res/module.h"
#include "res/resource.h"
#include "tests/support/quiz_driver.h"
#include "tests/support/quiz_screen.h"
#include "tests/support/ui_script.h"
#include "toolkit/cp1252.h"
#include "ui/quiz_layout.h"
#include "ui/quiz_paint.h"

#include <QAccessible>
#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tavro::test {
namespace {

const QString kPractice = QStringLiteral("&Practice");
const QString kKindItem = QStringLiteral("Kin&d of number");

Kind KindAt(int index) {
    return static_cast<Kind>(index);
}

// The kinds beside the original's numbers, from the kind table.
std::vector<Kind> OtherKinds() {
    std::vector<Kind> kinds;
    for (int index = 0; index < kKindCount; ++index) {
        if (KindAt(index) != Kind::Numbers) {
            kinds.push_back(KindAt(index));
        }
    }
    return kinds;
}

const learn::KindSpeller& Speller() {
    static const learn::KindSpeller speller;
    return speller;
}

// What a screen reader reads of a painted text, "Question" or "Feedback".
QString ReadPainted(const QString& description) {
    QAccessibleInterface* dialog =
        QAccessible::queryAccessibleInterface(QuizDialog()->GetSafeHwnd());
    for (int index = 0; index < dialog->childCount(); ++index) {
        QAccessibleInterface* child = dialog->child(index);
        if (child != nullptr && child->role() == QAccessible::Paragraph &&
            child->text(QAccessible::Description) == description) {
            return child->text(QAccessible::Name);
        }
    }
    return {};
}

QString Read(std::string_view painted) {
    return tk::DecodeCp1252(painted).simplified();
}

class Kinds : public testing::Test {
  protected:
    Kinds() {
        qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
        qputenv("XDG_DATA_HOME", data.path().toUtf8());
    }
    ~Kinds() override { qunsetenv("XDG_DATA_HOME"); }

    int Run() {
        ThenEndWithEscape(script);
        const int status = RunWithScript(script);
        EXPECT_TRUE(script.Finished());
        return status;
    }

    // Types an answer and clicks Score; waits for the paint that follows.
    void ThenAnswer(std::function<std::string()> answer, std::vector<Question>* asked = nullptr) {
        script.Then("the question", ActiveQuizWindow, [this, answer, asked] {
            if (asked != nullptr) {
                asked->push_back(*TheDrill().Current());
                words_.emplace_back(TheDrill().Current()->words);
            }
            paints_ = std::make_unique<FullPaintCounter>(QuizDialog()->GetSafeHwnd());
            TypeAnswer(answer());
            ClickControl(IDC_SCORE);
        });
        script.Then(
            "the feedback", [this] { return paints_ != nullptr && paints_->Count() > 0; }, [] {});
    }

    void ThenChooseItem(const std::vector<QString>& path) { ThenChooseMenuPath(script, path); }

    // Through the program's own reader: QSettings keeps the first test's
    // configuration folder for the whole process.
    static QString Stored(const QString& key) {
        const std::optional<std::string> text = learn::ReadSettingText(key.toStdString());
        return text ? QString::fromStdString(*text) : QString();
    }

    QTemporaryDir settings;
    QTemporaryDir data;
    CQuizApp application;
    UiScript script;
    std::unique_ptr<FullPaintCounter> paints_;
    // The words of each question asked, kept past the drill's next question.
    std::vector<std::string> words_;
};

// Every kind in every language: the question shows the kind's words and
// its hint (as a screen reader reads them too), the digits score right, a
// wrong answer shows the kind's words and its written answer.
TEST_F(Kinds, EachKindIsAskedShownAndScoredInEveryLanguage) {
    for (const Kind kind : OtherKinds()) {
        for (int language = 0; language < kLanguageCount; ++language) {
            SCOPED_TRACE(std::string(FactsOf(kind).option) + " " +
                         std::string(kLanguages[language].name));
            CQuizApp run;
            UiScript steps;
            run.SetPracticeOptions({.kind = static_cast<int>(kind)});
            ThenChooseLanguage(steps, language);
            Question asked{};
            std::string askedWords;
            QString readQuestion;
            std::unique_ptr<FullPaintCounter> paints;
            steps.Then("the question", ActiveQuizWindow, [&] {
                asked = *TheDrill().Current();
                askedWords = std::string(asked.words);
                readQuestion = ReadPainted(QStringLiteral("Question"));
                paints = std::make_unique<FullPaintCounter>(QuizDialog()->GetSafeHwnd());
                // A phrase kind's value is typed in the form every language
                // takes ("15:45", "-3": keys without a degree sign), any
                // other kind's in digits.
                TypeAnswer(FactsOf(kind).phrase != nullptr
                               ? FactsOf(kind).phrase->NeutralText(asked.number.value)
                               : std::string(asked.number.digits));
                ClickControl(IDC_SCORE);
            });
            CheckOutcome firstVerdict = CheckOutcome::Wrong;
            Question second{};
            std::string secondWords;
            steps.Then(
                "the feedback", [&] { return paints->Count() > 0; },
                [&] {
                    firstVerdict = TheDrill().LastFeedback().result == FeedbackResult::Right
                                       ? CheckOutcome::Right
                                       : CheckOutcome::Wrong;
                    second = *TheDrill().Current();
                    secondWords = std::string(second.words);
                    paints = std::make_unique<FullPaintCounter>(QuizDialog()->GetSafeHwnd());
                    TypeAnswer(std::to_string(second.number.value + 1));
                    ClickControl(IDC_SCORE);
                });
            std::string shownWords;
            std::string correctLine;
            QString readFeedback;
            steps.Then(
                "the wrong answer's feedback", [&] { return paints->Count() > 0; },
                [&] {
                    shownWords = std::string(TheDrill().LastFeedback().answeredWords.View());
                    correctLine = std::string(TheDrill().LastFeedback().correctAnswerLine.View());
                    readFeedback = ReadPainted(QStringLiteral("Feedback"));
                });
            ThenEndWithEscape(steps);
            ASSERT_EQ(RunWithScript(steps), EXIT_SUCCESS);
            ASSERT_TRUE(steps.Finished());
            EXPECT_EQ(asked.number.kind, kind);
            EXPECT_EQ(asked.number.language, language);
            EXPECT_EQ(askedWords,
                      Speller().Words(kind, static_cast<Language>(language), asked.number.value));
            EXPECT_FALSE(askedWords.empty());
            const std::string hint = HintOf(kind, static_cast<Language>(language));
            ASSERT_FALSE(hint.empty());
            // A wrapped question is read line by line, the hint last.
            EXPECT_EQ(readQuestion.replace(QLatin1Char('\n'), QLatin1Char(' ')),
                      Read(askedWords) + " " + Read(hint));
            EXPECT_EQ(firstVerdict, CheckOutcome::Right);
            EXPECT_EQ(shownWords, secondWords);
            EXPECT_EQ(correctLine, "The correct answer was " +
                                       WrittenAnswer(kind, static_cast<Language>(language),
                                                     second.number.value));
            // The feedback's words may wrap too: read line by line.
            const QString feedbackRead = readFeedback.replace(QLatin1Char('\n'), QLatin1Char(' '));
            EXPECT_TRUE(feedbackRead.contains(Read(secondWords))) << feedbackRead.toStdString();
            EXPECT_TRUE(feedbackRead.contains(Read(correctLine))) << feedbackRead.toStdString();
        }
    }
}

// A missed ordinal comes back after three other questions, as an ordinal.
TEST_F(Kinds, TheReviewQueueBringsAMissedOrdinalBackAsAnOrdinal) {
    application.SetPracticeOptions({.review = true, .kind = static_cast<int>(Kind::Ordinal)});
    // A fixed draw: among a hundred ordinals, a question between could be the
    // missed one itself, answered right, which sends it further back.
    application.SetNumberSources(ClockSeededDrawSource(), 35);
    std::vector<Question> asked;
    ThenChooseLanguage(script, kGerman);
    ThenAnswer(WrongAnswer, &asked);
    for (int question = 0; question < 4; ++question) {
        ThenAnswer(CurrentNumber, &asked);
    }
    EXPECT_EQ(Run(), EXIT_SUCCESS);
    ASSERT_EQ(asked.size(), 5U);
    for (int between = 1; between < 4; ++between) {
        ASSERT_NE(asked[between].number.value, asked[0].number.value) << "the draw met the miss";
    }
    EXPECT_EQ(asked[4].number.value, asked[0].number.value);
    EXPECT_EQ(asked[4].number.kind, Kind::Ordinal);
    EXPECT_EQ(words_[4], words_[0]);
}

// "Numbers up to" limits ordinals to 1..N and big numbers from their first.
TEST_F(Kinds, UpToLimitsTheKindsRanges) {
    struct Case {
        Kind kind;
        int upTo;
        int first;
        int last;
    };
    for (const Case& limited : {Case{Kind::Ordinal, 10, 1, 10}, Case{Kind::Ordinal, 1000, 1, 1000},
                                Case{Kind::Big, 10000, 1000, 10000}}) {
        CQuizApp run;
        UiScript steps;
        run.SetPracticeOptions({.upTo = limited.upTo, .kind = static_cast<int>(limited.kind)});
        ThenChooseLanguage(steps, kEnglish);
        std::vector<int> values;
        for (int question = 0; question < 30; ++question) {
            steps.Then("the question", ActiveQuizWindow, [&values] {
                values.push_back(TheDrill().Current()->number.value);
                TypeAnswer(CurrentNumber());
                ClickControl(IDC_SCORE);
            });
        }
        ThenEndWithEscape(steps);
        ASSERT_EQ(RunWithScript(steps), EXIT_SUCCESS);
        ASSERT_EQ(values.size(), 30U);
        for (const int value : values) {
            EXPECT_GE(value, limited.first);
            EXPECT_LE(value, limited.last);
        }
    }
}

// Choosing a kind in the submenu stores it and replaces the question on the
// screen at once, also while the question is kept until it is scored;
// Numbers brings the original's questions back.
TEST_F(Kinds, TheSubmenuChoosesTheKindAtOnceAndStoresIt) {
    application.SetPracticeOptions({.steady = true});
    ThenChooseLanguage(script, kFrench);
    std::vector<QString> kinds;
    script.Then("the quiz", ActiveQuizWindow,
                [] { PressKey(Control(IDC_ANSWER), Qt::Key_F10, Qt::ShiftModifier); });
    script.Then(
        "the practice item", [] { return !ShownMenu().empty(); }, [] { ClickMenuItem(kPractice); });
    script.Then(
        "the kind item",
        [] {
            const std::vector<QString> items = ShownMenu();
            return std::find(items.begin(), items.end(), kKindItem) != items.end();
        },
        [] { ClickMenuItem(kKindItem); });
    script.Then(
        "the kinds",
        [] {
            const std::vector<QString> items = ShownMenu();
            return std::find(items.begin(), items.end(), QStringLiteral("&Years")) != items.end();
        },
        [&kinds] {
            kinds = ShownMenu();
            ClickMenuItem(QStringLiteral("&Years"));
        });
    Kind shown = Kind::Numbers;
    QString storedYear;
    script.Then(
        "a year",
        [] { return TheDrill().Current() && TheDrill().Current()->number.kind == Kind::Year; },
        [&] {
            shown = TheDrill().Current()->number.kind;
            storedYear = Stored(QStringLiteral("practice/kind"));
        });
    ThenChooseItem({kPractice, kKindItem, QStringLiteral("&Numbers")});
    script.Then(
        "a number",
        [] { return TheDrill().Current() && TheDrill().Current()->number.kind == Kind::Numbers; },
        [] {});
    EXPECT_EQ(Run(), EXIT_SUCCESS);
    std::vector<QString> fromTable;
    for (const KindFacts& facts : kKinds) {
        fromTable.push_back(tk::DecodeCp1252(facts.menuText));
    }
    EXPECT_EQ(kinds, fromTable);
    EXPECT_EQ(shown, Kind::Year);
    EXPECT_EQ(storedYear, QStringLiteral("year"));
    EXPECT_EQ(Stored(QStringLiteral("practice/kind")), QStringLiteral("numbers"));
}

// Each test keeps its settings in a folder of its own: a kind stored by an
// earlier test in the same process is not what this one reads.
TEST_F(Kinds, BigNumbersChosenInTheMenuAreStoredAsBig) {
    ThenChooseLanguage(script, kGerman);
    ThenChooseItem({kPractice, kKindItem, QStringLiteral("&Big numbers")});
    script.Then(
        "a big number",
        [] { return TheDrill().Current() && TheDrill().Current()->number.kind == Kind::Big; },
        [] {});
    EXPECT_EQ(Run(), EXIT_SUCCESS);
    EXPECT_EQ(Stored(QStringLiteral("practice/kind")), QStringLiteral("big"));
}

// --kind holds for the run: its questions, and nothing stored.
TEST_F(Kinds, TheKindOnTheCommandLineHoldsForTheRunOnly) {
    application.SetPracticeOptions({.kind = static_cast<int>(Kind::Year)});
    std::vector<Question> asked;
    ThenChooseLanguage(script, kDutch);
    for (int question = 0; question < 5; ++question) {
        ThenAnswer(CurrentNumber, &asked);
    }
    EXPECT_EQ(Run(), EXIT_SUCCESS);
    ASSERT_EQ(asked.size(), 5U);
    for (const Question& question : asked) {
        EXPECT_EQ(question.number.kind, Kind::Year);
        EXPECT_GE(question.number.value, 1100);
        EXPECT_LE(question.number.value, 2099);
    }
    EXPECT_EQ(Scores.totalRight, 5);
    EXPECT_TRUE(QDir(settings.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot));
}

// The values whose words are longest: every ordinal up to the limit's
// largest, every year, and big numbers of long words in every language.
std::vector<int> LongestValues(Kind kind, Language language) {
    std::vector<int> values;
    const KindFacts& facts = FactsOf(kind);
    if (facts.phrase != nullptr) {
        for (int index = facts.first; index <= facts.last; ++index) {
            values.push_back(KindValueAt(kind, language, index));
        }
    } else if (kind == Kind::Big) {
        values = {777'777'777, 999'999'999, 371'371'371, 777'777'377, 977'977'977, 787'878'787,
                  797'797'797, 1'777'777,   77'777'777,  173'173'173, 999'999,     777'777};
    } else {
        const int last = facts.lastUpTo != 0 ? facts.lastUpTo : facts.last;
        for (int value = facts.first; value <= last; ++value) {
            values.push_back(value);
        }
    }
    return values;
}

// The words of a block's lines drawn with a font, blanks folded: what the
// learner reads, to compare with the words given.
QString ReadLines(const PaintedBlock& block, bool spelled) {
    QStringList read;
    for (const PaintedLine& line : block) {
        if (!line.wipes && line.spelled == spelled && !line.score) {
            read.append(Read(line.text));
        }
    }
    return read.join(QLatin1Char(' '));
}

// Every line inside `box`, and no two lines' cells overlapping.
void ExpectInside(const PaintedBlock& block, const PaintTools& tools, const QRect& box,
                  const std::vector<QRect>& controls, const std::string& what) {
    std::vector<QRect> drawn;
    for (const PaintedLine& line : block) {
        if (line.wipes || line.text.empty()) {
            continue;
        }
        const QRect area = tools.TextArea(line);
        EXPECT_TRUE(box.contains(area)) << what << ": " << std::string(line.text);
        for (const QRect& control : controls) {
            EXPECT_FALSE(control.intersects(area)) << what << ": " << std::string(line.text);
        }
        // The headline's trailing blanks reach under the detail lines, as
        // they always did; those lines are drawn after it.
        if (line.font == FontRole::Headline) {
            continue;
        }
        for (const QRect& other : drawn) {
            EXPECT_FALSE(other.intersects(area)) << what << ": " << std::string(line.text);
        }
        drawn.push_back(area);
    }
}

// Each question of each kind in each language, and its wrong answer's
// feedback while the question is kept (with twenty characters typed), fit
// their boxes whole: every word shown, inside the client area, clear of
// every control and of each other.
TEST_F(Kinds, EveryQuestionAndFeedbackOfEveryKindFitsItsBox) {
    std::vector<QRect> controls;
    QRect client;
    script.Then("the quiz", ActiveQuizWindow, [&] {
        client = QuizDialog()->GetClientRect();
        for (const QWidget* child :
             QuizDialog()->GetSafeHwnd()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child->isVisible()) {
                controls.push_back(child->geometry());
            }
        }
    });
    EXPECT_EQ(Run(), EXIT_SUCCESS);
    ASSERT_FALSE(controls.empty());
    PaintTools tools;
    tools.Load(&res::ProgramModule());
    const QRect questionBox = QuestionArea(Kind::Ordinal) & client;
    const QRect feedbackBox = FeedbackArea(Kind::Ordinal) & client;
    // The original's lines lie inside a kind's areas.
    EXPECT_TRUE(QuestionArea(Kind::Ordinal).contains(QuestionArea() & client));
    EXPECT_TRUE(FeedbackArea(Kind::Ordinal).contains(FeedbackArea() & client));
    const std::string typed(20, '7');
    for (const Kind kind : OtherKinds()) {
        for (int language = 0; language < kLanguageCount; ++language) {
            const auto asked = static_cast<Language>(language);
            const std::string hint = HintOf(kind, asked);
            for (const int value : LongestValues(kind, asked)) {
                const std::string words = Speller().Words(kind, asked, value);
                const std::string what = std::string(FactsOf(kind).option) + " " +
                                         std::to_string(value) + " " +
                                         std::string(kLanguages[language].name);
                ASSERT_FALSE(words.empty()) << what;
                const PaintedBlock question = DescribeKindQuestion(words, hint, tools);
                EXPECT_EQ(ReadLines(question, true), Read(words)) << what;
                EXPECT_EQ(ReadLines(question, false), Read(hint)) << what;
                ExpectInside(question, tools, questionBox, controls, what);

                FeedbackState wrong;
                wrong.result = FeedbackResult::Wrong;
                wrong.scoreLine.Assign("[999 : 9999]  (Overall: 99.99%)");
                const std::string line = "The correct answer was " +
                                         WrittenAnswer(kind, asked, value) + "   You typed " +
                                         typed;
                const PaintedBlock feedback = DescribeKindFeedback(wrong, words, line, tools);
                EXPECT_EQ(ReadLines(feedback, true), Read(words)) << what;
                EXPECT_EQ(ReadLines(feedback, false), "Sorry. " + Read(line)) << what;
                ExpectInside(feedback, tools, feedbackBox, controls, what);
            }
        }
    }
}

} // namespace
} // namespace tavro::test
