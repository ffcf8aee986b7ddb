// The kinds' own rules where ICU's spell-out differs from the grammars:
// each a correction of ICU's words for one language and kind, with its
// reference beside its definition (engine/kind_rules.cpp). Each takes the
// value, ICU's words for it (Windows-1252, soft hyphens left out) and the
// spell-out for other words it needs, and gives the words to show.
#pragma once

#include <string>

namespace tavro {

class SpellOut;
enum Language : int;

// French in its traditional spelling: "vingt et un", "soixante et onze",
// but "quatre-vingt-un", "cent un", and "deux cents millions".
std::string FrenchTraditionalWords(Language language, long long value, std::string icuWords,
                                   const SpellOut& spellOut);

// French years: the cardinal in the traditional spelling, "cent" and
// "vingt" invariable as in every number used as an ordinal: "mille neuf
// cent", "mille huit cent quatre-vingt".
std::string FrenchYearWords(Language language, long long value, std::string icuWords,
                            const SpellOut& spellOut);

// Italian ordinals elide "cento" before "ottanta": "centottantesimo".
std::string ItalianOrdinalElision(Language language, long long value, std::string icuWords,
                                  const SpellOut& spellOut);

// Swedish ordinals in one word: "hundraförsta", "tusende".
std::string SwedishOrdinalInOneWord(Language language, long long value, std::string icuWords,
                                    const SpellOut& spellOut);

// Swedish numbers below a million in one word, "miljoner" apart:
// "en miljon tvåhundratrettiofyratusenfemhundrasextiosju".
std::string SwedishBigInWords(Language language, long long value, std::string icuWords,
                              const SpellOut& spellOut);

// Swedish years from 2000 in thousands: "tvåtusentio".
std::string SwedishYearInThousands(Language language, long long value, std::string icuWords,
                                   const SpellOut& spellOut);

// Dutch numbers with a blank after "duizend": "duizend een".
std::string DutchBlankAfterThousand(Language language, long long value, std::string icuWords,
                                    const SpellOut& spellOut);

// Dutch years before 2000 in hundreds: "negentienhonderdvijf"; after it,
// "tweeduizend vijf".
std::string DutchYearInHundreds(Language language, long long value, std::string icuWords,
                                const SpellOut& spellOut);

} // namespace tavro
