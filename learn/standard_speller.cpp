#include "learn/standard_speller.h"

#include "learn/language_tags.h"
#include "learn/spell_out_formats.h"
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

// The spell-out formats, one per language, made when first asked for.
struct StandardSpeller::Formats : SpellOutFormats {};

namespace {

constexpr char16_t kSoftHyphen = 0x00AD;

bool ReadNumber(std::string_view digits, std::int64_t& number) {
    if (digits.empty()) {
        return false;
    }
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return error == std::errc() && end == digits.data() + digits.size();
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
