// Speech by eSpeak NG: numbers said from their digits by the voice of each
// language, in today's standard pronunciation.
//
// eSpeak NG is one engine per process with one output: a process either plays
// to the sound output (EspeakSpeaker) or renders into memory (RenderSpeech),
// whichever it asks for first.
#pragma once

#include "speaker.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace tavro::learn {

class EspeakSpeaker final : public Speaker {
  public:
    // The speaker of the sound output; nullptr where no audio output can be
    // opened or the engine cannot start.
    static std::unique_ptr<EspeakSpeaker> Open();
    ~EspeakSpeaker() override;

    // Speaking runs on the engine's own thread; this only queues the text.
    void Speak(int language, std::string_view digits) override;
    void Stop() override;

  private:
    EspeakSpeaker() = default;
};

struct SpokenAudio {
    std::vector<std::int16_t> samples; // mono
    int sampleRate = 0;
};

// The digit text spoken in the language's voice, rendered into memory
// without any sound device; nothing for an unknown language or where the
// engine cannot start.
std::optional<SpokenAudio> RenderSpeech(int language, std::string_view digits);

} // namespace tavro::learn
