// Speech by eSpeak NG: numbers said by the voice of each language, from
// their digits or their words (learn/speaker.h says which). eSpeak NG and
// the sound libraries live in the speech module, loaded only when speech is
// first wanted.
#pragma once

#include "engine/result.h"
#include "learn/speaker.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tavro::learn {

// The speaker of the sound output, speaking on a worker of its own with the
// output kept open; a failure where the speech module is missing, the engine
// cannot start or no sound output opens.
Result<std::unique_ptr<Speaker>> OpenEspeakSpeaker();

class SpeechApi;
// The same over another table of the module's calls: a test's, which notes
// what the engine is handed and keeps the samples instead of playing them.
Result<std::unique_ptr<Speaker>> OpenEspeakSpeakerOver(const SpeechApi& api);

struct SpokenAudio {
    std::vector<std::int16_t> samples; // mono
    int sampleRate = 0;
};

// The UTF-8 text (digits or words) spoken in the language's voice, rendered
// into memory without any sound device; a failure for an unknown language
// or where the engine cannot start.
Result<SpokenAudio> RenderSpeech(int language, std::string_view text);

// The engine's name of the language's voice ("English_(America)"); empty
// where the engine cannot start.
std::string SpokenVoiceName(int language);
// The phonemes that the language's voice reads the digits as.
std::string SpokenPhonemes(int language, std::string_view digits);
// The same for any voice of the engine, by its name ("en", "pt-br").
std::string PhonemesInVoice(std::string_view voice, std::string_view text);

} // namespace tavro::learn
