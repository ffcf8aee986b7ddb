#include "espeak_speaker.h"

#include "language_tags.h"

#include <espeak-ng/espeak_ng.h>
#include <pcaudiolib/audio.h>

#include <string>

namespace tavro::learn {
namespace {

enum class Output { None, Playback, Memory };
Output engineOutput = Output::None;

bool StartEngine(Output output) {
    if (engineOutput != Output::None) {
        return engineOutput == output;
    }
    espeak_ng_InitializePath(nullptr);
    espeak_ng_ERROR_CONTEXT context = nullptr;
    if (espeak_ng_Initialize(&context) != ENS_OK) {
        espeak_ng_ClearErrorContext(&context);
        return false;
    }
    const espeak_ng_OUTPUT_MODE mode =
        output == Output::Playback ? ENOUTPUT_MODE_SPEAK_AUDIO : ENOUTPUT_MODE_SYNCHRONOUS;
    if (espeak_ng_InitializeOutput(mode, 0, nullptr) != ENS_OK) {
        espeak_ng_Terminate();
        return false;
    }
    engineOutput = output;
    return true;
}

void StopEngine() {
    espeak_ng_Cancel();
    espeak_ng_Terminate();
    engineOutput = Output::None;
}

// eSpeak NG opens the sound output only when it first speaks, on its own
// thread, and says nothing to its caller when that fails. So the output it
// would use is opened here, once, and closed again.
bool SoundOutputOpens(int sampleRate) {
    audio_object* output = create_audio_device_object(nullptr, "Tavro", "Numbers");
    if (output == nullptr) {
        return false;
    }
    const bool opened = audio_object_open(output, AUDIO_OBJECT_FORMAT_S16LE,
                                          static_cast<uint32_t>(sampleRate), 1) == 0;
    if (opened) {
        audio_object_close(output);
    }
    audio_object_destroy(output);
    return opened;
}

bool SayInVoice(int language, std::string_view digits, void* userData) {
    const std::string_view voice = VoiceName(language);
    if (voice.empty() || espeak_ng_SetVoiceByName(std::string(voice).c_str()) != ENS_OK) {
        return false;
    }
    const std::string text(digits);
    return espeak_ng_Synthesize(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0,
                                espeakCHARS_UTF8, nullptr, userData) == ENS_OK;
}

int KeepSamples(short* samples, int count, espeak_EVENT* events) {
    auto* audio = static_cast<SpokenAudio*>(events->user_data);
    if (samples != nullptr && audio != nullptr) {
        audio->samples.insert(audio->samples.end(), samples, samples + count);
    }
    return 0; // go on
}

} // namespace

std::unique_ptr<EspeakSpeaker> EspeakSpeaker::Open() {
    if (!StartEngine(Output::Playback)) {
        return nullptr;
    }
    if (!SoundOutputOpens(espeak_ng_GetSampleRate())) {
        StopEngine();
        return nullptr;
    }
    return std::unique_ptr<EspeakSpeaker>(new EspeakSpeaker());
}

EspeakSpeaker::~EspeakSpeaker() {
    StopEngine();
}

void EspeakSpeaker::Speak(int language, std::string_view digits) {
    espeak_ng_Cancel();
    SayInVoice(language, digits, nullptr);
}

void EspeakSpeaker::Stop() {
    espeak_ng_Cancel();
}

std::optional<SpokenAudio> RenderSpeech(int language, std::string_view digits) {
    if (!StartEngine(Output::Memory)) {
        return std::nullopt;
    }
    espeak_SetSynthCallback(KeepSamples);
    SpokenAudio audio;
    audio.sampleRate = espeak_ng_GetSampleRate();
    if (!SayInVoice(language, digits, &audio)) {
        return std::nullopt;
    }
    return audio;
}

} // namespace tavro::learn
