#include "learn/language_tags.h"

#include "speller/languages.h"

namespace tavro::learn {

std::string_view SpellOutLocale(int language) {
    const LanguageFacts* facts = FactsOf(language);
    return facts != nullptr ? facts->spellOutLocale : std::string_view();
}

std::string_view VoiceName(int language) {
    const LanguageFacts* facts = FactsOf(language);
    return facts != nullptr ? facts->voice : std::string_view();
}

} // namespace tavro::learn
