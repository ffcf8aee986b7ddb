#include "learn/language_tags.h"

#include "speller/languages.h"

namespace tavro::learn {

std::string_view SpellOutLocale(int language) {
    const LanguageFacts* facts = FactsOf(language);
    return facts != nullptr ? facts->spellOutLocale : std::string_view();
}

std::string_view LanguageCode(int language) {
    return SpellOutLocale(language).substr(0, 2);
}

std::optional<Language> LanguageOfCode(std::string_view code) {
    for (int language = 0; language < kLanguageCount; ++language) {
        if (!code.empty() && LanguageCode(language) == code) {
            return static_cast<Language>(language);
        }
    }
    return std::nullopt;
}

std::string_view VoiceName(int language) {
    const LanguageFacts* facts = FactsOf(language);
    return facts != nullptr ? facts->voice : std::string_view();
}

} // namespace tavro::learn
