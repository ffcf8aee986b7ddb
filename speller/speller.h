// The number spellers: digit text in, words out, one routine per language.
//
// All spellers read the shared SpellerInput, build their words in the shared
// WordsBuffer and copy them to the caller's buffer. Text is single-byte
// Windows-1252 throughout.
#pragma once

#include "speller/bounded_text.h"

namespace tavro {

enum Language : int {
    kEnglish = 0,
    kGerman,
    kSpanish,
    kFrench,
    kItalian,
    kSwedish,
    kDutch,
    kPortuguese,
};
// The facts of each language, and their count, are in speller/languages.h.

// The digit text the spellers read: up to 64 characters and the zero byte.
using SpellerInputText = BoundedText<65>;
// The 500-byte buffer in which a speller builds its words.
using WordsText = BoundedText<500>;
// The caller's buffer that a speller fills; both callers pass 300 bytes.
using SpellerOutput = BoundedText<300>;

extern SpellerInputText SpellerInput;
extern WordsText WordsBuffer;

SpellerOutput& SpellEnglish(SpellerOutput& out);
SpellerOutput& SpellGerman(SpellerOutput& out);
SpellerOutput& SpellSpanish(SpellerOutput& out);
SpellerOutput& SpellFrench(SpellerOutput& out);
SpellerOutput& SpellItalian(SpellerOutput& out);
SpellerOutput& SpellSwedish(SpellerOutput& out);
SpellerOutput& SpellDutch(SpellerOutput& out);
SpellerOutput& SpellPortuguese(SpellerOutput& out);

using SpellerFunction = SpellerOutput& (*)(SpellerOutput&);

// The speller of a language index, or nullptr outside the language table.
SpellerFunction SpellerFor(int language);

// Spells SpellerInput in the given language. An index outside the table calls
// no speller and leaves both buffers as they were; returns whether it spelled.
bool SpellInLanguage(int language, SpellerOutput& out);

} // namespace tavro
