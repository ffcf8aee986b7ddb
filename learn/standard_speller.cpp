#include "learn/standard_speller.h"

#include "learn/language_tags.h"
#include "speller/languages.h"

#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <array>
#include <charconv>
#include <cstdint>
#include <string>

namespace tavro::learn {

// One spell-out format per language, made when first asked for.
struct StandardSpeller::Formats {
    std::array<std::unique_ptr<icu::RuleBasedNumberFormat>, kLanguageCount> byLanguage;

    const icu::RuleBasedNumberFormat* For(int language) {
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

bool ReadNumber(std::string_view digits, std::int64_t& number) {
    if (digits.empty()) {
        return false;
    }
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return error == std::errc() && end == digits.data() + digits.size();
}

// Windows-1252 through ICU's own converter; a character the code page lacks
// becomes its substitute.
std::string ToWindows1252(const icu::UnicodeString& text) {
    const int32_t needed = text.extract(0, text.length(), nullptr, 0, "windows-1252");
    std::string bytes(static_cast<std::size_t>(needed) + 1, '\0');
    text.extract(0, text.length(), bytes.data(), needed + 1, "windows-1252");
    bytes.resize(static_cast<std::size_t>(needed));
    return bytes;
}

} // namespace

StandardSpeller::StandardSpeller() : formats_(std::make_unique<Formats>()) {}

StandardSpeller::~StandardSpeller() = default;

std::string StandardSpeller::Spell(int language, std::string_view digits) const {
    std::int64_t number = 0;
    if (SpellOutLocale(language).empty() || !ReadNumber(digits, number)) {
        return {};
    }
    const icu::RuleBasedNumberFormat* format = formats_->For(language);
    if (format == nullptr) {
        return {};
    }
    icu::UnicodeString words;
    format->format(static_cast<int64_t>(number), words);
    words.findAndReplace(icu::UnicodeString(kSoftHyphen), icu::UnicodeString());
    if (!words.isEmpty()) {
        words.replace(0, U16_LENGTH(words.char32At(0)), u_toupper(words.char32At(0)));
    }
    return ToWindows1252(words);
}

} // namespace tavro::learn
