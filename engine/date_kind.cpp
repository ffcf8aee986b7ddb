#include "engine/phrases/dates.h"

#include <array>
#include <charconv>
#include <cstddef>

namespace tavro::dates {
namespace {

struct Date {
    int year; // 0: the day and month alone
    int month;
    int day;
};

bool IsLeap(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysIn(int month, int year) {
    constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The day and month alone may be 29 February: a birthday, a leap day.
    if (month == 2 && (year == 0 || IsLeap(year))) {
        return 29;
    }
    return kDays[static_cast<std::size_t>(month - 1)];
}

bool Holds(const Date& date) {
    const bool yearHolds =
        date.year == 0 || (date.year >= DateKind::kFirstYear && date.year <= DateKind::kLastYear);
    return yearHolds && date.month >= 1 && date.month <= 12 && date.day >= 1 &&
           date.day <= DaysIn(date.month, date.year);
}

std::optional<Date> DateOf(int value) {
    if (value < 0) {
        return std::nullopt;
    }
    const Date date{value / 10'000, value / 100 % 100, value % 100};
    return Holds(date) ? std::optional<Date>(date) : std::nullopt;
}

int ValueOf(const Date& date) {
    return date.year * 10'000 + date.month * 100 + date.day;
}

// The civil date `days` after 1 January 1970 (H. Hinnant, "chrono-Compatible
// Low-Level Date Algorithms", civil_from_days).
Date CivilFromDays(int days) {
    const int shifted = days + 719'468;
    const int era = (shifted >= 0 ? shifted : shifted - 146'096) / 146'097;
    const int dayOfEra = shifted - era * 146'097;
    const int yearOfEra =
        (dayOfEra - dayOfEra / 1'460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
    const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int monthIndex = (5 * dayOfYear + 2) / 153;
    const int day = dayOfYear - (153 * monthIndex + 2) / 5 + 1;
    const int month = monthIndex < 10 ? monthIndex + 3 : monthIndex - 9;
    const int year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    return {year, month, day};
}

// 1 January 1900, in days from 1 January 1970.
constexpr int kFirstDay = -25'567;

std::string_view WordOf(std::span<const DayWord> words, int day, std::string_view otherwise) {
    for (const DayWord& word : words) {
        if (word.day == day) {
            return word.words;
        }
    }
    return otherwise;
}

std::string TwoDigits(int value) {
    return {static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
}

std::string Formatted(std::string_view pattern, const Date& date) {
    std::string text;
    for (const char mark : pattern) {
        switch (mark) {
        case 'd':
            text += std::to_string(date.day);
            break;
        case 'D':
            text += TwoDigits(date.day);
            break;
        case 'm':
            text += std::to_string(date.month);
            break;
        case 'M':
            text += TwoDigits(date.month);
            break;
        case 'Y':
            text += std::to_string(date.year);
            break;
        default:
            text += mark;
        }
    }
    return text;
}

// The number of `least` to `most` digits at the start of `text`, taken off.
std::optional<int> TakeDigits(std::string_view& text, std::size_t least, std::size_t most) {
    std::size_t count = 0;
    while (count < text.size() && count < most && text[count] >= '0' && text[count] <= '9') {
        ++count;
    }
    if (count < least) {
        return std::nullopt;
    }
    int value = 0;
    std::from_chars(text.data(), text.data() + count, value);
    text.remove_prefix(count);
    return value;
}

// Whether `answer` is `date` written by `pattern`.
bool Matches(std::string_view pattern, std::string_view answer, const Date& date) {
    for (const char mark : pattern) {
        std::optional<int> number;
        int wanted = 0;
        switch (mark) {
        case 'd':
        case 'D':
            number = TakeDigits(answer, mark == 'd' ? 1 : 2, 2);
            wanted = date.day;
            break;
        case 'm':
        case 'M':
            number = TakeDigits(answer, mark == 'm' ? 1 : 2, 2);
            wanted = date.month;
            break;
        case 'Y':
            number = TakeDigits(answer, 4, 4);
            wanted = date.year;
            break;
        default:
            if (answer.empty() || answer.front() != mark) {
                return false;
            }
            answer.remove_prefix(1);
            continue;
        }
        if (number != wanted) {
            return false;
        }
    }
    return answer.empty();
}

std::span<const std::string_view> PatternsFor(const DateWriting& writing, const Date& date) {
    return date.year == 0 ? writing.dayMonth : writing.withYear;
}

// The date the hint writes: 21 March 2024, and 21 March alone.
constexpr Date kHintDate{2024, 3, 21};

} // namespace

const Rules* RulesOf(Language language) {
    static constexpr std::array<const Rules*, kLanguageCount> kByLanguage = {
        &kEnglishRules, &kGermanRules,  &kSpanishRules, &kFrenchRules,
        &kItalianRules, &kSwedishRules, &kDutchRules,   &kPortugueseRules,
    };
    const auto index = static_cast<std::size_t>(language);
    return index < kByLanguage.size() ? kByLanguage[index] : nullptr;
}

std::string Said(const KindWords& words, Language language, int value, const SpellOut& spellOut) {
    std::string said = spellOut.Spell(language, words.ruleSet, value);
    if (!said.empty() && words.correction != nullptr) {
        said = words.correction(language, value, std::move(said), spellOut);
    }
    return said;
}

std::string Respelled(const Rules& rules, std::string words) {
    for (const StartRespelling& respelling : rules.atStart) {
        if (words.starts_with(respelling.from)) {
            words.replace(0, respelling.from.size(), respelling.to);
        }
    }
    return words;
}

std::string_view TrimmedText(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\xA0";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

int DateKind::ValueAt(int index) const {
    Date date = CivilFromDays(kFirstDay + index / 2);
    if (index % 2 == 0) {
        date.year = 0;
    }
    return ValueOf(date);
}

std::string DateKind::NeutralText(int value) const {
    const std::optional<Date> date = DateOf(value);
    if (!date) {
        return {};
    }
    return Formatted(date->year == 0 ? "M-D" : "Y-M-D", *date);
}

std::optional<int> DateKind::ValueOfNeutral(std::string_view text) const {
    for (const std::string_view pattern : {std::string_view("M-D"), std::string_view("Y-M-D")}) {
        std::string_view rest = text;
        Date date{0, 0, 0};
        const bool withYear = pattern.front() == 'Y';
        if (withYear) {
            const std::optional<int> year = TakeDigits(rest, 4, 4);
            if (!year || !rest.starts_with('-')) {
                continue;
            }
            date.year = *year;
            rest.remove_prefix(1);
        }
        const std::optional<int> month = TakeDigits(rest, 2, 2);
        if (!month || !rest.starts_with('-')) {
            continue;
        }
        rest.remove_prefix(1);
        const std::optional<int> day = TakeDigits(rest, 2, 2);
        if (!day || !rest.empty()) {
            continue;
        }
        date.month = *month;
        date.day = *day;
        if (Holds(date)) {
            return ValueOf(date);
        }
    }
    return std::nullopt;
}

std::string DateKind::Words(Language language, int value, const SpellOut& spellOut) const {
    const Rules* rules = RulesOf(language);
    const std::optional<Date> date = DateOf(value);
    if (rules == nullptr || !date) {
        return {};
    }
    const DateWords& words = rules->dateWords;
    const std::string month = spellOut.MonthName(language, date->month);
    std::string day(WordOf(words.dayOf, date->day, {}));
    if (day.empty()) {
        day = Said(words.day, language, date->day, spellOut);
    }
    if (month.empty() || day.empty()) {
        return {};
    }
    std::string phrase = words.monthFirst
                             ? month + " " + day
                             : std::string(WordOf(words.leadOf, date->day, words.lead)) + day +
                                   std::string(words.beforeMonth) + month;
    if (date->year != 0) {
        const std::string year = Said(FactsOf(Kind::Year).words[static_cast<std::size_t>(language)],
                                      language, date->year, spellOut);
        if (year.empty()) {
            return {};
        }
        phrase += std::string(words.beforeYear) + year;
    }
    return Respelled(*rules, std::move(phrase));
}

bool DateKind::Accepts(Language language, int value, std::string_view answer) const {
    const Rules* rules = RulesOf(language);
    const std::optional<Date> date = DateOf(value);
    if (rules == nullptr || !date) {
        return false;
    }
    for (const std::string_view pattern : PatternsFor(rules->dateWriting, *date)) {
        if (Matches(pattern, answer, *date)) {
            return true;
        }
    }
    return false;
}

std::string DateKind::Written(Language language, int value) const {
    const Rules* rules = RulesOf(language);
    const std::optional<Date> date = DateOf(value);
    if (rules == nullptr || !date) {
        return NeutralText(value);
    }
    return Formatted(PatternsFor(rules->dateWriting, *date).front(), *date);
}

std::string DateKind::Hint(Language language) const {
    const Date dayMonth{0, kHintDate.month, kHintDate.day};
    return "Type the date: " + Written(language, ValueOf(dayMonth)) + " or " +
           Written(language, ValueOf(kHintDate));
}

} // namespace tavro::dates
