// What a real speech-dispatcher is handed by the desktop's voice, read from
// the service's own log (tests/learn/speech_service.sh starts it at log
// level 5): each message's text as it goes to its eSpeak NG module, after
// the language the message was set to. Every kind but the original's
// numbers is sent its words as shown, in UTF-8; the numbers their digits.
#include "learn/desktop_voice.h"
#include "tests/learn/kind_questions.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QThread>

#include <gtest/gtest.h>

#include <chrono>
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
};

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
    for (const QByteArray& line : log.readAll().split('\n')) {
        if (line.startsWith(kLanguage)) {
            language = line.mid(kLanguage.size()).trimmed();
        } else if (const qsizetype at = line.indexOf(kIncoming); at >= 0) {
            const qsizetype from = at + kIncoming.size();
            received.push_back(line.mid(from, line.indexOf(kEnd, from) - from).toStdString());
        } else if (line.contains(kToModule) && sent.size() < received.size()) {
            sent.push_back({received[sent.size()], language.toStdString()});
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

} // namespace
} // namespace tavro::learn
