// Speech through a real sound server: PulseAudio with a null sink, whose
// monitor is recorded (run by tests/learn/sound_server.sh).
#include "learn/espeak_speaker.h"
#include "speller/speller.h"
#include "tests/learn/sink_recording.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

namespace tavro::learn {
namespace {

using namespace std::chrono_literals;
using test::SinkRecording;

// The longest English question: some two and a half seconds of speech.
constexpr std::string_view kLong = "27777";

class SoundOutput : public testing::Test {
  protected:
    void SetUp() override {
        Result<std::unique_ptr<Speaker>> opened = OpenEspeakSpeaker();
        ASSERT_TRUE(opened) << "no sound output opened beside the sound server: "
                            << opened.Error().detail;
        speaker = std::move(*opened);
        ASSERT_TRUE(recording.Start());
        recording.ReadFor(300ms);
        ASSERT_EQ(recording.SoundingSeconds(), 0.0) << "the sink plays something already";
    }

    std::unique_ptr<Speaker> speaker;
    SinkRecording recording;
};

TEST_F(SoundOutput, TheQuestionIsHeardWholeAndANewOneCutsItOff) {
    speaker->Speak(kEnglish, kLong);
    recording.ReadFor(4s);
    const double whole = recording.SoundingSeconds();
    EXPECT_GT(whole, 1.8);

    recording.Clear();
    speaker->Speak(kEnglish, kLong);
    ASSERT_TRUE(recording.ReadUntilSound(3s).has_value());
    recording.ReadFor(300ms);
    speaker->Speak(kEnglish, "7");
    recording.ReadFor(3s);
    const double cutOff = recording.SoundingSeconds();
    std::printf("whole number %.2f s of sound, cut off %.2f s\n", whole, cutOff);
    EXPECT_GT(cutOff, 0.4);
    EXPECT_LT(cutOff, whole - 0.6) << "the long number played on after the new one";
}

TEST_F(SoundOutput, StopSilencesTheSinkAndSpeakingGoesOnAfterIt) {
    speaker->Speak(kGerman, "777");
    ASSERT_TRUE(recording.ReadUntilSound(3s).has_value());
    speaker->Stop();
    // What the server had already taken when the stop came still arrives.
    recording.ReadFor(400ms);
    recording.Clear();
    recording.ReadFor(1500ms);
    EXPECT_EQ(recording.SoundingSeconds(), 0.0);

    speaker->Speak(kPortuguese, "47");
    EXPECT_TRUE(recording.ReadUntilSound(3s).has_value());
}

} // namespace
} // namespace tavro::learn
