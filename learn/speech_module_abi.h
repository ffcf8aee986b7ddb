// What the speech module offers the program: a plain C table, so that the
// program can load the module (and eSpeak NG and the sound libraries under
// it) only when speech is first wanted.
#pragma once

extern "C" {

// Raised whenever the table changes; the program refuses a module of
// another version.
inline constexpr int kTavroSpeechAbiVersion = 2;

// Takes the samples synthesised so far (mono, 16 bit); returns nonzero to
// stop the synthesis there.
using TavroTakeSamples = int (*)(const short* samples, int count, void* context);

struct TavroSpeechApi {
    int abiVersion;
    // Starts the engine, once per process; its sample rate, or 0 where it
    // cannot start.
    int (*startEngine)();
    // Synthesises UTF-8 text in the voice at the speed given (words per
    // minute; 0 for the engine's own) on the caller's thread, handing the
    // samples to `take` as they come; nonzero where the voice or the text was
    // refused.
    int (*synthesize)(const char* voice, const char* text, int wordsPerMinute,
                      TavroTakeSamples take, void* context);
    // The engine's own name of the voice ("English_(America)"); empty where
    // it does not know the voice. Valid until the next call.
    const char* (*voiceName)(const char* voice);
    // The phonemes the voice reads the text as, in the engine's notation;
    // valid until the next call.
    const char* (*phonemes)(const char* voice, const char* text);
    // The sound output, opened once at the sample rate; nullptr where none
    // opens. The sound libraries' own error lines are kept off the terminal.
    void* (*openOutput)(int sampleRate);
    // Plays the samples; returns when the output has taken them.
    int (*write)(void* output, const short* samples, int count);
    // Drops what the output still holds.
    void (*flush)(void* output);
    void (*closeOutput)(void* output);
};

// The one symbol the module exports.
const TavroSpeechApi* tavro_speech_api();
using TavroSpeechEntry = const TavroSpeechApi* (*)();
inline constexpr const char* kTavroSpeechEntryName = "tavro_speech_api";
}
