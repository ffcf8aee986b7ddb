// The speech module, found beside the program and loaded on first use.
#pragma once

#include "learn/speech_module_abi.h"

#include <mutex>
#include <string>

namespace tavro::learn {

// The module's table, loaded the first time it is asked for; nullptr where
// the module is missing or of another version. Never unloaded.
const TavroSpeechApi* SpeechModule();

// The module at this path; nullptr where it does not load.
const TavroSpeechApi* LoadSpeechModule(const std::string& path);

// eSpeak NG is one engine per process: whoever synthesises holds this.
std::mutex& EngineLock();

} // namespace tavro::learn
