#include "speller/frame.h"

namespace tavro {

SpellerInputText SpellerInput;
WordsText WordsBuffer;

SpellerFunction SpellerFor(int language) {
    static constexpr std::array<SpellerFunction, kLanguageCount> kSpellers = {
        SpellEnglish, SpellGerman,  SpellSpanish, SpellFrench,
        SpellItalian, SpellSwedish, SpellDutch,   SpellPortuguese,
    };
    if (language < 0 || language >= kLanguageCount) {
        return nullptr;
    }
    return kSpellers[language];
}

bool SpellInLanguage(int language, SpellerOutput& out) {
    const SpellerFunction speller = SpellerFor(language);
    if (speller == nullptr) {
        return false;
    }
    speller(out);
    return true;
}

} // namespace tavro
