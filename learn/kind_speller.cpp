#include "learn/kind_speller.h"

#include "learn/language_tags.h"
#include "speller/languages.h"

#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <array>
#include <string>

namespace tavro::learn {

// One spell-out format per language, made when a kind first asks for it, so
// that a run without kinds loads none of ICU's rules.
struct KindSpeller::Formats {
    std::array<std::unique_ptr<icu::RuleBasedNumberFormat>, kLanguageCount> byLanguage;

    const icu::RuleBasedNumberFormat* For(Language language) {
        auto& format = byLanguage[static_cast<std::size_t>(language)];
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
};

namespace {

constexpr char16_t kSoftHyphen = 0x00AD;

// Windows-1252 through ICU's own converter; a character the code page lacks
// becomes its substitute.
std::string ToWindows1252(const icu::UnicodeString& text) {
    const int32_t needed = text.extract(0, text.length(), nullptr, 0, "windows-1252");
    std::string bytes(static_cast<std::size_t>(needed) + 1, '\0');
    text.extract(0, text.length(), bytes.data(), needed + 1, "windows-1252");
    bytes.resize(static_cast<std::size_t>(needed));
    return bytes;
}

// The first letter in capitals, as the word tables and the standard
// spelling begin a question; the rest of the Windows-1252 text as it is.
std::string Capitalised(std::string words) {
    if (words.empty()) {
        return words;
    }
    const icu::UnicodeString first(words.data(), 1, "windows-1252");
    icu::UnicodeString upper(static_cast<UChar32>(u_toupper(first.char32At(0))));
    const std::string capital = ToWindows1252(upper);
    return capital + words.substr(1);
}

} // namespace

KindSpeller::KindSpeller() : formats_(std::make_unique<Formats>()) {}

KindSpeller::~KindSpeller() = default;

std::string KindSpeller::Spell(Language language, std::string_view ruleSet, long long value) const {
    if (FactsOf(static_cast<int>(language)) == nullptr || SpellOutLocale(language).empty()) {
        return {};
    }
    const icu::RuleBasedNumberFormat* format = formats_->For(language);
    if (format == nullptr) {
        return {};
    }
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString words;
    icu::FieldPosition position;
    const icu::UnicodeString name = icu::UnicodeString::fromUTF8(
        icu::StringPiece(ruleSet.data(), static_cast<int32_t>(ruleSet.size())));
    format->format(static_cast<int64_t>(value), name, words, position, status);
    if (U_FAILURE(status)) {
        return {};
    }
    words.findAndReplace(icu::UnicodeString(kSoftHyphen), icu::UnicodeString());
    return ToWindows1252(words);
}

std::string KindSpeller::Words(Kind kind, Language language, int value) const {
    const KindFacts& facts = FactsOf(kind);
    if (kind == Kind::Numbers || FactsOf(static_cast<int>(language)) == nullptr ||
        value < facts.first || value > std::max(facts.last, facts.lastUpTo)) {
        return {};
    }
    const KindWords& rule = facts.words[static_cast<std::size_t>(language)];
    if (rule.ruleSet.empty()) {
        return {};
    }
    std::string words = Spell(language, rule.ruleSet, value);
    if (!words.empty() && rule.correction != nullptr) {
        words = rule.correction(language, value, std::move(words), *this);
    }
    return Capitalised(std::move(words));
}

} // namespace tavro::learn
