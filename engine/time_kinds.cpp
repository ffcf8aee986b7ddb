#include "engine/time_kinds.h"

#include "engine/kinds.h"
#include "engine/phrases/times.h"
#include "engine/value_digits.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdlib>

namespace tavro {

namespace times {

const TimeRules* RulesOf(Language language) {
    static const std::array<const TimeRules*, kLanguageCount> kRules = {
        &kEnglishTimes, &kGermanTimes,  &kSpanishTimes, &kFrenchTimes,
        &kItalianTimes, &kSwedishTimes, &kDutchTimes,   &kPortugueseTimes,
    };
    const auto index = static_cast<std::size_t>(language);
    return index < kRules.size() ? kRules[index] : nullptr;
}

} // namespace times

namespace {

using times::RulesOf;
using times::TimeRules;

constexpr int kMinutesOfDay = 24 * 60;
constexpr int kHalfDay = 12 * 60;

std::string DigitsText(int value) {
    return std::string(DigitsOf(value).View());
}

// The pattern with each "{x}" of `names` replaced by its words.
struct Filling {
    std::string_view name;
    std::string_view words;
};

std::string Filled(std::string_view pattern, std::initializer_list<Filling> fillings) {
    std::string text;
    for (std::size_t at = 0; at < pattern.size();) {
        bool filled = false;
        for (const Filling& filling : fillings) {
            if (pattern.substr(at, filling.name.size()) == filling.name) {
                text += filling.words;
                at += filling.name.size();
                filled = true;
                break;
            }
        }
        if (!filled) {
            text += pattern[at++];
        }
    }
    return text;
}

// ------------------------------------------------------------ the 12-hour clock

const times::HourWords& HourNamed(const times::ClockWords& clock, int hourOfDay) {
    if (hourOfDay == 12 && !clock.noon.plain.empty()) {
        return clock.noon;
    }
    if (hourOfDay == 0 && !clock.midnight.plain.empty()) {
        return clock.midnight;
    }
    return clock.hours[static_cast<std::size_t>((hourOfDay + 11) % 12)];
}

// The phrase of a time on the 12-hour clock; empty for a time between its
// steps or outside the day.
std::string ClockPhraseOf(Language language, int value) {
    const TimeRules* rules = RulesOf(language);
    if (rules == nullptr || value < 0 || value >= kMinutesOfDay ||
        value % ClockTimeKind::kStep != 0) {
        return {};
    }
    const times::ClockWords& clock = rules->clock;
    const times::ClockPhrase& phrase =
        clock.phrases[static_cast<std::size_t>(value % 60 / ClockTimeKind::kStep)];
    const int hour = (value / 60 + (phrase.nextHour ? 1 : 0)) % 24;
    const times::HourWords& named = HourNamed(clock, hour);
    std::string words =
        Filled(phrase.pattern, {{"{h}", named.plain},
                                {"{g}", named.governed.empty() ? named.plain : named.governed},
                                {"{w}", named.whole}});
    for (const times::Replacement& replacement : clock.replacements) {
        if (words == replacement.from) {
            return std::string(replacement.to);
        }
    }
    return words;
}

// Whether the phrase of `value` is that of the same time in the other half
// of the day: then it says neither, and both are right.
bool SaysNoHalfOfDay(Language language, int value) {
    return ClockPhraseOf(language, value) ==
           ClockPhraseOf(language, (value + kHalfDay) % kMinutesOfDay);
}

// ------------------------------------------------------------ written times

constexpr std::string_view kBlanks = " \xA0";

bool IsBlank(char c) {
    return kBlanks.find(c) != std::string_view::npos;
}

std::string_view WithoutBlanksAround(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameLetters(std::string_view one, std::string_view other) {
    return one.size() == other.size() &&
           std::equal(one.begin(), one.end(), other.begin(),
                      [](char a, char b) { return Lower(a) == Lower(b); });
}

// The text without `affix` at its start (or end), in either case; nothing
// where it does not begin (or end) so.
bool TakePrefix(std::string_view& text, std::string_view affix) {
    if (text.size() > affix.size() && SameLetters(text.substr(0, affix.size()), affix)) {
        text.remove_prefix(affix.size());
        return true;
    }
    return false;
}

bool TakeSuffix(std::string_view& text, std::string_view affix) {
    if (text.size() > affix.size() && SameLetters(text.substr(text.size() - affix.size()), affix)) {
        text.remove_suffix(affix.size());
        return true;
    }
    return false;
}

// The marks of the 12-hour clock's halves (The Chicago Manual of Style,
// 17th ed., "Time of day": "a.m.", "p.m.", also small capitals without periods).
enum class DayHalf { None, Morning, Afternoon };

DayHalf TakeDayHalf(std::string_view& text) {
    struct Mark {
        std::string_view written;
        DayHalf half;
    };
    static constexpr std::array<Mark, 4> kMarks = {{
        {"a.m.", DayHalf::Morning},
        {"p.m.", DayHalf::Afternoon},
        {"am", DayHalf::Morning},
        {"pm", DayHalf::Afternoon},
    }};
    for (const Mark& mark : kMarks) {
        if (TakeSuffix(text, mark.written)) {
            text = WithoutBlanksAround(text);
            return mark.half;
        }
    }
    return DayHalf::None;
}

// One or two digits; nothing where there are none or more.
std::optional<int> TakeHourDigits(std::string_view& text) {
    std::size_t count = 0;
    while (count < text.size() && count < 3 && text[count] >= '0' && text[count] <= '9') {
        ++count;
    }
    if (count == 0 || count > 2) {
        return std::nullopt;
    }
    int value = 0;
    for (std::size_t at = 0; at < count; ++at) {
        value = value * 10 + (text[at] - '0');
    }
    text.remove_prefix(count);
    return value;
}

// Exactly two digits and nothing after them.
std::optional<int> MinuteDigits(std::string_view text) {
    if (text.size() != 2 || text[0] < '0' || text[0] > '5' || text[1] < '0' || text[1] > '9') {
        return std::nullopt;
    }
    return (text[0] - '0') * 10 + (text[1] - '0');
}

struct ReadTime {
    int hour;
    int minute;
};

// Hours, a separator and minutes ("15:45", "15.45", "15 h 45", "15h");
// the hour alone where `hourAlone` allows it ("15 Uhr", "3 pm").
std::optional<ReadTime> ReadDigits(const times::WrittenTimes& written, std::string_view text,
                                   bool hourAlone) {
    const std::optional<int> hour = TakeHourDigits(text);
    if (!hour) {
        return std::nullopt;
    }
    if (text.empty()) {
        return hourAlone ? std::optional<ReadTime>(ReadTime{*hour, 0}) : std::nullopt;
    }
    if (written.hourMark) {
        std::string_view rest = WithoutBlanksAround(text);
        if (!rest.empty() && (rest.front() == 'h' || rest.front() == 'H')) {
            rest.remove_prefix(1);
            rest = WithoutBlanksAround(rest);
            if (rest.empty()) {
                return ReadTime{*hour, 0};
            }
            if (const std::optional<int> minute = MinuteDigits(rest)) {
                return ReadTime{*hour, *minute};
            }
            return std::nullopt;
        }
    }
    if (written.separators.find(text.front()) == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<int> minute = MinuteDigits(text.substr(1));
    if (!minute) {
        return std::nullopt;
    }
    return ReadTime{*hour, *minute};
}

// The minute of the day a written time stands for, in the forms the
// language writes; nothing for any other text.
std::optional<int> MinuteOfDayWritten(Language language, std::string_view answer) {
    const TimeRules* rules = RulesOf(language);
    if (rules == nullptr) {
        return std::nullopt;
    }
    const times::WrittenTimes& written = rules->writtenTimes;
    std::string_view text = WithoutBlanksAround(answer);
    bool marked = false;
    for (const std::string_view prefix : written.prefixes) {
        if (TakePrefix(text, prefix)) {
            marked = true;
            break;
        }
    }
    for (const std::string_view suffix : written.suffixes) {
        if (TakeSuffix(text, suffix)) {
            marked = true;
            break;
        }
    }
    text = WithoutBlanksAround(text);
    const DayHalf half = written.dayHalves ? TakeDayHalf(text) : DayHalf::None;
    const std::optional<ReadTime> read = ReadDigits(written, text, marked || half != DayHalf::None);
    if (!read || read->minute > 59) {
        return std::nullopt;
    }
    int hour = read->hour;
    if (half != DayHalf::None) {
        if (hour < 1 || hour > 12) {
            return std::nullopt;
        }
        hour = hour % 12 + (half == DayHalf::Afternoon ? 12 : 0);
    } else if (hour == 24 && read->minute == 0) {
        hour = 0; // the end of the day is midnight
    }
    if (hour > 23) {
        return std::nullopt;
    }
    return hour * 60 + read->minute;
}

std::string TwoDigits(int value) {
    return std::string(1, static_cast<char>('0' + value / 10)) +
           static_cast<char>('0' + value % 10);
}

// The time in the language's written form on the 24-hour clock: "15:45",
// "15.45", "15 h 45", "15 h".
std::string Written24(const times::WrittenTimes& written, int value) {
    const int hour = value / 60;
    const int minute = value % 60;
    const bool withMark = written.shown.find('h') != std::string_view::npos;
    if (withMark && minute == 0) {
        std::string_view mark = written.shown;
        while (!mark.empty() && IsBlank(mark.back())) {
            mark.remove_suffix(1);
        }
        return DigitsText(hour) + std::string(mark);
    }
    return DigitsText(hour) + std::string(written.shown) + TwoDigits(minute);
}

// The time as the 12-hour clock writes it: "3:45", "12:05".
std::string Written12(const times::WrittenTimes& written, int value) {
    const int hour = value / 60 % 12;
    return Written24(written, (hour == 0 ? 12 : hour) * 60 + value % 60);
}

std::string NeutralTime(int value) {
    return DigitsText(value / 60) + ":" + TwoDigits(value % 60);
}

// "15:45" or "0:05" (hours of one or two digits, minutes of two).
std::optional<int> NeutralTimeValue(std::string_view text) {
    std::string_view rest = text;
    const std::optional<int> hour = TakeHourDigits(rest);
    if (!hour || *hour > 23 || rest.empty() || rest.front() != ':') {
        return std::nullopt;
    }
    const std::optional<int> minute = MinuteDigits(rest.substr(1));
    if (!minute) {
        return std::nullopt;
    }
    return *hour * 60 + *minute;
}

// ------------------------------------------------------------ numbers in words

std::string NumberSaid(Language language, int number, std::string_view ruleSet,
                       std::span<const times::NumberWord> exceptions, WordsCorrection correction,
                       const SpellOut& spellOut) {
    for (const times::NumberWord& exception : exceptions) {
        if (exception.number == number) {
            return std::string(exception.words);
        }
    }
    std::string words = spellOut.Spell(language, ruleSet, number);
    if (!words.empty() && correction != nullptr) {
        words = correction(language, number, std::move(words), spellOut);
    }
    return words;
}

// ------------------------------------------------------------ temperatures

struct Degrees {
    int first;
    int last;
};

// The Celsius temperature's 9/5 plus 32, to the nearest degree.
int FahrenheitOf(int celsius) {
    return static_cast<int>(std::lround(celsius * 9.0 / 5.0 + 32.0));
}

Degrees DegreesIn(const times::TemperatureWords& words) {
    if (words.fahrenheit) {
        return {FahrenheitOf(TemperatureKind::kFirstIndex),
                FahrenheitOf(TemperatureKind::kLastIndex)};
    }
    return {TemperatureKind::kFirstIndex, TemperatureKind::kLastIndex};
}

// The most degrees any language's scale asks, for a value typed free of
// any language.
constexpr int kMostDegrees = 113;

} // namespace

std::optional<int> MinuteOfDayTyped(Language language, std::string_view answer) {
    return MinuteOfDayWritten(language, answer);
}

// ------------------------------------------------------------ ClockTimeKind

int ClockTimeKind::ValueAt(int index) const {
    return index * kStep;
}

std::string ClockTimeKind::NeutralText(int value) const {
    return NeutralTime(value);
}

std::optional<int> ClockTimeKind::ValueOfNeutral(std::string_view text) const {
    const std::optional<int> value = NeutralTimeValue(text);
    if (!value || *value % kStep != 0) {
        return std::nullopt;
    }
    return value;
}

std::string ClockTimeKind::Words(Language language, int value, const SpellOut& /*spellOut*/) const {
    return ClockPhraseOf(language, value);
}

bool ClockTimeKind::Accepts(Language language, int value, std::string_view answer) const {
    const std::optional<int> typed = MinuteOfDayWritten(language, answer);
    if (!typed) {
        return false;
    }
    return *typed == value ||
           (SaysNoHalfOfDay(language, value) && *typed == (value + kHalfDay) % kMinutesOfDay);
}

std::string ClockTimeKind::Written(Language language, int value) const {
    const TimeRules* rules = RulesOf(language);
    if (rules == nullptr) {
        return NeutralTime(value);
    }
    const times::WrittenTimes& written = rules->writtenTimes;
    return written.writtenOnTwelveHours && SaysNoHalfOfDay(language, value)
               ? Written12(written, value)
               : Written24(written, value);
}

std::string ClockTimeKind::Hint(Language language) const {
    const TimeRules* rules = RulesOf(language);
    if (rules == nullptr) {
        return {};
    }
    constexpr int kQuarterToFour = 3 * 60 + 45;
    return "Type the time: " + Written24(rules->writtenTimes, kQuarterToFour) + " or " +
           Written24(rules->writtenTimes, kQuarterToFour + kHalfDay);
}

// ------------------------------------------------------------ Time24Kind

int Time24Kind::ValueAt(int index) const {
    return index;
}

std::string Time24Kind::NeutralText(int value) const {
    return NeutralTime(value);
}

std::optional<int> Time24Kind::ValueOfNeutral(std::string_view text) const {
    return NeutralTimeValue(text);
}

std::string Time24Kind::Words(Language language, int value, const SpellOut& spellOut) const {
    const TimeRules* rules = RulesOf(language);
    if (rules == nullptr || value < 0 || value >= kMinutesOfDay) {
        return {};
    }
    const times::Time24Words& words = rules->time24;
    for (const times::NumberWord& exception : words.exceptions) {
        if (exception.number == value) {
            return std::string(exception.words);
        }
    }
    const int hour = value / 60;
    const int minute = value % 60;
    const std::string hourWords =
        NumberSaid(language, hour, words.hourRuleSet, words.hourWords, words.correction, spellOut);
    if (hourWords.empty()) {
        return {};
    }
    if (minute == 0) {
        return Filled(words.wholePattern, {{"{H}", hourWords}});
    }
    std::string minuteWords = NumberSaid(language, minute, words.minuteRuleSet, words.minuteWords,
                                         words.correction, spellOut);
    if (minuteWords.empty()) {
        return {};
    }
    if (minute < 10) {
        minuteWords = std::string(words.minuteZero) + minuteWords;
    }
    return Filled(words.pattern, {{"{H}", hourWords}, {"{M}", minuteWords}});
}

bool Time24Kind::Accepts(Language language, int value, std::string_view answer) const {
    return MinuteOfDayWritten(language, answer) == value;
}

std::string Time24Kind::Written(Language language, int value) const {
    const TimeRules* rules = RulesOf(language);
    return rules == nullptr ? NeutralTime(value) : Written24(rules->writtenTimes, value);
}

std::string Time24Kind::Hint(Language language) const {
    constexpr int kQuarterToFour = 15 * 60 + 45;
    return RulesOf(language) == nullptr ? std::string()
                                        : "Type the time: " + Written(language, kQuarterToFour);
}

// ------------------------------------------------------------ TemperatureKind

int TemperatureKind::ValueAt(int index) const {
    return index;
}

int TemperatureKind::ValueIn(Language language, int index) const {
    const TimeRules* rules = RulesOf(language);
    return rules != nullptr && rules->temperature.fahrenheit ? FahrenheitOf(index) : index;
}

std::string TemperatureKind::NeutralText(int value) const {
    return DigitsText(value);
}

// "-3", "0", "21": an optional minus, digits without a leading zero.
std::optional<int> TemperatureKind::ValueOfNeutral(std::string_view text) const {
    const bool negative = !text.empty() && text.front() == '-';
    std::string_view digits = negative ? text.substr(1) : text;
    if (digits.empty() || digits.size() > 3 || (digits.size() > 1 && digits.front() == '0') ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    int value = 0;
    for (const char digit : digits) {
        value = value * 10 + (digit - '0');
    }
    if (negative && value == 0) {
        return std::nullopt;
    }
    value = negative ? -value : value;
    if (value < kFirstIndex || value > kMostDegrees) {
        return std::nullopt;
    }
    return value;
}

std::string TemperatureKind::Words(Language language, int value, const SpellOut& spellOut) const {
    const TimeRules* rules = RulesOf(language);
    if (rules == nullptr) {
        return {};
    }
    const times::TemperatureWords& words = rules->temperature;
    const Degrees degrees = DegreesIn(words);
    if (value < degrees.first || value > degrees.last) {
        return {};
    }
    const int number = std::abs(value);
    const std::string numberWords =
        NumberSaid(language, number, words.ruleSet, words.numberWords, words.correction, spellOut);
    if (numberWords.empty()) {
        return {};
    }
    const bool singular = std::find(words.singularNumbers.begin(), words.singularNumbers.end(),
                                    number) != words.singularNumbers.end();
    return (value < 0 ? std::string(words.minus) : std::string()) + numberWords + " " +
           std::string(singular ? words.singular : words.plural);
}

// "-3", "-3°", "-3 °C", "-3°C", "+21": the degrees with their sign, the
// degree sign and the language's scale letter, blanks between them or not.
bool TemperatureKind::Accepts(Language language, int value, std::string_view answer) const {
    const TimeRules* rules = RulesOf(language);
    if (rules == nullptr) {
        return false;
    }
    std::string_view text = WithoutBlanksAround(answer);
    const char scale = rules->writtenTemperatures.scale;
    if (!text.empty() && (text.back() == scale || text.back() == Lower(scale))) {
        text.remove_suffix(1);
        text = WithoutBlanksAround(text);
        if (text.empty() || text.back() != '\xB0') {
            return false; // "3 C" is no written temperature; "3 °C" is
        }
    }
    if (!text.empty() && text.back() == '\xB0') {
        text.remove_suffix(1);
        text = WithoutBlanksAround(text);
    }
    if (!text.empty() && text.front() == '+' && value > 0) {
        text.remove_prefix(1);
    }
    return !text.empty() && text.front() != '+' && ValueOfNeutral(text) == value;
}

std::string TemperatureKind::Written(Language language, int value) const {
    const TimeRules* rules = RulesOf(language);
    return DigitsText(value) +
           (rules == nullptr ? std::string() : std::string(rules->writtenTemperatures.shownUnit));
}

std::string TemperatureKind::Hint(Language language) const {
    if (RulesOf(language) == nullptr) {
        return {};
    }
    constexpr int kExample = -3;
    return "Type the temperature: " + DigitsText(kExample) + " or " + Written(language, kExample);
}

} // namespace tavro
