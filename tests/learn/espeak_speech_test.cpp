// Real synthesis by eSpeak NG, rendered into memory: no sound device needed.
#include "learn/espeak_speaker.h"
#include "learn/speech_library.h"
#include "speller/languages.h"
#include "speller/speller.h"
#include "tests/support/per_language.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace tavro::learn {
namespace {

constexpr int kSilence = 300; // of 32767: below this a sample is quiet

double Seconds(const SpokenAudio& audio) {
    return static_cast<double>(audio.samples.size()) / audio.sampleRate;
}

double SpokenShare(const SpokenAudio& audio) {
    std::size_t loud = 0;
    for (const std::int16_t sample : audio.samples) {
        loud += std::abs(sample) > kSilence ? 1 : 0;
    }
    return static_cast<double>(loud) / static_cast<double>(audio.samples.size());
}

double Rms(const SpokenAudio& audio) {
    double sum = 0;
    for (const std::int16_t sample : audio.samples) {
        sum += static_cast<double>(sample) * sample;
    }
    return std::sqrt(sum / static_cast<double>(audio.samples.size()));
}

class EachVoice : public testing::TestWithParam<int> {};

// "47" is a few words in every language: somewhere between half a second and
// three seconds, mostly voiced, clearly audible.
TEST_P(EachVoice, SaysANumberAsAudibleSpeechOfAPlausibleLength) {
    const Result<SpokenAudio> audio = RenderSpeech(GetParam(), "47");
    ASSERT_TRUE(audio) << audio.Error().detail;
    ASSERT_GT(audio->sampleRate, 8000);
    EXPECT_GT(Seconds(*audio), 0.5);
    EXPECT_LT(Seconds(*audio), 3.0);
    EXPECT_GT(SpokenShare(*audio), 0.3);
    EXPECT_GT(Rms(*audio), 1000.0);
}

// The voice reads the digits as a number: five digits take far longer than one.
TEST_P(EachVoice, SaysTheWholeNumberNotJustADigit) {
    const Result<SpokenAudio> one = RenderSpeech(GetParam(), "7");
    const Result<SpokenAudio> many = RenderSpeech(GetParam(), "9876");
    ASSERT_TRUE(one && many);
    EXPECT_GT(Seconds(*many), 2 * Seconds(*one));
}

INSTANTIATE_TEST_SUITE_P(EightLanguages, EachVoice, testing::Range(0, kLanguageCount));

// The variety of each voice is the one the word tables spell: American
// English, the French of France, European Portuguese, Castilian Spanish.
TEST(Voices, AreTheVarietiesTheWordTablesSpell) {
    constexpr auto expected = test::OnePerLanguage<std::string_view>(
        {"English (America)", "German", "Spanish (Spain)", "French (France)", "Italian", "Swedish",
         "Dutch", "Portuguese (Portugal)"});
    for (int language = 0; language < kLanguageCount; ++language) {
        EXPECT_EQ(SpokenVoiceName(language), expected[static_cast<std::size_t>(language)])
            << language;
    }
}

bool SaysAnd(const std::string& phonemes) {
    std::istringstream words(phonemes);
    std::string word;
    while (words >> word) {
        if (word == "@n" || word == "@nd") {
            return true;
        }
    }
    return false;
}

// The English tables say "Ten thousand eighty six", "One hundred one": the
// voice says no "and" between the parts, where the British voice would.
TEST(Voices, EnglishSaysNoAndInsideANumber) {
    ASSERT_TRUE(SaysAnd(PhonemesInVoice("en", "10086"))) << PhonemesInVoice("en", "10086");
    for (const char* digits : {"101", "1001", "10086", "27777", "32767"}) {
        const std::string phonemes = SpokenPhonemes(0, digits);
        ASSERT_FALSE(phonemes.empty());
        EXPECT_FALSE(SaysAnd(phonemes)) << digits << ": " << phonemes;
    }
}

// The French tables count "soixante-dix", "quatre-vingt-dix"; the Belgian
// voice would say "septante", "nonante".
TEST(Voices, FrenchCountsInTwentiesAsTheTablesDo) {
    EXPECT_NE(SpokenPhonemes(3, "71").find("swasA~t"), std::string::npos);
    EXPECT_NE(SpokenPhonemes(3, "91").find("katr@vE~"), std::string::npos);
    EXPECT_EQ(PhonemesInVoice("fr-be", "71").find("swasA~t"), std::string::npos);
}

// The module is found beside a program of the build tree; a path that holds
// no module gives nothing, and speech then reports no speaker.
TEST(SpeechModule, IsFoundInTheBuildTreeAndNothingElseLoadsAsIt) {
    const Result<SpeechApi>& module = SpeechModule();
    ASSERT_TRUE(module) << module.Error().detail;
    EXPECT_EQ(module->AbiVersion(), kTavroSpeechAbiVersion);
    const Result<SpeechApi> missing = LoadSpeechModule("/nonexistent/tavro_speech.so");
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.Error().detail.find("/nonexistent/tavro_speech.so"), std::string::npos)
        << missing.Error().detail;
    const Result<SpeechApi> other = LoadSpeechModule("libc.so.6");
    ASSERT_FALSE(other);
    EXPECT_EQ(other.Error().detail, "libc.so.6 has no speech table");
}

// The table's words of a number, as UTF-8 for the voice.
std::string ShownWords(int language, std::string_view digits) {
    SpellerInput.Assign(digits);
    SpellerOutput words;
    SpellInLanguage(language, words);
    std::string utf8;
    for (const char letter : words.View()) {
        const auto byte = static_cast<unsigned char>(letter);
        if (byte < 0x80) {
            utf8 += letter;
        } else { // the tables' letters are all Latin-1 ones
            utf8 += static_cast<char>(0xC0 | (byte >> 6));
            utf8 += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return utf8;
}

struct SpokenNumber {
    int language;
    std::string_view digits;
};

// The voice reads the digits as the number the screen shows: saying the
// digits takes about as long as saying the shown words in the same voice
// (a voice that read digit by digit, or another variety's longer words,
// would not). Numbers whose table words keep the 0xA2 byte are left out.
TEST(Voices, SayTheDigitsInAboutTheTimeOfTheShownWords) {
    const std::vector<SpokenNumber> numbers = {
        {kEnglish, "10086"}, {kEnglish, "347"},  {kGerman, "47"},     {kGerman, "999"},
        {kSpanish, "71"},    {kSpanish, "4500"}, {kFrench, "91"},     {kFrench, "7777"},
        {kItalian, "38"},    {kItalian, "600"},  {kSwedish, "47"},    {kSwedish, "815"},
        {kDutch, "47"},      {kDutch, "815"},    {kPortuguese, "16"}, {kPortuguese, "1086"}};
    for (const SpokenNumber& number : numbers) {
        const std::string words = ShownWords(number.language, number.digits);
        const Result<SpokenAudio> fromDigits = RenderSpeech(number.language, number.digits);
        const Result<SpokenAudio> fromWords = RenderSpeech(number.language, words);
        ASSERT_TRUE(fromDigits && fromWords) << number.digits;
        const double ratio = Seconds(*fromDigits) / Seconds(*fromWords);
        EXPECT_GT(ratio, 0.7) << number.language << " " << number.digits << ": " << words;
        EXPECT_LT(ratio, 1.35) << number.language << " " << number.digits << ": " << words;
    }
}

TEST(RenderSpeech, GivesNothingForAnUnknownLanguage) {
    EXPECT_FALSE(RenderSpeech(8, "47"));
    EXPECT_FALSE(RenderSpeech(-1, "47"));
}

} // namespace
} // namespace tavro::learn
