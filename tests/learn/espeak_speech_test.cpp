// Real synthesis by eSpeak NG, rendered into memory: no sound device needed.
#include "espeak_speaker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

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
    const std::optional<SpokenAudio> audio = RenderSpeech(GetParam(), "47");
    ASSERT_TRUE(audio.has_value());
    ASSERT_GT(audio->sampleRate, 8000);
    EXPECT_GT(Seconds(*audio), 0.5);
    EXPECT_LT(Seconds(*audio), 3.0);
    EXPECT_GT(SpokenShare(*audio), 0.3);
    EXPECT_GT(Rms(*audio), 1000.0);
}

// The voice reads the digits as a number: five digits take far longer than one.
TEST_P(EachVoice, SaysTheWholeNumberNotJustADigit) {
    const std::optional<SpokenAudio> one = RenderSpeech(GetParam(), "7");
    const std::optional<SpokenAudio> many = RenderSpeech(GetParam(), "9876");
    ASSERT_TRUE(one.has_value() && many.has_value());
    EXPECT_GT(Seconds(*many), 2 * Seconds(*one));
}

INSTANTIATE_TEST_SUITE_P(EightLanguages, EachVoice, testing::Range(0, 8));

TEST(RenderSpeech, GivesNothingForAnUnknownLanguage) {
    EXPECT_FALSE(RenderSpeech(8, "47").has_value());
    EXPECT_FALSE(RenderSpeech(-1, "47").has_value());
}

} // namespace
} // namespace tavro::learn
