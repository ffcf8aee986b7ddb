#include "learn/kind_speller.h"

#include "learn/language_tags.h"
#include "learn/spell_out_formats.h"
#include "speller/languages.h"

#include <unicode/dtfmtsym.h>
#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <array>
#include <string>

namespace tavro::learn {

// The spell-out formats, one per language, made when first asked for.
struct KindSpeller::Formats : SpellOutFormats {};

namespace {

constexpr char16_t kSoftHyphen = 0x00AD;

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

// The month's name as it stands in a date ("21. März"): the calendar's
// format form, which in some locales differs from the name standing alone.
std::string KindSpeller::MonthName(Language language, int month) const {
    if (FactsOf(static_cast<int>(language)) == nullptr || SpellOutLocale(language).empty() ||
        month < 1 || month > 12) {
        return {};
    }
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale(std::string(SpellOutLocale(language)).c_str());
    const icu::DateFormatSymbols symbols(locale, status);
    int32_t count = 0;
    const icu::UnicodeString* names =
        symbols.getMonths(count, icu::DateFormatSymbols::FORMAT, icu::DateFormatSymbols::WIDE);
    if (U_FAILURE(status) || names == nullptr || count < month) {
        return {};
    }
    return ToWindows1252(names[month - 1]);
}

std::string KindSpeller::Words(Kind kind, Language language, int value) const {
    const KindFacts& facts = FactsOf(kind);
    if (kind == Kind::Numbers || FactsOf(static_cast<int>(language)) == nullptr) {
        return {};
    }
    if (facts.phrase != nullptr) {
        return Capitalised(facts.phrase->Words(language, value, *this));
    }
    if (value < facts.first || value > std::max(facts.last, facts.lastUpTo)) {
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
