/*
 * Finds the speech module, loads it with dlopen and wraps its table of C functions in calls that
 * return a Result, a Status or a string. SpeechModule searches once and keeps the outcome; its
 * callers then take EngineLock around the engine's work, and the sample rate from StartEngine is
 * what OpenOutput is given. Error codes and null pointers from the table become a Failure here,
 * whose detail is logged only where it passes through LoggedSpeechFailure.
 */
#include "learn/speech_library.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace tavro::learn {
namespace {

namespace fs = std::filesystem;

fs::path RunningProgram() {
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error);
}

Failure NoSpeech(std::string detail) {
    return {.message = "Speech is not available.", .detail = std::move(detail)};
}

// The module lives in the program's private library folder, installed as in
// the build tree. Programs elsewhere in the build tree (the tests) load it
// where the build put it; an installed program never loads from a build
// folder.
Result<SpeechApi> FindSpeechModule() {
    const fs::path program = RunningProgram();
    const fs::path installed = program.parent_path() / TAVRO_SPEECH_MODULE_FROM_BINDIR;
    Result<SpeechApi> api = LoadSpeechModule(installed.lexically_normal());
    const std::string buildTree = TAVRO_BUILD_DIR "/";
    // Tried only after the installed place failed. The slash that ends buildTree keeps a sibling
    // folder out: /src/build2/app does not start with /src/build/.
    if (!api && program.string().starts_with(buildTree)) {
        api = LoadSpeechModule(TAVRO_SPEECH_MODULE_IN_BUILD);
    }
    if (!api) {
        return LoggedSpeechFailure(api.Error());
    }
    return api;
}

} // namespace

const QLoggingCategory& SpeechLog() {
    static const QLoggingCategory category("tavro.speech", QtWarningMsg);
    return category;
}

// Hands the failure back unchanged, so that a caller can log and return it in one statement.
Failure LoggedSpeechFailure(Failure failure) {
    if (!failure.detail.empty()) {
        qCInfo(SpeechLog).noquote() << QString::fromStdString(failure.detail);
    }
    return failure;
}

Result<SpeechApi> LoadSpeechModule(const std::string& path) {
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        return NoSpeech(dlerror());
    }
    const auto entry = reinterpret_cast<TavroSpeechEntry>(dlsym(module, kTavroSpeechEntryName));
    const TavroSpeechApi* table = entry != nullptr ? entry() : nullptr;
    if (table == nullptr || table->abiVersion != kTavroSpeechAbiVersion) {
        // The table may lie in the module's own memory: after this its pointer is still compared
        // with null, but never followed.
        dlclose(module);
        return NoSpeech(path + (table == nullptr ? " has no speech table"
                                                 : " is of another version of the speech table"));
    }
    // The module stays open on success, because the SpeechApi goes on calling functions inside it.
    return SpeechApi(*table);
}

const Result<SpeechApi>& SpeechModule() {
    // Initialised by the first call, even when threads race for it; a failure is kept too, so a
    // later call does not search again.
    static const Result<SpeechApi> api = FindSpeechModule();
    return api;
}

std::mutex& EngineLock() {
    static std::mutex lock;
    return lock;
}

Result<int> SpeechApi::StartEngine() const {
    const int sampleRate = table_->startEngine();
    if (sampleRate == 0) {
        return NoSpeech("eSpeak NG did not start");
    }
    return sampleRate;
}

Status SpeechApi::Synthesize(const std::string& voice, const std::string& text, int wordsPerMinute,
                             TavroTakeSamples take, void* context) const {
    if (table_->synthesize(voice.c_str(), text.c_str(), wordsPerMinute, take, context) != 0) {
        return NoSpeech("eSpeak NG refused the voice " + voice + " or the text " + text);
    }
    return {};
}

std::string SpeechApi::VoiceName(const std::string& voice) const {
    return table_->voiceName(voice.c_str());
}

std::string SpeechApi::Phonemes(const std::string& voice, const std::string& text) const {
    return table_->phonemes(voice.c_str(), text.c_str());
}

Result<void*> SpeechApi::OpenOutput(int sampleRate) const {
    void* output = table_->openOutput(sampleRate);
    if (output == nullptr) {
        return NoSpeech("no sound output opened");
    }
    return output;
}

Status SpeechApi::Write(void* output, std::span<const short> samples) const {
    const int code = table_->write(output, samples.data(), static_cast<int>(samples.size()));
    if (code != 0) {
        return NoSpeech("the sound output refused the samples (" + std::to_string(code) + ")");
    }
    return {};
}

} // namespace tavro::learn
