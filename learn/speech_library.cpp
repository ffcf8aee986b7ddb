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

// Installed, the module lives in the program's private library folder; in
// the build tree, where the build put it, and only for programs built there,
// so an installed program never loads from a build folder.
const TavroSpeechApi* FindSpeechModule() {
    const fs::path program = RunningProgram();
    const fs::path installed = program.parent_path() / TAVRO_SPEECH_MODULE_FROM_BINDIR;
    if (const TavroSpeechApi* api = LoadSpeechModule(installed.lexically_normal())) {
        return api;
    }
    const std::string buildTree = TAVRO_BUILD_DIR "/";
    if (program.string().starts_with(buildTree)) {
        return LoadSpeechModule(TAVRO_SPEECH_MODULE_IN_BUILD);
    }
    return nullptr;
}

} // namespace

const TavroSpeechApi* LoadSpeechModule(const std::string& path) {
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        return nullptr;
    }
    const auto entry = reinterpret_cast<TavroSpeechEntry>(dlsym(module, kTavroSpeechEntryName));
    const TavroSpeechApi* api = entry != nullptr ? entry() : nullptr;
    if (api == nullptr || api->abiVersion != kTavroSpeechAbiVersion) {
        dlclose(module);
        return nullptr;
    }
    return api;
}

const TavroSpeechApi* SpeechModule() {
    static const TavroSpeechApi* const api = FindSpeechModule();
    return api;
}

std::mutex& EngineLock() {
    static std::mutex lock;
    return lock;
}

} // namespace tavro::learn
