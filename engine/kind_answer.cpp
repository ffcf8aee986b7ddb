#include "engine/kind_answer.h"

#include "engine/value_digits.h"

#include <array>
#include <cstddef>
#include <vector>

namespace tavro {
namespace {

// Windows-1252 marks of the written numbers.
constexpr char kOrdinalIndicator = '\xBA'; // º

// The written ordinal of a value in one language: its marks after the
// digits. A language may write more than one; the first is the one shown.
using OrdinalMarks = std::vector<std::string> (*)(int value);

// English: 1st, 2nd, 3rd, 4th, but 11th, 12th and 13th (The Chicago Manual
// of Style, 9.6).
std::vector<std::string> EnglishMarks(int value) {
    const int lastTwo = value % 100;
    if (lastTwo >= 11 && lastTwo <= 13) {
        return {"th"};
    }
    switch (value % 10) {
    case 1:
        return {"st"};
    case 2:
        return {"nd"};
    case 3:
        return {"rd"};
    default:
        return {"th"};
    }
}

// German: a full stop after the digits, "21." (Duden, Die deutsche
// Rechtschreibung, rule D 82: Ordinalzahlen in Ziffern).
std::vector<std::string> GermanMarks(int /*value*/) {
    return {"."};
}

// Spanish and Portuguese: a full stop and the masculine indicator, "21.º"
// (RAE, Ortografía de la lengua española 2010, 8.2.3.2; Acordo Ortográfico
// usage, Ciberdúvidas); the indicator alone is common and read the same.
std::vector<std::string> IberianMarks(int /*value*/) {
    return {std::string(".") + kOrdinalIndicator, std::string(1, kOrdinalIndicator)};
}

// French: "1er", then "2e", "21e" (Lexique des règles typographiques en
// usage à l'Imprimerie nationale; Académie française, "Abréviations des
// adjectifs numéraux"): "21ème" and "21è" are not correct forms.
std::vector<std::string> FrenchMarks(int value) {
    return {value == 1 ? "er" : "e"};
}

// Italian: the masculine indicator, "21º" (Treccani, "numerali ordinali").
std::vector<std::string> ItalianMarks(int /*value*/) {
    return {std::string(1, kOrdinalIndicator)};
}

// Swedish: a colon and the ending, ":a" for första and andra, ":e" for the
// rest, so 1:a, 2:a, 3:e, 11:e, 12:e, 21:a (Språkrådet, Svenska skrivregler,
// 12.5).
std::vector<std::string> SwedishMarks(int value) {
    const int lastTwo = value % 100;
    const bool forstaOrAndra =
        (value % 10 == 1 || value % 10 == 2) && lastTwo != 11 && lastTwo != 12;
    return {forstaOrAndra ? ":a" : ":e"};
}

// Dutch: "21e", or the word's own ending, "21ste", "2de" (Taalunie,
// Taaladvies "Rangtelwoorden in cijfers"): -ste after eerste, achtste, the
// tens from twintigste and the hundreds, -de after the others.
std::vector<std::string> DutchMarks(int value) {
    const int lastTwo = value % 100;
    const int units = value % 10;
    const bool ste = lastTwo == 0 || (lastTwo >= 20 && units == 0) ||
                     ((lastTwo < 10 || lastTwo >= 20) && (units == 1 || units == 8));
    return {"e", ste ? "ste" : "de"};
}

// Each language's digit groups: the separators it writes between groups of
// three (the first is the one shown) and its ordinal marks, in the language
// table's order. Group separators: CLDR's number symbols for the locale, and
// the space that the style guides name beside them (RAE 2010, 4.2.1.1a;
// Svenska skrivregler 12.2; Imprimerie nationale; Portuguese NP 9).
struct WrittenNumbers {
    std::string_view separators;
    OrdinalMarks ordinals;
};

constexpr std::string_view kSpaces = " \xA0";

const std::array<WrittenNumbers, 8> kWrittenNumbers = {{
    {",", EnglishMarks},
    {".", GermanMarks},
    {". \xA0", IberianMarks},
    {kSpaces, FrenchMarks},
    {".", ItalianMarks},
    {kSpaces, SwedishMarks},
    {".", DutchMarks},
    {" \xA0.", IberianMarks},
}};

const WrittenNumbers* WrittenIn(Language language) {
    const auto index = static_cast<std::size_t>(language);
    return index < kWrittenNumbers.size() ? &kWrittenNumbers[index] : nullptr;
}

std::string DigitsText(int value) {
    return std::string(DigitsOf(value).View());
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// The digits grouped in threes from the right with `separator`.
std::string Grouped(const std::string& digits, char separator) {
    std::string grouped;
    for (std::size_t index = 0; index < digits.size(); ++index) {
        if (index > 0 && (digits.size() - index) % 3 == 0) {
            grouped += separator;
        }
        grouped += digits[index];
    }
    return grouped;
}

bool IsOrdinal(Language language, int value, std::string_view typed) {
    const std::string digits = DigitsText(value);
    if (typed == digits) {
        return true;
    }
    const WrittenNumbers* written = WrittenIn(language);
    if (written == nullptr || typed.substr(0, digits.size()) != digits) {
        return false;
    }
    const std::string_view mark = typed.substr(digits.size());
    for (const std::string& allowed : written->ordinals(value)) {
        if (mark == allowed) {
            return true;
        }
    }
    return false;
}

bool IsGrouped(Language language, int value, std::string_view typed) {
    const std::string digits = DigitsText(value);
    if (typed == digits) {
        return true;
    }
    const WrittenNumbers* written = WrittenIn(language);
    if (written == nullptr) {
        return false;
    }
    for (const char separator : written->separators) {
        if (typed == Grouped(digits, separator)) {
            return true;
        }
    }
    return false;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Digits in groups of three after a first group of one to three, each
// group after the first led by the same one of `separators`.
bool GroupedWith(std::string_view text, std::string_view separators) {
    const std::size_t firstEnd = text.find_first_not_of("0123456789");
    if (firstEnd == std::string_view::npos || firstEnd == 0 || firstEnd > 3 ||
        separators.find(text[firstEnd]) == std::string_view::npos) {
        return false;
    }
    const char separator = text[firstEnd];
    for (std::size_t at = firstEnd; at < text.size(); at += 4) {
        if (text.size() - at < 4 || text[at] != separator || !IsDigit(text[at + 1]) ||
            !IsDigit(text[at + 2]) || !IsDigit(text[at + 3])) {
            return false;
        }
    }
    return true;
}

// The text without its separators and leading zeros ("0" stays).
std::string PlainDigits(std::string_view text) {
    std::string digits;
    for (const char c : text) {
        if (IsDigit(c) && !(digits.empty() && c == '0')) {
            digits += c;
        }
    }
    return digits.empty() ? "0" : digits;
}

// The value of the digits `text` starts with, where it starts with one to
// nine.
std::optional<int> LeadingValue(std::string_view text) {
    constexpr std::size_t kMostDigits = 9;
    std::size_t count = 0;
    int value = 0;
    while (count < text.size() && IsDigit(text[count])) {
        value = value * 10 + (text[count] - '0');
        if (++count > kMostDigits) {
            return std::nullopt;
        }
    }
    return count > 0 ? std::optional<int>(value) : std::nullopt;
}

} // namespace

std::optional<std::string> ForgivenDigits(Language language, std::string_view typed) {
    const std::string_view answer = Trimmed(typed);
    if (answer.empty()) {
        return std::nullopt;
    }
    const bool digitsOnly = answer.find_first_not_of("0123456789") == std::string_view::npos;
    const WrittenNumbers* written = WrittenIn(language);
    if (!digitsOnly && (written == nullptr || !GroupedWith(answer, written->separators))) {
        return std::nullopt;
    }
    return PlainDigits(answer);
}

std::optional<std::string> ForgivenAnswer(Kind kind, Language language, std::string_view typed) {
    if (std::optional<std::string> digits = ForgivenDigits(language, typed)) {
        return digits;
    }
    const KindFacts& facts = FactsOf(kind);
    if (facts.answers == AnswerForm::TableDigits) {
        return std::nullopt;
    }
    // A phrase's written forms (15:45, 3,50 €) are its own to judge.
    if (facts.answers == AnswerForm::Phrase) {
        return std::string(typed);
    }
    const std::string_view answer = Trimmed(typed);
    const std::optional<int> value = LeadingValue(answer);
    if (!value || !AcceptsAnswer(kind, language, *value, answer)) {
        return std::nullopt;
    }
    return std::string(answer);
}

bool AcceptsAnswer(Kind kind, Language language, int value, std::string_view typed) {
    const std::string_view answer = Trimmed(typed);
    switch (FactsOf(kind).answers) {
    case AnswerForm::TableDigits:
        return typed == DigitsText(value);
    case AnswerForm::Ordinal:
        return IsOrdinal(language, value, answer);
    case AnswerForm::Digits:
        return answer == DigitsText(value);
    case AnswerForm::Grouped:
        return IsGrouped(language, value, answer);
    case AnswerForm::Phrase:
        return FactsOf(kind).phrase->Accepts(language, value, answer);
    }
    return false;
}

std::string WrittenAnswer(Kind kind, Language language, int value) {
    if (const PhraseKind* phrase = FactsOf(kind).phrase) {
        return phrase->Written(language, value);
    }
    std::string digits = DigitsText(value);
    const WrittenNumbers* written = WrittenIn(language);
    if (written == nullptr) {
        return digits;
    }
    switch (FactsOf(kind).answers) {
    case AnswerForm::Ordinal:
        return digits + written->ordinals(value).front();
    case AnswerForm::Grouped:
        return Grouped(digits, written->separators.front());
    case AnswerForm::TableDigits:
    case AnswerForm::Digits:
    case AnswerForm::Phrase:
        break;
    }
    return digits;
}

std::string ValueText(Kind kind, int value) {
    const PhraseKind* phrase = FactsOf(kind).phrase;
    return phrase != nullptr ? phrase->NeutralText(value) : DigitsText(value);
}

std::string HintOf(Kind kind, Language language) {
    const KindFacts& facts = FactsOf(kind);
    if (facts.phrase != nullptr) {
        return facts.phrase->Hint(language);
    }
    if (facts.hintLead.empty()) {
        return {};
    }
    const std::string digits = DigitsText(facts.hintExample);
    const std::string written = WrittenAnswer(kind, language, facts.hintExample);
    std::string hint(facts.hintLead);
    hint += digits;
    if (written != digits) {
        hint += " or ";
        hint += written;
    }
    return hint;
}

} // namespace tavro
