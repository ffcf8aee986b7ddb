// The program's own voice while a screen reader runs (in the screen reader's
// session only, where Qt's bridge is on): what it says, in which language
// and in what order, what is left to the reader's announcement, and the
// speaking speed; through a fake voice behind the desktop voice's interface
// (the Orca game hears the real one).
#include "app/quiz_app.h"
#include "res/resource.h"
#include "speller/speller.h"
#include "tests/support/quiz_driver.h"
#include "tests/support/quiz_screen.h"
#include "tests/support/ui_script.h"
#include "tests/ui/kind_in_dialog.h"
#include "toolkit/accessible.h"
#include "toolkit/cp1252.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace tavro::test {
namespace {

// What the voice was asked, one entry per call.
struct Heard {
    std::string words;
    std::string language; // the tag, or the quiz's language as a number for a number
    bool first = false;
    bool interruptible = false;
    bool operator==(const Heard&) const = default;
};

void PrintTo(const Heard& heard, std::ostream* out) {
    *out << "{" << heard.words << " [" << heard.language << "]" << (heard.first ? " first" : "")
         << (heard.interruptible ? " interruptible" : "") << "}";
}

Heard HeardAs(std::string words, std::string language, learn::Urgency urgency) {
    return {std::move(words), std::move(language), urgency != learn::Urgency::Queued,
            urgency == learn::Urgency::Interruptible};
}

struct VoiceLog {
    std::vector<Heard> heard;
    std::vector<int> rates; // the desktop voice's
    std::vector<learn::ReaderSpeech> followed;
    std::vector<int> directRates; // the program's own sound output's
    int stops = 0;
    int interrupts = 0;
    int direct = 0; // numbers asked of the program's own sound output
};

class FakeDesktopVoice : public learn::DesktopVoice {
  public:
    explicit FakeDesktopVoice(VoiceLog& log) : log_(log) {}
    void Speak(int language, std::string_view digits) override {
        SayNumber(language, digits, learn::Urgency::Queued);
    }
    void Stop() override { ++log_.stops; }
    void SetRate(int rate) override { log_.rates.push_back(rate); }
    void SpeakWords(int language, std::string_view words) override {
        SayNumberWords(language, words, learn::Urgency::Queued);
    }
    void SayNumber(int language, std::string_view digits, learn::Urgency urgency) override {
        log_.heard.push_back(HeardAs(std::string(digits), std::to_string(language), urgency));
    }
    // Kept as Windows-1252, marked as words.
    void SayNumberWords(int language, std::string_view words, learn::Urgency urgency) override {
        log_.heard.push_back(
            HeardAs("words:" + std::string(words), std::to_string(language), urgency));
    }
    void SayText(std::string_view text, std::string_view tag, learn::Urgency urgency) override {
        log_.heard.push_back(HeardAs(std::string(text), std::string(tag), urgency));
    }
    void Interrupt() override { ++log_.interrupts; }
    void FollowReader(const learn::ReaderSpeech& reader) override {
        log_.followed.push_back(reader);
    }

  private:
    VoiceLog& log_;
};

class DirectSpeaker : public learn::Speaker {
  public:
    explicit DirectSpeaker(VoiceLog& log) : log_(log) {}
    void Speak(int /*language*/, std::string_view /*digits*/) override { ++log_.direct; }
    void SpeakWords(int /*language*/, std::string_view /*words*/) override { ++log_.direct; }
    void Stop() override {}
    void SetRate(int rate) override { log_.directRates.push_back(rate); }

  private:
    VoiceLog& log_;
};

std::string Words(int language, const std::string& digits) {
    return tk::DecodeCp1252(Spelled(language, digits)).simplified().toStdString();
}

QString Announced() {
    const tk::Announcer* announcer = tk::AnnouncerOf(QuizDialog()->GetSafeHwnd());
    return announcer != nullptr ? announcer->Words() : QStringLiteral("<no announcer>");
}

const std::string kGermanNumber = std::to_string(kGerman);

// Counts the paints a window is sent.
class PaintCount : public QObject {
  public:
    explicit PaintCount(QWidget* window) : QObject(window) { window->installEventFilter(this); }
    int paints = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        return QObject::eventFilter(watched, event);
    }
};

class ReaderVoice : public testing::Test {
  protected:
    ReaderVoice() {
        qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
        qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
        application.SetDesktopVoiceFactory([this]() -> std::unique_ptr<learn::DesktopVoice> {
            return serviceAnswers ? std::make_unique<FakeDesktopVoice>(log) : nullptr;
        });
        application.SetSpeakerFactory([this]() -> std::unique_ptr<learn::Speaker> {
            return std::make_unique<DirectSpeaker>(log);
        });
    }

    void SetUp() override { ASSERT_TRUE(tk::ScreenReaderRuns()) << "run in a reader's session"; }

    void Store(const QString& key, const QString& value) {
        QSettings file(settings.path() + QStringLiteral("/tavro/tavro.conf"), QSettings::IniFormat);
        file.setValue(key, value);
    }

    int Run() {
        ThenEndWithEscape(script);
        const int status = RunWithScript(script);
        EXPECT_TRUE(script.Finished());
        return status;
    }

    // Types a wrong answer and scores it; `asked` gets the number that was asked.
    void ThenAnswerWrong(std::shared_ptr<std::string> asked) {
        script.Then("the question", ActiveQuizWindow, [asked] {
            *asked = CurrentNumber();
            TypeAnswer(WrongAnswer());
            ClickControl(IDC_SCORE);
        });
        script.Then(
            "the feedback",
            [] { return ActiveQuizWindow() && TheDrill().Book().totalAttempts == 1; }, [] {});
    }

    // Orca's settings file, as Orca writes it, in the user's data folder.
    void StoreOrcaSettings(const QByteArray& json) {
        ASSERT_TRUE(QDir(data.path()).mkpath(QStringLiteral("orca")));
        QFile file(data.path() + QStringLiteral("/orca/user-settings.conf"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(json);
    }

    QTemporaryDir settings;
    QTemporaryDir data;
    CQuizApp application;
    UiScript script;
    VoiceLog log;
    bool serviceAnswers = true;
};

// A language chosen: its name, then the number in its own language, each in
// turn with the reader; after a wrong answer the short verdict, the right
// number in German and "Next.", then the next number and the score, all
// before the reader, the verdict cut short by the next key.
// The reader's announcement says none of it, and the program's own sound
// output, though on, says nothing over the reader.
TEST_F(ReaderVoice, SaysTheVerdictFirstThenTheQuestionInItsLanguage) {
    application.SetLearnerOptions({.speak = true});
    auto asked = std::make_shared<std::string>();
    ThenChooseLanguage(script, kGerman);
    script.Then("the question", ActiveQuizWindow, [this] {
        EXPECT_EQ(log.heard, (std::vector<Heard>{{"Deutsch selected.", "en-US", false},
                                                 {CurrentNumber(), kGermanNumber, false}}));
        log.heard.clear();
    });
    ThenAnswerWrong(asked);
    script.Then("the feedback", ActiveQuizWindow, [this, asked] {
        // The right number from its digits, in the German voice, never the
        // table's words ("sechszig"), which the voice would mispronounce.
        EXPECT_EQ(log.heard, (std::vector<Heard>{{"Sorry.", "en-US", true, true},
                                                 {*asked, kGermanNumber, true, true},
                                                 {"Next.", "en-US", true, true},
                                                 {CurrentNumber(), kGermanNumber, true},
                                                 {"0 of 1.", "en-US", true, true}}));
        EXPECT_EQ(Announced(), QString());
        EXPECT_EQ(log.direct, 0);
    });
    EXPECT_EQ(Run(), EXIT_SUCCESS);
}

// Where the learner leaves the numbers to the reader, or no speech service
// answers, the reader's announcement says everything, as without the voice.
// While a reader runs, the desktop's voice says a kind's question from its
// words, in its language, in turn with the reader: Ctrl+R and a click say it
// again so; the program's own sound output says nothing.
TEST_F(ReaderVoice, SaysAKindsQuestionFromItsWords) {
    application.SetLearnerOptions({.speak = true});
    ThenChooseLanguage(script, kGerman);
    ThenAskEveryKindInEveryLanguage(script, [this](const Question& question) {
        log.heard.clear();
        PressKey(Control(IDC_ANSWER), Qt::Key_R, Qt::ControlModifier);
        EXPECT_EQ(log.heard,
                  (std::vector<Heard>{{"words:" + std::string(question.words),
                                       std::to_string(question.number.language), false}}));
    });
    ThenChooseLanguage(script, kSwedish);
    ThenAskKind(script, Kind::Ordinal, [this](const Question& question) {
        log.heard.clear();
        QTest::mouseClick(QuizDialog()->GetSafeHwnd(), Qt::LeftButton, {}, QuestionArea().center());
        EXPECT_EQ(log.heard, (std::vector<Heard>{{"words:" + std::string(question.words),
                                                  std::to_string(kSwedish)}}));
        EXPECT_EQ(log.direct, 0);
    });
    Run();
}

// A right answer: "Right.", the next number, then the score in its shortest
// form, which the next answer's first key cuts short. Any key but Shift, Alt
// and the like cuts the verdict short; F2 has the full figures said, in
// words.
TEST_F(ReaderVoice, AShortVerdictThatTheNextKeyCutsShort) {
    ThenChooseLanguage(script, kGerman);
    script.Then("the question", ActiveQuizWindow, [] {
        TypeAnswer(CurrentNumber());
        ClickControl(IDC_SCORE);
    });
    script.Then(
        "the feedback", [] { return ActiveQuizWindow() && TheDrill().Book().totalAttempts == 1; },
        [this] {
            const std::vector<Heard> verdict = {{"Right.", "en-US", true, true},
                                                {CurrentNumber(), kGermanNumber, true},
                                                {"1 of 1.", "en-US", true, true}};
            ASSERT_GE(log.heard.size(), verdict.size());
            EXPECT_EQ(std::vector<Heard>(log.heard.end() - 3, log.heard.end()), verdict);
            log.heard.clear();
            const int before = log.interrupts;
            PressKey(Control(IDC_ANSWER), Qt::Key_Shift);
            EXPECT_EQ(log.interrupts, before);
            PressKey(Control(IDC_ANSWER), Qt::Key_4);
            EXPECT_EQ(log.interrupts, before + 1);
            // Control alone stops a reader's speech, and the verdict.
            PressKey(Control(IDC_ANSWER), Qt::Key_Control);
            EXPECT_EQ(log.interrupts, before + 2);
            EXPECT_TRUE(log.heard.empty());
            PressKey(Control(IDC_ANSWER), Qt::Key_F2);
            EXPECT_EQ(log.interrupts, before + 3);
            EXPECT_EQ(log.heard, (std::vector<Heard>{{"1 right out of 1, overall 100 percent.",
                                                      "en-US", true, true}}));
        });
    EXPECT_EQ(Run(), EXIT_SUCCESS);
}

// Once the learner has said Yes to quitting, the window painted anew behind
// the summary asks a question as it always did; the voice does not say it,
// so that the summary is heard next.
TEST_F(ReaderVoice, SaysNoQuestionOnceTheQuizEnds) {
    ThenChooseLanguage(script, kGerman);
    ThenAnswerWrong(std::make_shared<std::string>());
    script.Then("the quiz", ActiveQuizWindow, [] { ClickControl(IDC_QUIT); });
    // Each paint of the window asks a question (the number may come again:
    // the generator is seeded anew from the clock's seconds), so the paints
    // show that one was asked behind the summary.
    auto painted = std::make_shared<PaintCount*>(nullptr);
    script.Then("the quit question", ActiveMessageBox, [this, painted] {
        log.heard.clear();
        *painted = new PaintCount(QuizDialog()->GetSafeHwnd());
        QTest::mouseClick(ActiveMessageBox()->button(QMessageBox::Yes), Qt::LeftButton);
    });
    script.Then(
        "the summary",
        [] {
            return ActiveMessageBox() != nullptr &&
                   ActiveMessageBox()->windowTitle() == QStringLiteral("Score");
        },
        [this, painted] {
            QuizDialog()->GetSafeHwnd()->repaint();
            EXPECT_GT((*painted)->paints, 0) << "the window was not painted behind the summary";
            EXPECT_EQ(log.heard, std::vector<Heard>());
            QTest::keyClick(ActiveMessageBox(), Qt::Key_Return);
        });
    EXPECT_EQ(RunWithScript(script), EXIT_SUCCESS);
    EXPECT_TRUE(script.Finished());
}

// Orca's own settings rule the voice: its rate, pitch and volume as Orca
// hands them to speech-dispatcher (rate 80 is 2 * 80 - 98 = 62, pitch 6 is
// 20 * 6 - 90 = 30, gain 8 is 15 * 8 - 35 = 85), read before the verdict.
TEST_F(ReaderVoice, FollowsTheReadersSpeechSettings) {
    StoreOrcaSettings(R"({"general": {"startingProfile": ["Default", "default"],
        "voices": {"default": {"rate": 50}}},
        "profiles": {"default": {"voices": {"default": {"established": false, "rate": 80,
        "average-pitch": 6, "gain": 8}}}}})");
    ThenChooseLanguage(script, kGerman);
    ThenAnswerWrong(std::make_shared<std::string>());
    script.Then("the feedback", ActiveQuizWindow, [this] {
        EXPECT_EQ(log.followed,
                  (std::vector<learn::ReaderSpeech>{{.rate = 62, .pitch = 30, .volume = 85}}));
    });
    EXPECT_EQ(Run(), EXIT_SUCCESS);
}

// While the learner only listens, the question's place holds what to do
// instead, in the program's English: a reader's review and braille read it
// as English, not in the asked language's voice.
TEST_F(ReaderVoice, TheListeningHintIsEnglish) {
    application.SetLearnerOptions({.speak = true, .listenOnly = true});
    ThenChooseLanguage(script, kGerman);
    script.Then("the question", ActiveQuizWindow, [] {
        const std::vector<tk::PaintedText*> texts = tk::PaintedTextsOf(QuizDialog()->GetSafeHwnd());
        ASSERT_FALSE(texts.empty());
        QAccessibleTextInterface* question =
            QAccessible::queryAccessibleInterface(texts.front())->textInterface();
        ASSERT_NE(question, nullptr);
        EXPECT_TRUE(
            question->text(0, question->characterCount()).startsWith(QStringLiteral("Listen")));
        int start = -1;
        int end = -1;
        EXPECT_EQ(question->attributes(0, &start, &end), QStringLiteral("language:en;"));
    });
    EXPECT_EQ(Run(), EXIT_SUCCESS);
}

// Beside a reader the voice's own speed reads as the reader's.
TEST_F(ReaderVoice, TheMenuOffersTheReadersSpeed) {
    ThenChooseLanguage(script, kGerman);
    script.Then("the quiz", ActiveQuizWindow,
                [] { PressKey(Control(IDC_ANSWER), Qt::Key_F10, Qt::ShiftModifier); });
    script.Then("the window menu", MenuOpen,
                [] { ClickMenuItem(QStringLiteral("Spea&king speed")); });
    script.Then(
        "the speeds",
        [] {
            const std::vector<QString> items = ShownMenu();
            return std::find(items.begin(), items.end(), QStringLiteral("S&low")) != items.end();
        },
        [] {
            EXPECT_EQ(ShownMenu(), (std::vector<QString>{QStringLiteral("S&low"),
                                                         QStringLiteral("&As the screen reader"),
                                                         QStringLiteral("&Fast")}));
            CloseMenu();
            CloseMenu();
        });
    EXPECT_EQ(Run(), EXIT_SUCCESS);
}

struct LeftToTheReader {
    const char* name;
    bool storedOwnVoice;
    bool serviceAnswers;
};

void PrintTo(const LeftToTheReader& row, std::ostream* out) {
    *out << row.name;
}

class ReaderVoiceLeft : public ReaderVoice, public testing::WithParamInterface<LeftToTheReader> {};

TEST_P(ReaderVoiceLeft, TheReaderAnnouncesEverything) {
    if (GetParam().storedOwnVoice) {
        Store(QStringLiteral("learner/readerOwnVoice"), QStringLiteral("true"));
    }
    serviceAnswers = GetParam().serviceAnswers;
    ThenChooseLanguage(script, kGerman);
    script.Then("the question", ActiveQuizWindow, [this] {
        EXPECT_TRUE(log.heard.empty());
        EXPECT_EQ(Announced().toStdString(),
                  "Deutsch selected. " + Words(kGerman, CurrentNumber()) + ".");
    });
    EXPECT_EQ(Run(), EXIT_SUCCESS);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReaderVoiceLeft,
                         testing::Values(LeftToTheReader{"ChosenInTheMenu", true, true},
                                         LeftToTheReader{"NoSpeechService", false, false}),
                         [](const testing::TestParamInfo<LeftToTheReader>& info) {
                             return info.param.name;
                         });

// The speed chosen in the menu reaches both voices and is stored.
TEST_F(ReaderVoice, TheSpeedReachesBothVoicesAndIsStored) {
    application.SetLearnerOptions({.speak = true});
    ThenChooseLanguage(script, kGerman);
    script.Then("the quiz", ActiveQuizWindow,
                [] { PressKey(Control(IDC_ANSWER), Qt::Key_F10, Qt::ShiftModifier); });
    script.Then("the window menu", MenuOpen,
                [] { ClickMenuItem(QStringLiteral("Spea&king speed")); });
    script.Then(
        "the speeds",
        [] {
            const std::vector<QString> items = ShownMenu();
            return std::find(items.begin(), items.end(), QStringLiteral("S&low")) != items.end();
        },
        [] { ClickMenuItem(QStringLiteral("S&low")); });
    script.Then("the quiz again", ActiveQuizWindow, [this] {
        // Each voice was given the stored speed on opening, then Slow.
        EXPECT_EQ(log.rates, (std::vector<int>{0, -1}));
        EXPECT_EQ(log.directRates, (std::vector<int>{0, -1}));
        QSettings file(settings.path() + QStringLiteral("/tavro/tavro.conf"), QSettings::IniFormat);
        EXPECT_EQ(file.value(QStringLiteral("learner/speechRate")).toString(),
                  QStringLiteral("slow"));
    });
    EXPECT_EQ(Run(), EXIT_SUCCESS);
}

} // namespace
} // namespace tavro::test
