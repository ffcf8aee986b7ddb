// The learner's options in the running quiz, with real events: standard
// spellings in the question and the feedback, listening only, the spoken
// question through a fake speaker (and through the real speech worker over a
// slow voice), no sound output, every change of an option, and what is
// stored.
#include "app/quiz_app.h"
#include "engine/answer_check.h"
#include "engine/number_source.h"
#include "learn/speech_worker.h"
#include "learn/standard_speller.h"
#include "res/resource.h"
#include "tests/support/quiz_driver.h"
#include "tests/support/quiz_screen.h"
#include "tests/support/ui_script.h"
#include "tests/ui/kind_in_dialog.h"
#include "ui/learner.h"
#include "ui/quiz_paint.h"

#include <algorithm>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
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
const QString kSpeakItemWithoutSound = QStringLiteral("&Speak each number (no sound output)");
const QString kListenItemWithoutSound = QStringLiteral("&Listen only (no sound output)");

using Said = std::pair<int, std::string>;

// Notes what it is asked to say.
struct SpeakerLog {
    int opened = 0;
    std::vector<Said> said;      // digits
    std::vector<Said> saidWords; // words, Windows-1252
    std::vector<int> rates;
};

class FakeSpeaker : public learn::Speaker {
  public:
    explicit FakeSpeaker(SpeakerLog& log) : log_(log) {}
    void Speak(int language, std::string_view digits) override {
        log_.said.emplace_back(language, std::string(digits));
    }
    void SpeakWords(int language, std::string_view words) override {
        log_.saidWords.emplace_back(language, std::string(words));
    }
    void Stop() override {}
    void SetRate(int rate) override { log_.rates.push_back(rate); }

  private:
    SpeakerLog& log_;
};

std::string StandardWords(int language, const std::string& digits) {
    return learn::StandardSpeller().Spell(language, digits);
}

// Whether the question band shows exactly these words (Windows-1252).
bool QuestionShows(std::string_view words) {
    const std::string shown(words);
    return SameOutsideControls(Screen(), Expected(&shown, &TheDrill().LastFeedback()),
                               QuestionBand());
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

// The question line tells what to do instead of the words; the feedback
// still names the number that was heard, and every question was said. A
// click on the question says it again.
TEST_F(Learner, ListenOnlyShowsTheHintInsteadOfTheWordsButTheFeedbackShowsThem) {
    application.SetLearnerOptions({.listenOnly = true});
    std::string asked;
    ThenChoose(kFrench);
    script.Then("the question", ActiveQuizWindow, [this] {
        EXPECT_TRUE(QuestionShows(kListenHint));
        EXPECT_EQ(log.said.back(), Said(kFrench, CurrentNumber()));
        const std::size_t said = log.said.size();
        QTest::mouseClick(QuizDialog()->GetSafeHwnd(), Qt::LeftButton, {}, QuestionArea().center());
        ASSERT_EQ(log.said.size(), said + 1);
        EXPECT_EQ(log.said.back(), Said(kFrench, CurrentNumber()));
    });
    ThenAnswerWrong(asked);
    script.Then("the feedback", ActiveQuizWindow, [this, &asked] {
        const std::string hint(kListenHint);
        EXPECT_EQ(TheDrill().LastFeedback().answeredWords.View(), Spelled(kFrench, asked));
        const QImage screen = Screen();
        const QImage expected = Expected(&hint, &TheDrill().LastFeedback());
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

// A kind's question is said from its words as shown, never its digits:
// Ctrl+R and turning speech on say it so; the original's numbers keep
// their digits.
TEST_F(Learner, EveryKindIsSpokenFromItsWordsAndTheNumbersFromTheirDigits) {
    ThenChoose(kGerman);
    ThenChooseItem(script, kSpeakItem);
    script.Then("the quiz", ActiveQuizWindow, [this] {
        ASSERT_EQ(log.said.size(), 1U);
        EXPECT_EQ(log.said.back(), Said(kGerman, CurrentNumber()));
    });
    ThenAskEveryKindInEveryLanguage(script, [this](const Question& question) {
        const Said words(question.number.language, std::string(question.words));
        ASSERT_FALSE(log.saidWords.empty());
        EXPECT_EQ(log.saidWords.back(), words) << "the new question said";
        log.saidWords.clear();
        PressKey(Control(IDC_ANSWER), Qt::Key_R, Qt::ControlModifier);
        ASSERT_FALSE(log.saidWords.empty());
        EXPECT_EQ(log.saidWords.back(), words) << "said again";
    });
    script.Then("the quiz", ActiveQuizWindow,
                [this] { EXPECT_EQ(log.said.size(), 1U) << "a kind was said from its digits"; });
    // A kind asked while speech is off is said from its words when it is
    // turned on.
    ThenChooseItem(script, kSpeakItem);
    ThenAskKind(script, Kind::Ordinal, [this](const Question&) { log.saidWords.clear(); });
    ThenChooseItem(script, kSpeakItem);
    script.Then("the quiz", ActiveQuizWindow, [this] {
        const Question question = *TheDrill().Current();
        ASSERT_FALSE(log.saidWords.empty());
        EXPECT_EQ(log.saidWords.back(),
                  Said(question.number.language, std::string(question.words)));
        EXPECT_EQ(log.said.size(), 1U);
    });
    Run(script);
}

// Listening only, a kind's words are not shown but said.
TEST_F(Learner, ListeningOnlyAKindIsSaidFromItsWordsAndNotShown) {
    application.SetLearnerOptions({.listenOnly = true});
    ThenChoose(kDutch);
    auto words = std::make_shared<std::string>();
    ThenAskKind(script, Kind::Year, [this, words](const Question& question) {
        *words = question.words;
        PressKey(Control(IDC_ANSWER), Qt::Key_R, Qt::ControlModifier);
        EXPECT_EQ(log.saidWords.back(), Said(kDutch, *words));
        EXPECT_EQ(log.said.size(), 1U) << "the kind was said from its digits";
    });
    // The paint after a change in the menu keeps the question.
    ThenChooseItem(script, kStandardItem);
    script.Then("the redrawn question", ActiveQuizWindow, [this, words] {
        EXPECT_TRUE(QuestionShows(kListenHint));
        EXPECT_EQ(TheDrill().Current()->number.kind, Kind::Year);
        QTest::mouseClick(QuizDialog()->GetSafeHwnd(), Qt::LeftButton, {}, QuestionArea().center());
        EXPECT_EQ(log.saidWords.back(), Said(kDutch, *words));
    });
    Run(script);
}

// The box comes once, over the window after it appeared; the question keeps
// its words, the menu says why speaking is off and offers nothing that
// cannot work, and the stored choice stays for a machine with sound.
TEST_F(Learner, WithoutSoundTheDialogSaysSoOnceAndTheMenuTellsTheTruth) {
    soundOutput = false;
    ASSERT_TRUE(learn::StoreLearnerOptions({.listenOnly = true}).Ok());
    ShownBox shown;
    bool overTheWindow = false;
    script.Then("the box", ActiveMessageBox, [&shown, &overTheWindow] {
        QWidget* window = QuizDialog()->GetSafeHwnd();
        overTheWindow = window != nullptr && window->isVisible() &&
                        ActiveMessageBox()->parentWidget() == window;
        shown = Describe(*ActiveMessageBox());
        QTest::mouseClick(ActiveMessageBox()->button(QMessageBox::Ok), Qt::LeftButton);
    });
    ThenChoose(kEnglish);
    script.Then("the question", ActiveQuizWindow,
                [] { EXPECT_TRUE(QuestionShows(Spelled(kEnglish, CurrentNumber()))); });
    ThenOpenMenu(script);
    script.Then("the window menu", MenuOpen, [] {
        EXPECT_EQ(CheckedItems(), std::vector<QString>{});
        EXPECT_EQ(DisabledItems(), (std::vector<QString>{kSpeakItemWithoutSound, kSayAgainItem,
                                                         kListenItemWithoutSound}));
        CloseMenu();
    });
    script.Then("the quiz", ActiveQuizWindow, [this] {
        PressKey(Control(IDC_ANSWER), Qt::Key_R, Qt::ControlModifier);
        EXPECT_TRUE(log.said.empty());
        EXPECT_TRUE(static_cast<QLineEdit*>(Control(IDC_ANSWER))->text().isEmpty());
    });
    EXPECT_EQ(Run(script), EXIT_SUCCESS);
    EXPECT_TRUE(overTheWindow);
    EXPECT_EQ(shown.text, kNoSoundText);
    EXPECT_EQ(shown.buttons, std::vector<QString>{QStringLiteral("OK")});
    EXPECT_EQ(log.opened, 1);
    EXPECT_EQ(learn::StoredLearnerOptions(), (learn::LearnerOptions{.listenOnly = true}));
}

// A stored choice to speak brings the notice at one start only; the menu
// says it from then on. Once the learner changes the choice where there is
// sound, the next start without sound says it again.
TEST_F(Learner, TheNoticeForAStoredChoiceComesOnceUntilTheChoiceChanges) {
    soundOutput = false;
    ASSERT_TRUE(learn::StoreLearnerOptions({.speak = true}).Ok());
    int boxes = 0;
    const auto runWithoutSound = [this, &boxes](bool expectBox) {
        UiScript run;
        if (expectBox) {
            run.Then("the box", ActiveMessageBox, [&boxes] {
                ++boxes;
                ActiveMessageBox()->done(QMessageBox::Ok);
            });
        }
        ThenOpenMenu(run);
        run.Then("the window menu", MenuOpen, [] {
            const std::vector<QString> items = ShownMenu();
            EXPECT_NE(std::find(items.begin(), items.end(), kListenItemWithoutSound), items.end());
            CloseMenu();
        });
        Run(run);
    };
    runWithoutSound(true);
    runWithoutSound(false);
    EXPECT_EQ(boxes, 1);

    soundOutput = true;
    {
        // Its own scope: a finished script still refuses windows it did not expect.
        UiScript withSound;
        ThenChooseItem(withSound, kSpeakItem);
        ThenChooseItem(withSound, kSpeakItem);
        Run(withSound);
    }

    soundOutput = false;
    runWithoutSound(true);
    EXPECT_EQ(boxes, 2);
    EXPECT_EQ(learn::StoredLearnerOptions(), (learn::LearnerOptions{.speak = true}));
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

namespace tavro::test {
namespace {

// One change of an option through the menu, from one state.
struct OptionChange {
    learn::LearnerOptions start; // given on the command line
    bool soundOutput;
    QString item;
};

std::string Name(const testing::TestParamInfo<OptionChange>& info) {
    const OptionChange& change = info.param;
    std::string name = change.soundOutput ? "Sound" : "NoSound";
    name += change.start.speak ? "Speak" : "";
    name += change.start.standardSpelling ? "Standard" : "";
    name += change.start.listenOnly ? "Listen" : "";
    name += "_" + change.item.toStdString();
    std::erase_if(name, [](char letter) { return letter == '&' || letter == ' '; });
    return name;
}

// Every state a learner can be in, with and without sound, and every item
// that can be chosen there (without sound the two speaking items cannot).
std::vector<OptionChange> EveryChange() {
    const std::vector<learn::LearnerOptions> starts = {
        {},
        {.speak = true},
        {.listenOnly = true},
        {.standardSpelling = true},
        {.speak = true, .standardSpelling = true},
        {.standardSpelling = true, .listenOnly = true}};
    std::vector<OptionChange> changes;
    for (const learn::LearnerOptions& start : starts) {
        for (const QString& item : {kSpeakItem, kStandardItem, kListenItem}) {
            changes.push_back({start, true, item});
        }
        changes.push_back({start, false, kStandardItem});
    }
    return changes;
}

// What the learner should meet after the change: the question's words in
// the chosen spelling, or, while listening only with sound, the hint with the
// number said.
struct Outcome {
    bool hint;
    bool standardSpelling;
    bool said; // said, whether before or after the change
};

Outcome Expected(const OptionChange& change) {
    learn::LearnerOptions after = change.start;
    if (change.item == kStandardItem) {
        after.standardSpelling = !after.standardSpelling;
    } else if (change.item == kSpeakItem) {
        after.speak = !change.start.Speaks();
        after.listenOnly = false;
    } else {
        after.listenOnly = !after.listenOnly;
        after.speak = after.speak || after.listenOnly;
    }
    const bool sound = change.soundOutput;
    return {.hint = sound && after.listenOnly,
            .standardSpelling = after.standardSpelling,
            .said = sound && after.Speaks()};
}

class EveryOptionChange : public Learner, public testing::WithParamInterface<OptionChange> {};

// After the change the same number is on the screen, and it is either shown
// in words or said in its language, with the hint in the words' place.
TEST_P(EveryOptionChange, LeavesTheQuestionSeenOrHeardAndDoesNotReplaceIt) {
    const OptionChange change = GetParam();
    soundOutput = change.soundOutput;
    application.SetLearnerOptions(change.start);
    if (!soundOutput && change.start.Speaks()) {
        script.Then("the box", ActiveMessageBox, [] { ActiveMessageBox()->done(QMessageBox::Ok); });
    }
    auto asked = std::make_shared<std::string>();
    ThenChoose(kSwedish);
    script.Then("the question", ActiveQuizWindow, [this, asked] {
        *asked = CurrentNumber();
        paints_ = std::make_unique<FullPaintCounter>(QuizDialog()->GetSafeHwnd());
    });
    ThenChooseItem(script, change.item);
    script.Then(
        "the redrawn question", [this] { return paints_->Count() > 0 && ActiveQuizWindow(); },
        [this, asked, expected = Expected(change)] {
            EXPECT_EQ(CurrentNumber(), *asked) << "the change replaced the question";
            const bool heard = !log.said.empty() && log.said.back() == Said(kSwedish, *asked);
            if (expected.said) {
                EXPECT_TRUE(heard) << "speaking is on, but the number was not said";
            }
            const std::string words = expected.hint               ? std::string(kListenHint)
                                      : expected.standardSpelling ? StandardWords(kSwedish, *asked)
                                                                  : Spelled(kSwedish, *asked);
            EXPECT_TRUE(QuestionShows(words)) << words;
        });
    Run(script);
}

INSTANTIATE_TEST_SUITE_P(FromEveryState, EveryOptionChange, testing::ValuesIn(EveryChange()), Name);

// Lets the voice's calls end once the test has seen the window work.
struct VoiceGate {
    std::mutex mutex;
    std::condition_variable opened;
    bool open = false;
    std::atomic<int> finished{0};

    void Open() {
        {
            const std::lock_guard lock(mutex);
            open = true;
        }
        opened.notify_all();
    }
};

// Blocks like a sound output that is slow to take samples or to stop: every
// call lasts until the gate opens, however long the window takes, so that
// the window is busy while the voice is. A window that waits for the voice
// is let go after a bound, and the test fails instead of hanging.
class SlowVoice : public learn::Voice {
  public:
    explicit SlowVoice(std::shared_ptr<VoiceGate> gate) : gate_(std::move(gate)) {}
    void Say(int, std::string_view, const std::function<bool()>&) override { Block(); }
    void Silence() override { Block(); }

  private:
    void Block() {
        std::unique_lock lock(gate_->mutex);
        gate_->opened.wait_for(lock, std::chrono::seconds(60), [this] { return gate_->open; });
        ++gate_->finished;
    }
    std::shared_ptr<VoiceGate> gate_;
};

// The real worker over a voice that holds every call until the last step:
// scoring, the next question's paint and turning speech off all happen
// while the voice is still busy with the first number.
TEST_F(Learner, TheWindowNeverWaitsForTheVoice) {
    auto gate = std::make_shared<VoiceGate>();
    std::atomic<int>* const finished = &gate->finished;
    application.SetSpeakerFactory([gate]() -> std::unique_ptr<learn::Speaker> {
        return std::make_unique<learn::SpeechWorker>(std::make_unique<SlowVoice>(gate));
    });
    application.SetLearnerOptions({.speak = true});
    auto scored = std::make_shared<std::chrono::steady_clock::time_point>();
    std::string asked;
    ThenChoose(kItalian);
    script.Then("the question", ActiveQuizWindow, [this, scored] {
        paints_ = std::make_unique<FullPaintCounter>(QuizDialog()->GetSafeHwnd());
        TypeAnswer(WrongAnswer());
        *scored = std::chrono::steady_clock::now();
        ClickControl(IDC_SCORE);
    });
    script.Then(
        "the next question", [this] { return paints_->Count() > 0; },
        [finished, scored] {
            const auto took = std::chrono::steady_clock::now() - *scored;
            std::printf("scored and painted the next question in %lld ms\n",
                        static_cast<long long>(
                            std::chrono::duration_cast<std::chrono::milliseconds>(took).count()));
            EXPECT_EQ(*finished, 0) << "the window waited for the voice";
        });
    ThenChooseItem(script, kSpeakItem);
    // The gate opens before the window closes: the run's end waits for the
    // worker, and the worker for the voice.
    script.Then("the quiz", ActiveQuizWindow, [finished, gate] {
        EXPECT_EQ(*finished, 0) << "turning speech off waited";
        gate->Open();
    });
    Run(script);
}

} // namespace
} // namespace tavro::test
