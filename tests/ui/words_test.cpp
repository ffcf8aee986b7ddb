// Answering in words in the running quiz, played by keys: "Answer in" ▸
// Words chosen in the Practice submenu and stored, the number shown in
// digits with the line that asks for its words, the words typed, Tab and
// Enter; a right answer, one with a letter written without its dots, a
// wrong one with the right words in the feedback, and the voice saying the
// words once the answer is scored. The German words are Duden's (Die
// deutsche Rechtschreibung, the numerals: null, eins, zwei, ... zehn;
// "ue" for "ü" where it cannot be typed), typed from it.
#include "app/quiz_app.h"
#include "learn/choices.h"
#include "learn/settings_file.h"
#include "learn/speaker.h"
#include "res/resource.h"
#include "tests/support/quiz_driver.h"
#include "tests/support/quiz_screen.h"
#include "tests/support/ui_script.h"
#include "toolkit/cp1252.h"
#include "ui/menu_items.h"

#include <QAccessible>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace tavro::test {
namespace {

// Duden's words for 0 to 10, as "Numbers up to" 10 asks them (UTF-8).
constexpr std::array<const char*, 11> kGermanWords = {
    "null", "eins", "zwei", "drei", "vier", "fünf", "sechs", "sieben", "acht", "neun", "zehn"};

std::vector<QString> AnswerInPath(std::string_view how) {
    constexpr const learn::PracticeChoice& row =
        learn::ChoiceOf(learn::kPracticeChoices, &learn::PracticeOptions::answerIn);
    for (const learn::Limit& value : learn::kAnswerDirections) {
        if (value.storedText == how) {
            return {tk::DecodeCp1252(kPracticeMenu), tk::DecodeCp1252(row.menu.text),
                    tk::DecodeCp1252(value.menuText)};
        }
    }
    return {};
}

// What a screen reader reads of a painted text, "Question" or "Feedback".
QString ReadPainted(const QString& description) {
    QAccessibleInterface* dialog =
        QAccessible::queryAccessibleInterface(QuizDialog()->GetSafeHwnd());
    for (int index = 0; index < dialog->childCount(); ++index) {
        QAccessibleInterface* child = dialog->child(index);
        if (child != nullptr && child->role() == QAccessible::Paragraph &&
            child->text(QAccessible::Description) == description) {
            return child->text(QAccessible::Name).simplified();
        }
    }
    return {};
}

QString GermanWordsOf(int value) {
    return value >= 0 && value < static_cast<int>(kGermanWords.size())
               ? QString::fromUtf8(kGermanWords[static_cast<std::size_t>(value)])
               : QStringLiteral("(no reference for %1)").arg(value);
}

struct SpokenWords {
    std::vector<std::string> words; // Windows-1252
    std::vector<std::string> digits;
};

class RecordingSpeaker : public learn::Speaker {
  public:
    explicit RecordingSpeaker(SpokenWords& log) : log_(log) {}
    void Speak(int, std::string_view digits) override { log_.digits.emplace_back(digits); }
    void SpeakWords(int, std::string_view words) override { log_.words.emplace_back(words); }
    void Stop() override {}
    void SetRate(int) override {}

  private:
    SpokenWords& log_;
};

class Words : public testing::Test {
  protected:
    Words() {
        qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
        application.SetPracticeOptions({.upTo = 10});
        application.SetNumberSources(ClockSeededDrawSource(), 37);
    }

    int Run() {
        ThenEndWithEscape(script);
        const int status = RunWithScript(script);
        EXPECT_TRUE(script.Finished());
        return status;
    }

    // Types `answer` for the question on the screen, then Tab and Enter, as
    // a learner at the keyboard scores; waits for the scored answer.
    void ThenAnswerByKeys(std::function<QString(int value)> answer) {
        script.Then(
            "a question in words",
            [] {
                return ActiveQuizWindow() && TheDrill().Current() &&
                       TheDrill().Current()->number.inWords;
            },
            [this, answer] {
                asked_.push_back(TheDrill().Current()->number.value);
                scored_ = TheDrill().Book().totalAttempts;
                QTest::keyClicks(Control(IDC_ANSWER), answer(asked_.back()));
                PressKey(Control(IDC_ANSWER), Qt::Key_Tab);
                PressKey(Control(IDC_FOCUS), Qt::Key_Return);
            });
        // Scored, and painted: the feedback a reader is given follows the
        // paint, which on a slow machine comes a while after the score.
        script.Then(
            "the feedback",
            [this] {
                return TheDrill().Book().totalAttempts == scored_ + 1 &&
                       ReadPainted(QStringLiteral("Feedback"))
                           .contains(QStringLiteral(" out of %1,").arg(scored_ + 1));
            },
            [this] { feedback_.push_back(ReadPainted(QStringLiteral("Feedback"))); });
    }

    static QString Stored(const QString& key) {
        const std::optional<std::string> text = learn::ReadSettingText(key.toStdString());
        return text ? QString::fromStdString(*text) : QString();
    }

    QTemporaryDir settings;
    CQuizApp application;
    UiScript script;
    std::vector<int> asked_;
    std::vector<QString> feedback_;
    int scored_ = 0;
};

TEST_F(Words, ARightGermanAnswerTypedByKeys) {
    QString question;
    int longest = 0;
    ThenChooseMenuPath(script, AnswerInPath("words"));
    ThenChooseLanguage(script, kGerman);
    script.Then(
        "a question in words",
        [] {
            return ActiveQuizWindow() && TheDrill().Current() &&
                   TheDrill().Current()->number.inWords;
        },
        [&] {
            question = ReadPainted(QStringLiteral("Question"));
            longest = static_cast<QLineEdit*>(Control(IDC_ANSWER))->maxLength();
        });
    // Case and blanks around are free.
    ThenAnswerByKeys([](int value) { return "  " + GermanWordsOf(value).toUpper() + " "; });
    EXPECT_EQ(Run(), EXIT_SUCCESS);
    ASSERT_EQ(asked_.size(), 1U);
    EXPECT_EQ(question, QStringLiteral("%1 Write it in words").arg(asked_[0]));
    EXPECT_GE(longest, 200);
    ASSERT_EQ(feedback_.size(), 1U);
    EXPECT_TRUE(feedback_[0].contains(QStringLiteral("1 right out of 1")))
        << feedback_[0].toStdString();
    ASSERT_EQ(feedback_.size(), 1U);
    EXPECT_TRUE(feedback_[0].startsWith(QStringLiteral("Right!"))) << feedback_[0].toStdString();
    EXPECT_EQ(Stored(QStringLiteral("practice/answerIn")), QStringLiteral("words"));
}

// The table's odd spellings are no spelling of the number.
TEST_F(Words, AWrongGermanAnswerShowsTheRightWords) {
    learn::PracticeOptions options{.upTo = 10};
    options.answerIn = learn::kAnswerInWords;
    application.SetPracticeOptions(options);
    ThenChooseLanguage(script, kGerman);
    ThenAnswerByKeys([](int) { return QStringLiteral("fier und dreizig"); });
    EXPECT_EQ(Run(), EXIT_SUCCESS);
    ASSERT_EQ(asked_.size(), 1U);
    ASSERT_EQ(feedback_.size(), 1U);
    EXPECT_TRUE(feedback_[0].contains(QStringLiteral("0 right out of 1")))
        << feedback_[0].toStdString();
    const QString words = GermanWordsOf(asked_[0]);
    const QString right = words.left(1).toUpper() + words.mid(1);
    EXPECT_TRUE(feedback_[0].startsWith(
        QStringLiteral("Sorry. %1 The correct answer for %2").arg(right).arg(asked_[0])))
        << feedback_[0].toStdString();
    // Given on the command line, the choice is not stored.
    EXPECT_EQ(Stored(QStringLiteral("practice/answerIn")), QString());
}

// With mistakes explained, a wrong answer in words is read word by word:
// the typed words that are none of the number's are marked, and said so.
TEST_F(Words, AWrongWordIsMarkedWhenMistakesAreExplained) {
    learn::PracticeOptions options{.upTo = 10};
    options.answerIn = learn::kAnswerInWords;
    options.explain = true;
    application.SetPracticeOptions(options);
    ThenChooseLanguage(script, kGerman);
    ThenAnswerByKeys([](int value) { return GermanWordsOf(value) + QStringLiteral(" fier"); });
    EXPECT_EQ(Run(), EXIT_SUCCESS);
    ASSERT_EQ(asked_.size(), 1U);
    ASSERT_EQ(feedback_.size(), 1U);
    const QString typed = GermanWordsOf(asked_[0]) + QStringLiteral(" fier");
    EXPECT_TRUE(feedback_[0].contains(QStringLiteral("You typed ") + typed + ": \"fier\" wrong."))
        << feedback_[0].toStdString();
}

// "fünf" typed as "fuenf" is right, with a note naming the letter; every
// other number of the table is typed as Duden spells it.
TEST_F(Words, ALetterWithoutItsDotsIsRightWithANote) {
    learn::PracticeOptions options{.upTo = 10};
    options.answerIn = learn::kAnswerInWords;
    application.SetPracticeOptions(options);
    ThenChooseLanguage(script, kGerman);
    for (int question = 0; question < 40; ++question) {
        ThenAnswerByKeys(
            [](int value) { return value == 5 ? QStringLiteral("fuenf") : GermanWordsOf(value); });
    }
    EXPECT_EQ(Run(), EXIT_SUCCESS);
    ASSERT_EQ(feedback_.size(), asked_.size());
    int notes = 0;
    for (std::size_t answer = 0; answer < asked_.size(); ++answer) {
        EXPECT_TRUE(feedback_[answer].startsWith(QStringLiteral("Right!")))
            << feedback_[answer].toStdString();
        const bool noted = feedback_[answer].contains(QStringLiteral("written with"));
        EXPECT_EQ(noted, asked_[answer] == 5) << feedback_[answer].toStdString();
        if (asked_[answer] == 5) {
            ++notes;
            EXPECT_TRUE(feedback_[answer].contains(
                QStringLiteral("right \u2014 written with \u00fc: f\u00fcnf")))
                << feedback_[answer].toStdString();
        }
    }
    EXPECT_GT(notes, 0) << "no 5 in forty questions: the test asks nothing of the note";
}

// Said before the answer, the words would be the answer: the voice says
// them once it is scored, and nothing of the question before.
TEST_F(Words, TheVoiceSaysTheWordsAfterScoring) {
    SpokenWords spoken;
    application.SetSpeakerFactory([&spoken]() -> std::unique_ptr<learn::Speaker> {
        return std::make_unique<RecordingSpeaker>(spoken);
    });
    learn::LearnerOptions speak;
    speak.speak = true;
    application.SetLearnerOptions(speak);
    learn::PracticeOptions options{.upTo = 10};
    options.answerIn = learn::kAnswerInWords;
    application.SetPracticeOptions(options);
    std::size_t saidBeforeScoring = 99;
    ThenChooseLanguage(script, kGerman);
    script.Then(
        "a question in words",
        [] {
            return ActiveQuizWindow() && TheDrill().Current() &&
                   TheDrill().Current()->number.inWords;
        },
        [&] { saidBeforeScoring = spoken.words.size() + spoken.digits.size(); });
    ThenAnswerByKeys([](int) { return QStringLiteral("elf"); });
    EXPECT_EQ(Run(), EXIT_SUCCESS);
    EXPECT_EQ(saidBeforeScoring, 0U);
    ASSERT_EQ(asked_.size(), 1U);
    const QString words = GermanWordsOf(asked_[0]);
    ASSERT_FALSE(spoken.words.empty());
    EXPECT_EQ(tk::DecodeCp1252(spoken.words.front()).toLower(), words);
}

// The default's box keeps the original's twenty characters.
TEST_F(Words, InDigitsTheBoxKeepsTwentyCharacters) {
    int longest = 0;
    bool inWords = true;
    ThenChooseLanguage(script, kGerman);
    script.Then("the question", ActiveQuizWindow, [&] {
        longest = static_cast<QLineEdit*>(Control(IDC_ANSWER))->maxLength();
        inWords = TheDrill().Current()->number.inWords;
    });
    EXPECT_EQ(Run(), EXIT_SUCCESS);
    EXPECT_EQ(longest, 20);
    EXPECT_FALSE(inWords);
}

} // namespace
} // namespace tavro::test
