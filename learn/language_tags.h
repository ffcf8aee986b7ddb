// The names by which ICU and eSpeak NG know the quiz's eight languages.
#pragma once

#include "speller/speller.h"

#include <string_view>

namespace tavro::learn {

// The ICU locale whose spell-out gives today's standard words: "en", "de",
// "es", "fr", "it", "sv", "nl", "pt_PT"; empty outside 0 to 7.
std::string_view SpellOutLocale(int language);

// The eSpeak NG voice that speaks the language; empty outside 0 to 7.
std::string_view VoiceName(int language);

} // namespace tavro::learn
