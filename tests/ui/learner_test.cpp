// The learner's options in the running quiz, with real events: standard
// spellings in the question and the feedback, listening only, the spoken
// question through a fake speaker, no sound output, and what is stored.
#include "answer_check.h"
#include "learner.h"
#include "number_source.h"
#include "quiz_app.h"
#include "quiz_driver.h"
#include "quiz_paint.h"
#include "quiz_screen.h"
#include "resource.h"
#include "standard_speller.h"
#include "ui_script.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tavro::test {
namespace {

const QString kNoSoundText = QStringLiteral(
    "No sound output could be opened, so the numbers will not be spoken in this run.");
const QString kSpeakItem = QStringLiteral("&Speak each number");
const QString kSayAgainItem = QStringLiteral("Say it a&gain\tCtrl+R");
const QString kStandardItem = QStringLiteral("S&tandard spelling");
const QString kListenItem = QStringLiteral("&Listen only");

using Said = std::pair<int, std::string>;

// Notes what it is asked to say.
struct SpeakerLog {
    int opened = 0;
    std::vector<Said> said;
};

class FakeSpeaker : public learn::Speaker {
  public:
    explicit FakeSpeaker(SpeakerLog& log) : log_(log) {}
    void Speak(int language, std::string_view digits) override {
        log_.said.emplace_back(language, std::string(digits));
    }
    void Stop() override {}

  private:
    SpeakerLog& log_;
};

std::string StandardWords(int language, const std::string& digits) {
    return learn::StandardSpeller().Spell(language, digits);
}

// The texts of the checked items of the open window menu.
std::vector<QString> CheckedItems() {
    std::vector<QString> checked;
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        for (const QAction* action : menu->actions()) {
            if (action->isChecked()) {
                checked.push_back(action->text());
            }
        }
    }
    return checked;
}

bool MenuOpen() {
    return !ShownMenu().empty();
}

class Learner : public testing::Test {
  protected:
    Learner() {
        qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
        application.SetSpeakerFactory([this]() -> std::unique_ptr<learn::Speaker> {
            ++log.opened;
            return soundOutput ? std::make_unique<FakeSpeaker>(log) : nullptr;
        });
    }

    int Run(UiScript& run) {
        ThenEndWithEscape(run);
        const int status = RunWithScript(run);
        EXPECT_TRUE(run.Finished());
        return status;
    }

    void ThenChoose(int language) { ThenChooseLanguage(script, language); }

    // Answers wrong and waits for the paint that shows the feedback; `asked`
    // gets the number that was asked.
    void ThenAnswerWrong(std::string& asked) {
        script.Then("the question", ActiveQuizWindow, [this, &asked] {
            asked = CurrentNumber();
            paints_ = std::make_unique<FullPaintCounter>(QuizDialog()->GetSafeHwnd());
            TypeAnswer(WrongAnswer());
            ClickControl(IDC_SCORE);
        });
        script.Then(
            "the feedback", [this] { return paints_ != nullptr && paints_->Count() > 0; }, [] {});
    }

    static void ThenOpenMenu(UiScript& run) {
        run.Then("the quiz", ActiveQuizWindow,
                 [] { PressKey(Control(IDC_ANSWER), Qt::Key_F10, Qt::ShiftModifier); });
    }

    static void ThenChooseItem(UiScript& run, const QString& item) {
        ThenOpenMenu(run);
        run.Then("the window menu", MenuOpen, [item] { ClickMenuItem(item); });
    }

    [[nodiscard]] bool NothingStored() const {
        return QDir(settings.path())
            .isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    QTemporaryDir settings;
    CQuizApp application;
    UiScript script;
    SpeakerLog log;
    bool soundOutput = true;
    std::unique_ptr<FullPaintCounter> paints_;
};

// With no option the speller's own words are painted, nothing is spoken and
// no file is written.
TEST_F(Learner, WithNoOptionTheTablesWordsArePaintedAndNothingIsSpokenOrStored) {
    std::string asked;
    ThenChoose(kGerman);
    ThenAnswerWrong(asked);
    script.Then("the feedback", ActiveQuizWindow, [] {
        const std::string words = Spelled(kGerman, CurrentNumber());
        const QImage screen = Screen();
        const QImage expected = Expected(&words, &TheDrill().LastFeedback());
        EXPECT_TRUE(SameOutsideControls(screen, expected, QuestionBand()));
        EXPECT_TRUE(SameOutsideControls(screen, expected, FeedbackBand()));
    });
    Run(script);
    EXPECT_EQ(log.opened, 0);
    EXPECT_TRUE(NothingStored());
}

// In every language the question and the answered number's words are ICU's;
// the answer check, the correct-answer line and the score line are as ever.
TEST_F(Learner, StandardSpellingShowsTodaysWordsInTheQuestionAndTheFeedback) {
    application.SetLearnerOptions({.standardSpelling = true});
    for (int language = 0; language < kLanguageCount; ++language) {
        auto asked = std::make_shared<std::string>();
        ThenChoose(language);
        ThenAnswerWrong(*asked);
        script.Then("the feedback", ActiveQuizWindow, [language, asked] {
            EXPECT_EQ(TheDrill().LastFeedback().answeredWords.View(), Spelled(language, *asked))
                << language;
            EXPECT_EQ(TheDrill().LastFeedback().correctAnswerLine.View(),
                      "The correct answer was " + *asked);
            FeedbackState shown = TheDrill().LastFeedback();
            shown.answeredWords.Assign(StandardWords(language, *asked));
            const std::string words = StandardWords(language, CurrentNumber());
            const QImage screen = Screen();
            const QImage expected = Expected(&words, &shown);
            EXPECT_TRUE(SameOutsideControls(screen, expected, QuestionBand())) << language;
            EXPECT_TRUE(SameOutsideControls(screen, expected, FeedbackBand())) << language;
        });
    }
    Run(script);
    EXPECT_EQ(Scores.totalAttempts, kLanguageCount);
}

// The question line keeps only its run of blanks; the feedback still names
// the number that was heard, and every question was said.
TEST_F(Learner, ListenOnlyHidesTheQuestionButTheFeedbackShowsTheWords) {
    application.SetLearnerOptions({.listenOnly = true});
    std::string asked;
    ThenChoose(kFrench);
    script.Then("the question", ActiveQuizWindow, [this] {
        const std::string noWords;
        const QImage screen = Screen();
        EXPECT_TRUE(SameOutsideControls(screen, Expected(&noWords, &TheDrill().LastFeedback()),
                                        QuestionBand()));
        EXPECT_EQ(log.said.back(), Said(kFrench, CurrentNumber()));
    });
    ThenAnswerWrong(asked);
    script.Then("the feedback", ActiveQuizWindow, [this, &asked] {
        const std::string noWords;
        EXPECT_EQ(TheDrill().LastFeedback().answeredWords.View(), Spelled(kFrench, asked));
        const QImage screen = Screen();
        const QImage expected = Expected(&noWords, &TheDrill().LastFeedback());
        EXPECT_TRUE(SameOutsideControls(screen, expected, QuestionBand()));
        EXPECT_TRUE(SameOutsideControls(screen, expected, FeedbackBand()));
        EXPECT_EQ(log.said.back(), Said(kFrench, CurrentNumber()));
    });
    Run(script);
    EXPECT_EQ(log.opened, 1);
}

// Each new question is said in its language; Ctrl+R, also while typing in
// the answer box, and the menu item say the current one again.
TEST_F(Learner, EachNewQuestionAndSayItAgainReachTheSpeaker) {
    application.SetLearnerOptions({.speak = true});
    ThenChoose(kSpanish);
    script.Then("the question", ActiveQuizWindow, [this] {
        ASSERT_EQ(log.said.size(), 1U);
        EXPECT_EQ(log.said.back(), Said(kSpanish, CurrentNumber()));
        TypeAnswer("12");
        PressKey(Control(IDC_ANSWER), Qt::Key_R, Qt::ControlModifier);
        ASSERT_EQ(log.said.size(), 2U);
        EXPECT_EQ(log.said.back(), Said(kSpanish, CurrentNumber()));
        EXPECT_EQ(static_cast<QLineEdit*>(Control(IDC_ANSWER))->text(), QStringLiteral("12"));
    });
    ThenChooseItem(script, kSayAgainItem);
    script.Then("the quiz", ActiveQuizWindow, [this] {
        ASSERT_EQ(log.said.size(), 3U);
        EXPECT_EQ(log.said.back(), Said(kSpanish, CurrentNumber()));
    });
    ThenChoose(kDutch);
    script.Then("the question", ActiveQuizWindow,
                [this] { EXPECT_EQ(log.said.back(), Said(kDutch, CurrentNumber())); });
    Run(script);
    EXPECT_EQ(log.opened, 1);
}

// The box comes once, at the start; listening only then hides nothing, and
// turning speaking on again brings no second box.
TEST_F(Learner, WithoutSoundTheDialogSaysSoOnceAndTheQuizGoesOn) {
    soundOutput = false;
    application.SetLearnerOptions({.listenOnly = true});
    ShownBox shown;
    script.Then("the box", ActiveMessageBox, [&shown] {
        shown = Describe(*ActiveMessageBox());
        QTest::mouseClick(ActiveMessageBox()->button(QMessageBox::Ok), Qt::LeftButton);
    });
    ThenChoose(kEnglish);
    script.Then("the question", ActiveQuizWindow, [] {
        const std::string words = Spelled(kEnglish, CurrentNumber());
        EXPECT_TRUE(SameOutsideControls(Screen(), Expected(&words, &TheDrill().LastFeedback()),
                                        QuestionBand()));
    });
    ThenOpenMenu(script);
    script.Then("the window menu", MenuOpen, [] {
        EXPECT_EQ(CheckedItems(), std::vector<QString>{});
        ClickMenuItem(kSpeakItem);
    });
    ThenChoose(kEnglish);
    EXPECT_EQ(Run(script), EXIT_SUCCESS);
    EXPECT_EQ(shown.text, kNoSoundText);
    EXPECT_EQ(shown.buttons, std::vector<QString>{QStringLiteral("OK")});
    EXPECT_EQ(log.opened, 1);
    EXPECT_TRUE(log.said.empty());
}

// What the menu turns on is there at the next start; what the command line
// turned on is not.
TEST_F(Learner, MenuChoicesPersistAcrossARestartAndCommandLineOnesDoNot) {
    application.SetLearnerOptions({.speak = true});
    ThenChooseItem(script, kStandardItem);
    ThenOpenMenu(script);
    script.Then("the window menu", MenuOpen, [] {
        EXPECT_EQ(CheckedItems(), (std::vector<QString>{kSpeakItem, kStandardItem}));
        QApplication::activePopupWidget()->close();
    });
    ThenChoose(kGerman);
    script.Then("the question", ActiveQuizWindow, [] {
        const std::string words = StandardWords(kGerman, CurrentNumber());
        EXPECT_TRUE(SameOutsideControls(Screen(), Expected(&words, &TheDrill().LastFeedback()),
                                        QuestionBand()));
    });
    Run(script);
    EXPECT_FALSE(NothingStored());

    application.SetLearnerOptions({});
    UiScript restart;
    ThenOpenMenu(restart);
    restart.Then("the window menu", MenuOpen, [] {
        EXPECT_EQ(CheckedItems(), std::vector<QString>{kStandardItem});
        ClickMenuItem(kListenItem);
    });
    ThenOpenMenu(restart);
    restart.Then("the window menu", MenuOpen, [] {
        EXPECT_EQ(CheckedItems(), (std::vector<QString>{kSpeakItem, kStandardItem, kListenItem}));
        QApplication::activePopupWidget()->close();
    });
    Run(restart);
    EXPECT_EQ(learn::StoredLearnerOptions(),
              (learn::LearnerOptions{.speak = true, .standardSpelling = true, .listenOnly = true}));
}

TEST_F(Learner, CommandLineOptionsWriteNoFile) {
    application.SetLearnerOptions({.speak = true, .standardSpelling = true, .listenOnly = true});
    std::string asked;
    ThenChoose(kItalian);
    ThenAnswerWrong(asked);
    Run(script);
    EXPECT_EQ(log.said.size(), 2U);
    EXPECT_TRUE(NothingStored());
}

} // namespace
} // namespace tavro::test
