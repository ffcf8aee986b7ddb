/*
 * Holds the input and word buffers that all spellers share, and picks a speller by language index.
 */
#include "speller/frame.h"
#include "speller/languages.h"

namespace tavro {

SpellerInputText SpellerInput;
WordsText WordsBuffer;

SpellerFunction SpellerFor(int language) {
    const LanguageFacts* facts = FactsOf(language);
    return facts != nullptr ? facts->speller : nullptr;
}

bool SpellInLanguage(int language, SpellerOutput& out) {
    const SpellerFunction speller = SpellerFor(language);
    // With no speller, `out` keeps its old text.
    if (speller == nullptr) {
        return false;
    }
    speller(out);
    return true;
}

} // namespace tavro
