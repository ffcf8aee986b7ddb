#include "engine/phrases/dates.h"

#include <charconv>
#include <cstddef>

namespace tavro::dates {
namespace {

struct Amount {
    int units;
    int cents;
};

Amount AmountOf(int value) {
    return {value / 100, value % 100};
}

bool Holds(int value) {
    return value >= 1 && value <= PriceKind::kMostCents;
}

std::string Counted(const KindWords& count, int number, std::string_view one, std::string_view many,
                    Language language, const SpellOut& spellOut) {
    const std::string said = Said(count, language, number, spellOut);
    if (said.empty()) {
        return {};
    }
    return said + " " + std::string(number == 1 ? one : many);
}

std::string TwoDigits(int value) {
    return {static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The answer without the language's currency sign before or after it, and
// the blanks between; nothing if a sign stands on both sides.
std::string_view WithoutSign(std::string_view answer, const PriceWriting& writing) {
    for (const std::string_view sign : writing.signs) {
        if (answer.starts_with(sign)) {
            answer = TrimmedText(answer.substr(sign.size()));
            break;
        }
        if (answer.ends_with(sign)) {
            answer = TrimmedText(answer.substr(0, answer.size() - sign.size()));
            break;
        }
    }
    return answer;
}

// The amount an answer writes in cents: the units (no leading zero but the
// one before the decimal mark of cents alone), then a decimal mark and two
// digits, a mark for no cents, or nothing.
std::optional<int> CentsWritten(std::string_view amount, const PriceWriting& writing) {
    std::size_t digits = 0;
    while (digits < amount.size() && IsDigit(amount[digits])) {
        ++digits;
    }
    if (digits == 0 || digits > 3 || (digits > 1 && amount.front() == '0')) {
        return std::nullopt;
    }
    int units = 0;
    std::from_chars(amount.data(), amount.data() + digits, units);
    const std::string_view rest = amount.substr(digits);
    if (rest.empty()) {
        return units * 100;
    }
    for (const std::string_view whole : writing.wholes) {
        if (rest == whole) {
            return units * 100;
        }
    }
    if (rest.size() == 3 && writing.decimals.find(rest[0]) != std::string_view::npos &&
        IsDigit(rest[1]) && IsDigit(rest[2])) {
        return units * 100 + (rest[1] - '0') * 10 + (rest[2] - '0');
    }
    return std::nullopt;
}

// The price the hint writes.
constexpr int kHintCents = 350;

} // namespace

int PriceKind::ValueAt(int index) const {
    return index;
}

std::string PriceKind::NeutralText(int value) const {
    if (!Holds(value)) {
        return {};
    }
    const Amount amount = AmountOf(value);
    return std::to_string(amount.units) + "." + TwoDigits(amount.cents);
}

std::optional<int> PriceKind::ValueOfNeutral(std::string_view text) const {
    constexpr PriceWriting kNeutral{.decimals = ".",
                                    .signs = {},
                                    .wholes = {},
                                    .signFirst = false,
                                    .signGap = "",
                                    .decimalShown = '.'};
    const std::optional<int> cents = CentsWritten(text, kNeutral);
    return cents && Holds(*cents) ? cents : std::nullopt;
}

std::string PriceKind::Words(Language language, int value, const SpellOut& spellOut) const {
    const Rules* rules = RulesOf(language);
    if (rules == nullptr || !Holds(value)) {
        return {};
    }
    const PriceWords& words = rules->priceWords;
    const Amount amount = AmountOf(value);
    const std::string cents =
        Counted(words.subCount, amount.cents, words.subOne, words.subMany, language, spellOut);
    if (amount.units == 0) {
        return Respelled(*rules, cents);
    }
    std::string phrase =
        Counted(words.unitCount, amount.units, words.unitOne, words.unitMany, language, spellOut);
    if (amount.cents != 0) {
        const std::string after = words.namesSubAfterUnits
                                      ? cents
                                      : Said(words.bareSub, language, amount.cents, spellOut);
        if (phrase.empty() || after.empty()) {
            return {};
        }
        phrase += std::string(words.connector) + after;
    }
    return Respelled(*rules, std::move(phrase));
}

bool PriceKind::Accepts(Language language, int value, std::string_view answer) const {
    const Rules* rules = RulesOf(language);
    if (rules == nullptr || !Holds(value)) {
        return false;
    }
    return CentsWritten(WithoutSign(answer, rules->priceWriting), rules->priceWriting) == value;
}

std::string PriceKind::Written(Language language, int value) const {
    const Rules* rules = RulesOf(language);
    if (rules == nullptr || !Holds(value)) {
        return NeutralText(value);
    }
    const PriceWriting& writing = rules->priceWriting;
    const Amount amount = AmountOf(value);
    const std::string number =
        std::to_string(amount.units) + writing.decimalShown + TwoDigits(amount.cents);
    const std::string sign(writing.signs.front());
    const std::string gap(writing.signGap);
    return writing.signFirst ? sign + gap + number : number + gap + sign;
}

std::string PriceKind::Hint(Language language) const {
    return "Type the price: " + Written(language, kHintCents);
}

} // namespace tavro::dates
