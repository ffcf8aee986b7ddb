// The program's languages, one row each, in the order of the Language enum.
// The stored codes are those of progress files already written: a row's code
// never changes, and a new language takes a code no row has had.
// Included by speller/languages.h, after LanguageFacts.
#pragma once

#include <array>

namespace tavro {

// The voices are those of the varieties the word tables spell: American
// English (no "and" inside numbers), the French of France (soixante-dix, not
// septante), European Portuguese ("pt", like pt_PT).
inline constexpr std::array kProgramLanguages = std::to_array<LanguageFacts>({
    // name, locale, voice, digit cap, speller, flag, button, arrow, stored code
    {"English", "en", "en-us", 0, SpellEnglish, 129, 1000, 1022, 0},
    {"German", "de", "de", 3, SpellGerman, 130, 1001, 1023, 1},
    {"Spanish", "es", "es", 4, SpellSpanish, 131, 1002, 1024, 2},
    {"French", "fr", "fr", 4, SpellFrench, 132, 1003, 1025, 3},
    {"Italian", "it", "it", 3, SpellItalian, 133, 1004, 1026, 4},
    {"Swedish", "sv", "sv", 3, SpellSwedish, 134, 1005, 1027, 5},
    {"Dutch", "nl", "nl", 3, SpellDutch, 135, 1006, 1028, 6},
    {"Portuguese", "pt_PT", "pt", 0, SpellPortuguese, 136, 1007, 1029, 7},
});

} // namespace tavro
