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

#include <QApplication>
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
    bool operator==(const Heard&) const = default;
};

void PrintTo(const Heard& heard, std::ostream* out) {
    *out << "{" << heard.words << " [" << heard.language << "]" << (heard.first ? " first" : "")
         << "}";
}

struct VoiceLog {
    std::vector<Heard> heard;
    std::vector<int> rates;       // the desktop voice's
    std::vector<int> directRates; // the program's own sound output's
    int stops = 0;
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
        log_.heard.push_back(
            {std::string(digits), std::to_string(language), urgency == learn::Urgency::First});
    }
    // Kept as Windows-1252, marked as words.
    void SayNumberWords(int language, std::string_view words, learn::Urgency urgency) override {
        log_.heard.push_back({"words:" + std::string(words), std::to_string(language),
                              urgency == learn::Urgency::First});
    }
    void SayText(std::string_view text, std::string_view tag, learn::Urgency urgency) override {
        log_.heard.push_back(
            {std::string(text), std::string(tag), urgency == learn::Urgency::First});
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

class ReaderVoice : public testing::Test {
  protected:
    ReaderVoice() {
        qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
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

    QTemporaryDir settings;
    CQuizApp application;
    UiScript script;
    VoiceLog log;
    bool serviceAnswers = true;
};

// A language chosen: its name, then the number in its own language, each in
// turn with the reader; after a wrong answer the verdict, the words in
// German and the correction, then the next number, all before the reader.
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
        EXPECT_EQ(log.heard, (std::vector<Heard>{{"Sorry.", "en-US", true},
                                                 {Words(kGerman, *asked) + ".", "de", true},
                                                 {"The correct answer was " + *asked +
                                                      ". 0 right out of 1; overall 0 percent.",
                                                  "en-US", true},
                                                 {CurrentNumber(), kGermanNumber, true}}));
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
