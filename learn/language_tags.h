// The names by which ICU and eSpeak NG know the quiz's languages, as the
// language table (speller/languages.h) gives them.
#pragma once

#include "speller/speller.h"

#include <optional>
#include <string_view>

namespace tavro::learn {

// The ICU locale whose spell-out gives today's standard words: "en", "de",
// "es", "fr", "it", "sv", "nl", "pt_PT"; empty outside the table.
std::string_view SpellOutLocale(int language);

// The language's two-letter code, as the command line names it: the first
// two letters of its ICU locale ("en", "pt"); empty outside the table.
std::string_view LanguageCode(int language);

// The language whose code is `code`, or nothing.
std::optional<Language> LanguageOfCode(std::string_view code);

// The eSpeak NG voice that speaks the language; empty outside the table.
std::string_view VoiceName(int language);

} // namespace tavro::learn
