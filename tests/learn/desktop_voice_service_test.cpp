// What a real speech-dispatcher is handed by the desktop's voice, read from
// the service's own log (tests/learn/speech_service.sh starts it at log
// level 5): each message's text as it goes to its eSpeak NG module, after
// the language the message was set to. Every kind but the original's
// numbers is sent its words as shown, in UTF-8; the numbers their digits.
#include "learn/desktop_voice.h"
#include "tests/learn/kind_questions.h"

#include <QByteArray>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tavro::learn {
namespace {

using test::KindQuestion;

constexpr auto kPatience = std::chrono::seconds(30);

struct Sent {
    std::string text;
    std::string language;
    // The voice settings the module had been given last, as the log writes
    // them ("62"); empty where it was given none.
    std::string rate;
    std::string pitch;
    std::string volume;
};

// Each line that gives the module a voice setting: "rate=62", or the first
// of them after the command's "|".
const QRegularExpression kSetting(QStringLiteral("(?:^|\\|)(rate|pitch|volume)=(-?\\d+)$"));

// The messages the service received, with the language each was set to
// when it went to the synthesis module, oldest first. (The module may be
// sent other words: the service's symbol table reads English hyphens as
// spaces.)
std::vector<Sent> SentToModule() {
    QFile log(qEnvironmentVariable("TAVRO_SPEECHD_LOG"));
    std::vector<Sent> sent;
    if (!log.open(QIODevice::ReadOnly)) {
        return sent;
    }
    const QByteArray kLanguage = "language=";
    const QByteArray kIncoming = "Queueing message |";
    const QByteArray kToModule = "Command sent to output module: |<speak>";
    const QByteArray kEnd = "| with priority";
    std::vector<std::string> received;
    QByteArray language;
    std::map<QString, std::string> settings;
    for (const QByteArray& line : log.readAll().split('\n')) {
        if (const QRegularExpressionMatch setting = kSetting.match(QString::fromUtf8(line));
            setting.hasMatch()) {
            settings[setting.captured(1)] = setting.captured(2).toStdString();
        }
        if (line.startsWith(kLanguage)) {
            language = line.mid(kLanguage.size()).trimmed();
        } else if (const qsizetype at = line.indexOf(kIncoming); at >= 0) {
            const qsizetype from = at + kIncoming.size();
            received.push_back(line.mid(from, line.indexOf(kEnd, from) - from).toStdString());
        } else if (line.contains(kToModule) && sent.size() < received.size()) {
            sent.push_back({received[sent.size()], language.toStdString(),
                            settings[QStringLiteral("rate")], settings[QStringLiteral("pitch")],
                            settings[QStringLiteral("volume")]});
        }
    }
    return sent;
}

// Waits, polling the log, until the service has sent `count` messages.
std::vector<Sent> AwaitSent(std::size_t count) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    std::vector<Sent> sent = SentToModule();
    while (sent.size() < count && std::chrono::steady_clock::now() < deadline) {
        QThread::msleep(20);
        sent = SentToModule();
    }
    return sent;
}

class SentToTheService : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_FALSE(qEnvironmentVariable("TAVRO_SPEECHD_LOG").isEmpty())
            << "run by speech_service.sh";
        Result<std::unique_ptr<DesktopVoice>> voice = OpenDesktopVoice();
        ASSERT_TRUE(voice) << voice.Error().detail;
        voice_ = std::move(*voice);
    }

    // Sends the question and waits until the service has handed it to its
    // module; then cuts it off, so that the next need not wait for its sound.
    // Nothing where the service took nothing (it refuses text that is not
    // UTF-8).
    std::optional<Sent> Said(const Question& question) {
        const std::size_t before = SentToModule().size();
        SayQuestion(*voice_, question, Urgency::Queued);
        const std::vector<Sent> sent = AwaitSent(before + 1);
        voice_->Stop();
        return sent.size() > before ? std::optional(sent.back()) : std::nullopt;
    }

    // What this test's voice still says ends with it: the service would play
    // it on after the connection closes, into the next test.
    void TearDown() override {
        if (voice_ != nullptr) {
            voice_->Stop();
        }
    }

    std::unique_ptr<DesktopVoice> voice_;
};

QString Lower(const std::string& text) {
    return QString::fromStdString(text).toLower();
}

TEST_F(SentToTheService, EveryKindButTheNumbersIsSentItsWordsInItsLanguage) {
    for (const KindQuestion& asked : test::EveryKindInEveryLanguage()) {
        const std::string words = test::ShownKindWords(asked);
        ASSERT_FALSE(words.empty());
        ASSERT_FALSE(test::HasWindows1252OnlyLetters(words)) << words;
        Drill drill;
        const std::optional<Sent> sent =
            Said(drill.AskKind(asked.language, asked.kind, asked.value, words));
        ASSERT_TRUE(sent) << "nothing sent for " << words;
        EXPECT_EQ(sent->text, test::Latin1AsUtf8(words))
            << asked.language << " " << static_cast<int>(asked.kind);
        EXPECT_EQ(Lower(sent->language), Lower(DesktopLanguageTag(asked.language))) << words;
    }
}

TEST_F(SentToTheService, TheNumbersAreSentTheirDigits) {
    for (int language = 0; language < kLanguageCount; ++language) {
        Drill drill;
        const std::optional<Sent> sent = Said(drill.AskNumber(static_cast<Language>(language), 47));
        ASSERT_TRUE(sent) << "nothing sent for " << language;
        EXPECT_EQ(sent->text, "47") << language;
        EXPECT_EQ(Lower(sent->language), Lower(DesktopLanguageTag(language)));
    }
}

// How often the log has a line with `mark`: a message asked for ("Queueing
// message |47|"), a message played to its end.
std::size_t LinesWith(const QByteArray& mark) {
    QFile log(qEnvironmentVariable("TAVRO_SPEECHD_LOG"));
    if (!log.open(QIODevice::ReadOnly)) {
        return 0;
    }
    return static_cast<std::size_t>(log.readAll().count(mark));
}

const QByteArray kPlayedToItsEnd = "playback thread got END from queue";

// Waits until the log has `count` lines with `mark`.
std::size_t AwaitLines(const QByteArray& mark, std::size_t count) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (LinesWith(mark) < count && std::chrono::steady_clock::now() < deadline) {
        QThread::msleep(20);
    }
    return LinesWith(mark);
}

struct SettingsRow {
    const char* name;
    ReaderSpeech reader;
    int speed;
    Sent expected; // its settings
};

void PrintTo(const SettingsRow& row, std::ostream* out) {
    *out << row.name;
}

class ReaderSettings : public SentToTheService, public testing::WithParamInterface<SettingsRow> {};

// The voice speaks as the reader's settings say, its speed a step from the
// reader's rate; what the reader leaves to the service, the voice leaves.
TEST_P(ReaderSettings, ReachTheModule) {
    voice_->FollowReader(GetParam().reader);
    voice_->SetRate(GetParam().speed);
    const std::size_t before = SentToModule().size();
    voice_->SayText("settings", "en-US", Urgency::Queued);
    const std::vector<Sent> sent = AwaitSent(before + 1);
    voice_->Stop();
    ASSERT_GT(sent.size(), before);
    const Sent& expected = GetParam().expected;
    EXPECT_EQ(sent.back().rate, expected.rate);
    EXPECT_EQ(sent.back().pitch, expected.pitch);
    EXPECT_EQ(sent.back().volume, expected.volume);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ReaderSettings,
    testing::Values(
        SettingsRow{"TheReadersOwn",
                    {.rate = 62, .pitch = 30, .volume = 85},
                    0,
                    {.text = "", .language = "", .rate = "62", .pitch = "30", .volume = "85"}},
        SettingsRow{"FasterThanTheReader",
                    {.rate = 62, .pitch = 30, .volume = 85},
                    1,
                    {.text = "", .language = "", .rate = "84", .pitch = "30", .volume = "85"}},
        SettingsRow{"SlowerThanTheReader",
                    {.rate = 62, .pitch = std::nullopt, .volume = 85},
                    -1,
                    {.text = "", .language = "", .rate = "18", .pitch = "0", .volume = "85"}},
        // The service's own defaults (speechd.conf: rate, pitch and volume 0,
        // volume 100 in Debian's) where the reader sets nothing.
        SettingsRow{"NoneOfItsOwn",
                    {},
                    0,
                    {.text = "", .language = "", .rate = "0", .pitch = "0", .volume = "100"}}),
    [](const testing::TestParamInfo<SettingsRow>& info) { return std::string(info.param.name); });

constexpr const char* kLongVerdict =
    "Sorry. This verdict goes on for long enough to be cut short by a key: one, two, three, "
    "four, five, six, seven, eight, nine, ten, eleven, twelve, thirteen, fourteen.";

const QByteArray kToModule = "Command sent to output module: |<speak>";

// A key while the verdict sounds: the verdict stops and the question waiting
// behind it, which the service dropped with it, is asked again at once.
TEST_F(SentToTheService, AnInterruptCutsTheVerdictAndSaysTheQuestionAtOnce) {
    const std::size_t verdicts = LinesWith(kToModule + "Sorry.");
    voice_->SayText(kLongVerdict, "en-US", Urgency::Interruptible);
    voice_->SayNumber(kGerman, "4711", Urgency::First);
    // The service marks the sentence's end inside the text it hands on.
    ASSERT_EQ(AwaitLines(kToModule + "Sorry.", verdicts + 1), verdicts + 1)
        << "the verdict never reached the module";
    voice_->Interrupt();
    EXPECT_EQ(AwaitLines(kToModule + "4711</speak>", 1), 1U);
    // Asked twice: behind the verdict, and again once the verdict was cut.
    EXPECT_EQ(LinesWith("Queueing message |4711|"), 2U);
}

// Once the question has begun, a key (the answer typed) cuts nothing and
// repeats nothing.
TEST_F(SentToTheService, AnInterruptAfterTheVerdictRepeatsNothing) {
    const std::size_t played = LinesWith(kPlayedToItsEnd);
    voice_->SayText("Right.", "en-US", Urgency::Interruptible);
    voice_->SayNumber(kGerman, "4812", Urgency::First);
    ASSERT_EQ(AwaitLines(kPlayedToItsEnd, played + 2), played + 2);
    voice_->Interrupt();
    voice_->SayText("after", "en-US", Urgency::Queued);
    EXPECT_EQ(AwaitLines(kToModule + "after</speak>", 1), 1U);
    EXPECT_EQ(LinesWith("Queueing message |4812|"), 1U);
}

// The score said after the question, as after a right answer: the next
// answer's first key stops it while it sounds, and nothing is said again.
// What is said next at once waits behind nothing: when it reaches the
// module, only the verdict and the question have played to their end.
TEST_F(SentToTheService, AnInterruptCutsTheScoreAfterTheQuestion) {
    const std::size_t played = LinesWith(kPlayedToItsEnd);
    const std::size_t scores = LinesWith(kToModule + "Sorry.");
    voice_->SayText("Right.", "en-US", Urgency::Interruptible);
    voice_->SayNumber(kGerman, "4913", Urgency::First);
    voice_->SayText(kLongVerdict, "en-US", Urgency::Interruptible);
    ASSERT_EQ(AwaitLines(kPlayedToItsEnd, played + 2), played + 2);
    ASSERT_EQ(AwaitLines(kToModule + "Sorry.", scores + 1), scores + 1)
        << "the score never reached the module";
    voice_->Interrupt();
    voice_->SayText("next", "en-US", Urgency::First);
    ASSERT_EQ(AwaitLines(kToModule + "next</speak>", 1), 1U);
    EXPECT_EQ(LinesWith(kPlayedToItsEnd), played + 2) << "the score played to its end";
    EXPECT_EQ(LinesWith("Queueing message |4913|"), 1U);
}

} // namespace
} // namespace tavro::learn
