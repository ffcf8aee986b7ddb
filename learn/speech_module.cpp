// The speech module: eSpeak NG and the sound output (pcaudiolib), built as a
// library of its own that the program loads only when speech is first
// wanted, so that a run without speech maps none of the sound libraries.
// Everything here runs on the caller's thread; the program keeps the engine
// to one thread at a time.
#include "learn/speech_module_abi.h"

#include <dlfcn.h>
#include <espeak-ng/espeak_ng.h>
#include <pcaudiolib/audio.h>

#include <cstring>
#include <string>

namespace {

struct Receiver {
    TavroTakeSamples take;
    void* context;
};

// The engine calls back with the receiver that the synthesis was given.
int ForwardSamples(short* samples, int count, espeak_EVENT* events) {
    const auto* receiver = static_cast<const Receiver*>(events->user_data);
    if (samples == nullptr || count <= 0 || receiver == nullptr) {
        return 0;
    }
    return receiver->take(samples, count, receiver->context);
}

int StartEngine() {
    static const int sampleRate = [] {
        espeak_ng_InitializePath(nullptr);
        espeak_ng_ERROR_CONTEXT context = nullptr;
        if (espeak_ng_Initialize(&context) != ENS_OK) {
            espeak_ng_ClearErrorContext(&context);
            return 0;
        }
        // Synchronous: the samples come back to the caller, who plays them
        // on an output it keeps open.
        if (espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr) != ENS_OK) {
            espeak_ng_Terminate();
            return 0;
        }
        espeak_SetSynthCallback(ForwardSamples);
        return espeak_ng_GetSampleRate();
    }();
    return sampleRate;
}

bool UseVoice(const char* voice) {
    return StartEngine() != 0 && espeak_ng_SetVoiceByName(voice) == ENS_OK;
}

int Synthesize(const char* voice, const char* text, int wordsPerMinute, TavroTakeSamples take,
               void* context) {
    if (!UseVoice(voice)) {
        return 1;
    }
    // Set every time: the engine keeps the speed of the last synthesis.
    const int rate = wordsPerMinute > 0 ? wordsPerMinute : espeakRATE_NORMAL;
    if (espeak_SetParameter(espeakRATE, rate, 0) != EE_OK) {
        return 1;
    }
    Receiver receiver{take, context};
    const espeak_ng_STATUS status = espeak_ng_Synthesize(
        text, std::strlen(text) + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, &receiver);
    return status == ENS_OK ? 0 : 1;
}

const char* VoiceName(const char* voice) {
    if (!UseVoice(voice)) {
        return "";
    }
    const espeak_VOICE* current = espeak_GetCurrentVoice();
    return current != nullptr && current->name != nullptr ? current->name : "";
}

const char* Phonemes(const char* voice, const char* text) {
    static std::string phonemes;
    phonemes.clear();
    if (!UseVoice(voice)) {
        return "";
    }
    const void* rest = text;
    while (rest != nullptr) {
        if (!phonemes.empty()) {
            phonemes += ' ';
        }
        phonemes += espeak_TextToPhonemes(&rest, espeakCHARS_UTF8, 0);
    }
    return phonemes.c_str();
}

// ALSA writes its own error lines to the terminal (some sixteen where there
// is no sound card); the program says once, in its window, that there is no
// sound. libasound is already loaded with pcaudiolib; it is only looked up.
void IgnoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

void QuietAlsa() {
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (alsa == nullptr) {
        return;
    }
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) {
        set(IgnoreAlsaError);
    }
    dlclose(alsa);
}

void* OpenOutput(int sampleRate) {
    QuietAlsa();
    audio_object* output = create_audio_device_object(nullptr, "Tavro", "Numbers");
    if (output == nullptr) {
        return nullptr;
    }
    if (audio_object_open(output, AUDIO_OBJECT_FORMAT_S16LE, static_cast<uint32_t>(sampleRate),
                          1) != 0) {
        audio_object_destroy(output);
        return nullptr;
    }
    return output;
}

int Write(void* output, const short* samples, int count) {
    return audio_object_write(static_cast<audio_object*>(output), samples,
                              static_cast<size_t>(count) * sizeof(short));
}

void Flush(void* output) {
    audio_object_flush(static_cast<audio_object*>(output));
}

void CloseOutput(void* output) {
    auto* audio = static_cast<audio_object*>(output);
    audio_object_close(audio);
    audio_object_destroy(audio);
}

constexpr TavroSpeechApi kApi = {
    .abiVersion = kTavroSpeechAbiVersion,
    .startEngine = StartEngine,
    .synthesize = Synthesize,
    .voiceName = VoiceName,
    .phonemes = Phonemes,
    .openOutput = OpenOutput,
    .write = Write,
    .flush = Flush,
    .closeOutput = CloseOutput,
};

} // namespace

extern "C" __attribute__((visibility("default"))) const TavroSpeechApi* tavro_speech_api() {
    return &kApi;
}
