// The names by which ICU and eSpeak NG know the quiz's languages, as the
// language table (speller/languages.h) gives them.
#pragma once

#include "speller/speller.h"

#include <string_view>

namespace tavro::learn {

// The ICU locale whose spell-out gives today's standard words: "en", "de",
// "es", "fr", "it", "sv", "nl", "pt_PT"; empty outside the table.
std::string_view SpellOutLocale(int language);

// The eSpeak NG voice that speaks the language; empty outside the table.
std::string_view VoiceName(int language);

} // namespace tavro::learn
