#include "engine/phrases/dates.h"

#include <charconv>
#include <cstddef>

namespace tavro::dates {
namespace {

constexpr int kDrawnDigits = 8;
constexpr int kMostDrawn = 99'999'999;

// The marks people write between a phone number's digits, which say
// nothing of its value.
constexpr std::string_view kSeparators = " -/.()\xA0";

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string DrawnDigits(int value) {
    std::string digits = std::to_string(value);
    return std::string(static_cast<std::size_t>(kDrawnDigits) - digits.size(), '0') + digits;
}

bool MayBe(std::string_view allowed, char digit) {
    return allowed.empty() || allowed.find(digit) != std::string_view::npos;
}

// Whether the country's plan has a number of these drawn digits.
bool Holds(const PhoneFormat& format, int value) {
    if (value < 0 || value > kMostDrawn) {
        return false;
    }
    const std::string digits = DrawnDigits(value);
    return MayBe(format.firstDrawn, digits[0]) && MayBe(format.secondDrawn, digits[1]);
}

std::string National(const PhoneFormat& format, int value) {
    return std::string(format.fixed) + DrawnDigits(value);
}

std::string Filled(std::string_view pattern, std::string_view digits) {
    std::string text;
    std::size_t next = 0;
    for (const char mark : pattern) {
        if (mark == '#' && next < digits.size()) {
            text += digits[next++];
        } else {
            text += mark;
        }
    }
    return text;
}

// The digits of the answer, with its separators left out and a leading
// '+' kept; nothing where another character stands in it.
std::optional<std::string> DigitsTyped(std::string_view answer) {
    std::string digits;
    for (std::size_t index = 0; index < answer.size(); ++index) {
        const char c = answer[index];
        if (IsDigit(c) || (c == '+' && digits.empty() && index == 0)) {
            digits += c;
        } else if (kSeparators.find(c) == std::string_view::npos) {
            return std::nullopt;
        }
    }
    return digits;
}

// The national number written with the country's calling code: "+33" or
// "0033", the national number's first 0 left out where the country does so.
std::string NationalOf(const PhoneFormat& format, std::string digits) {
    for (const std::string_view lead : {std::string_view("+"), std::string_view("00")}) {
        const std::string international = std::string(lead) + std::string(format.countryCode);
        if (digits.starts_with(international)) {
            std::string national = digits.substr(international.size());
            return format.trunkZero ? "0" + national : national;
        }
    }
    return digits;
}

// The drawn digits of a number written as the country writes it.
std::optional<int> DrawnOf(const PhoneFormat& format, std::string_view answer) {
    const std::optional<std::string> typed = DigitsTyped(answer);
    if (!typed) {
        return std::nullopt;
    }
    const std::string national = NationalOf(format, *typed);
    if (national.size() != format.fixed.size() + kDrawnDigits ||
        !national.starts_with(format.fixed) || national.find('+') != std::string::npos) {
        return std::nullopt;
    }
    int value = 0;
    std::from_chars(national.data() + format.fixed.size(), national.data() + national.size(),
                    value);
    if (!Holds(format, value)) {
        return std::nullopt;
    }
    return value;
}

// A group read as a number: its leading zeros as digits, then the rest,
// a single digit by its digit word.
std::string GroupAsNumber(const PhoneFormat& format, std::string_view digits, Language language,
                          const SpellOut& spellOut) {
    std::string words;
    while (digits.size() > 1 && digits.front() == '0') {
        words += std::string(format.digits[0]) + " ";
        digits.remove_prefix(1);
    }
    if (digits.size() == 1) {
        return words + std::string(format.digits[digits.front() - '0']);
    }
    int number = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    const std::string said = Said(format.groupNumber, language, number, spellOut);
    return said.empty() ? std::string() : words + said;
}

std::string GroupDigitByDigit(const PhoneFormat& format, std::string_view digits) {
    std::string words;
    for (const char digit : digits) {
        if (!words.empty()) {
            words += ' ';
        }
        words += format.digits[digit - '0'];
    }
    return words;
}

// The drawn digits the hint writes.
constexpr int kHintDrawn = 23'456'789;

} // namespace

// Each index is one of the values the United States' plan holds too (the
// first drawn digit not 1, the second 2 to 9), so that every language has
// a number for every value drawn.
int PhoneKind::ValueAt(int index) const {
    constexpr int kRest = 1'000'000;
    const int rest = index % kRest;
    const int second = 2 + index / kRest % 8;
    const int firstIndex = index / (8 * kRest);
    const int first = firstIndex == 0 ? 0 : firstIndex + 1;
    return first * 10 * kRest + second * kRest + rest;
}

std::string PhoneKind::NeutralText(int value) const {
    if (value < 0 || value > kMostDrawn) {
        return {};
    }
    return DrawnDigits(value);
}

std::optional<int> PhoneKind::ValueOfNeutral(std::string_view text) const {
    if (text.size() != kDrawnDigits) {
        return std::nullopt;
    }
    for (const char c : text) {
        if (!IsDigit(c)) {
            return std::nullopt;
        }
    }
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    for (int language = 0; language < kLanguageCount; ++language) {
        if (!Holds(RulesOf(static_cast<Language>(language))->phone, value)) {
            return std::nullopt;
        }
    }
    return value;
}

std::optional<int> PhoneKind::ValueOfText(Language language, std::string_view text) const {
    const Rules* rules = RulesOf(language);
    if (rules == nullptr) {
        return std::nullopt;
    }
    // The drawn digits alone are the neutral text; no country's number is
    // as short.
    if (const std::optional<int> drawn = ValueOfNeutral(text)) {
        return drawn;
    }
    return DrawnOf(rules->phone, text);
}

std::string PhoneKind::Words(Language language, int value, const SpellOut& spellOut) const {
    const Rules* rules = RulesOf(language);
    if (rules == nullptr || !Holds(rules->phone, value)) {
        return {};
    }
    const PhoneFormat& format = rules->phone;
    const std::string digits = National(format, value);
    std::string words;
    std::size_t next = 0;
    std::string_view read = format.read;
    while (!read.empty()) {
        const std::size_t end = std::min(read.find(' '), read.size());
        const std::string_view group = read.substr(0, end);
        read.remove_prefix(std::min(end + 1, read.size()));
        if (next + group.size() > digits.size()) {
            return {};
        }
        const std::string_view groupDigits = std::string_view(digits).substr(next, group.size());
        next += group.size();
        const std::string said = group.front() == 'n'
                                     ? GroupAsNumber(format, groupDigits, language, spellOut)
                                     : GroupDigitByDigit(format, groupDigits);
        if (said.empty()) {
            return {};
        }
        // A comma between the groups: the pause a reader makes there.
        words += (words.empty() ? "" : ", ") + said;
    }
    if (next != digits.size()) {
        return {};
    }
    return Respelled(*rules, std::move(words));
}

bool PhoneKind::Accepts(Language language, int value, std::string_view answer) const {
    const Rules* rules = RulesOf(language);
    return rules != nullptr && Holds(rules->phone, value) && DrawnOf(rules->phone, answer) == value;
}

std::string PhoneKind::Written(Language language, int value) const {
    const Rules* rules = RulesOf(language);
    if (rules == nullptr || !Holds(rules->phone, value)) {
        return NeutralText(value);
    }
    return Filled(rules->phone.written, National(rules->phone, value));
}

std::string PhoneKind::Hint(Language language) const {
    return "Type the phone number: " + Written(language, kHintDrawn);
}

} // namespace tavro::dates
