// The desktop's voice: the language each number is said in, and what
// happens where no speech service runs (the reader then reads as always).
// The Orca game hears the voice through a running speech-dispatcher.
#include "learn/desktop_voice.h"
#include "speller/languages.h"
#include "speller/speller.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace tavro::learn {
namespace {

// speech-dispatcher chooses the voice by these: eSpeak NG's varieties, as
// Speak each number uses them.
TEST(DesktopLanguageTags, AreTheVarietiesOfSpeakEachNumber) {
    const struct {
        int language;
        const char* tag;
    } rows[] = {{kEnglish, "en-US"}, {kGerman, "de"},  {kSpanish, "es"}, {kFrench, "fr"},
                {kItalian, "it"},    {kSwedish, "sv"}, {kDutch, "nl"},   {kPortuguese, "pt-PT"}};
    for (const auto& row : rows) {
        EXPECT_EQ(DesktopLanguageTag(row.language), row.tag) << row.language;
    }
    EXPECT_EQ(DesktopLanguageTag(kLanguageCount), "");
}

// No service at the address: no voice, and the window goes on without it.
TEST(DesktopVoice, WithoutASpeechServiceThereIsNone) {
    QTemporaryDir runtime;
    const std::string socket = runtime.path().toStdString() + "/speechd.sock";
    qputenv("SPEECHD_ADDRESS", QByteArray::fromStdString("unix_socket:" + socket));
    const Result<std::unique_ptr<DesktopVoice>> voice = OpenDesktopVoice();
    qunsetenv("SPEECHD_ADDRESS");
    EXPECT_FALSE(voice);
}

} // namespace
} // namespace tavro::learn
