// The speech module, found beside the program and loaded on first use, and
// its C table seen from C++: the table's int codes and null pointers become
// results here, at the one place the program calls it.
#pragma once

#include "engine/result.h"
#include "learn/speech_module_abi.h"

#include <QLoggingCategory>

#include <mutex>
#include <span>
#include <string>

namespace tavro::learn {

// Why speech failed, in the engine's or the sound libraries' words. Kept
// out of the program's output: the window says only that there is no sound.
// Ask for it with QT_LOGGING_RULES="tavro.speech.info=true".
const QLoggingCategory& SpeechLog();

// The failure, its detail logged where there is one.
Failure LoggedSpeechFailure(Failure failure);

// The module's table, called as C++.
class SpeechApi {
  public:
    explicit SpeechApi(const TavroSpeechApi& table) : table_(&table) {}

    [[nodiscard]] int AbiVersion() const { return table_->abiVersion; }
    // Starts the engine, once per process: its sample rate.
    [[nodiscard]] Result<int> StartEngine() const;
    // Synthesises the UTF-8 text in the voice at the speed (words per minute,
    // 0 for the engine's own), handing the samples to `take`.
    [[nodiscard]] Status Synthesize(const std::string& voice, const std::string& text,
                                    int wordsPerMinute, TavroTakeSamples take, void* context) const;
    // The engine's name of the voice; empty where it does not know it.
    [[nodiscard]] std::string VoiceName(const std::string& voice) const;
    [[nodiscard]] std::string Phonemes(const std::string& voice, const std::string& text) const;
    // The sound output, opened at the sample rate.
    [[nodiscard]] Result<void*> OpenOutput(int sampleRate) const;
    [[nodiscard]] Status Write(void* output, std::span<const short> samples) const;
    void Flush(void* output) const { table_->flush(output); }
    void CloseOutput(void* output) const { table_->closeOutput(output); }

  private:
    const TavroSpeechApi* table_;
};

// The module's table, loaded the first time it is asked for; a failure
// where the module is missing or of another version. Never unloaded.
const Result<SpeechApi>& SpeechModule();

// The module at this path.
Result<SpeechApi> LoadSpeechModule(const std::string& path);

// eSpeak NG is one engine per process: whoever synthesises holds this.
std::mutex& EngineLock();

} // namespace tavro::learn
