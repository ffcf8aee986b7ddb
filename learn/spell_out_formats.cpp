#include "learn/spell_out_formats.h"

#include "learn/language_tags.h"

#include <unicode/locid.h>

namespace tavro::learn {

const icu::RuleBasedNumberFormat* SpellOutFormats::For(int language) {
    if (FactsOf(language) == nullptr || SpellOutLocale(language).empty()) {
        return nullptr;
    }
    auto& format = byLanguage_[static_cast<std::size_t>(language)];
    if (format == nullptr) {
        UErrorCode status = U_ZERO_ERROR;
        const icu::Locale locale(std::string(SpellOutLocale(language)).c_str());
        auto made =
            std::make_unique<icu::RuleBasedNumberFormat>(icu::URBNF_SPELLOUT, locale, status);
        if (U_SUCCESS(status)) {
            format = std::move(made);
        }
    }
    return format.get();
}

std::string ToWindows1252(const icu::UnicodeString& text) {
    const int32_t needed = text.extract(0, text.length(), nullptr, 0, "windows-1252");
    std::string bytes(static_cast<std::size_t>(needed) + 1, '\0');
    text.extract(0, text.length(), bytes.data(), needed + 1, "windows-1252");
    bytes.resize(static_cast<std::size_t>(needed));
    return bytes;
}

} // namespace tavro::learn
