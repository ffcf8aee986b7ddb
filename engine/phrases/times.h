// How each language says a time of day on the 12-hour and the 24-hour
// clock and a temperature, as data that a speaker of the language can read:
// the phrases with their hours and minutes, the connectors, the exceptions,
// and the written forms the language's answers take. Each language's rules
// are in its own file, engine/phrases/<language>.cpp; the kinds that read
// them are in engine/time_kinds.cpp. Text is Windows-1252.
#pragma once

#include "engine/kinds.h"
#include "speller/languages.h"

#include <array>
#include <span>
#include <string_view>

namespace tavro::times {

// An hour as the 12-hour clock's phrases name it.
struct HourWords {
    std::string_view plain;    // after the minutes: "drei", "eins"; "las tres"
    std::string_view governed; // after a preposition, where it differs: pt "as tr\xEAs"
    std::string_view whole;    // the hour alone: "drei Uhr", "ein Uhr"
};

// The phrase of one five-minute step of the hour. In the pattern "{h}"
// stands for the hour's plain words, "{g}" for its governed ones and "{w}"
// for its whole ones; the hour is the coming one where the phrase counts
// towards it ("Viertel vor vier", "halb vier").
struct ClockPhrase {
    int minute;
    bool nextHour;
    std::string_view pattern;
};

// A phrase said otherwise than its pattern gives it, whole.
struct Replacement {
    std::string_view from;
    std::string_view to;
};

struct ClockWords {
    std::array<HourWords, 12> hours; // one o'clock to twelve o'clock
    // Noon and midnight where the language names them (an empty `plain`:
    // it says twelve).
    HourWords noon;
    HourWords midnight;
    std::array<ClockPhrase, 12> phrases; // minute 0, 5, ..., 55
    std::span<const Replacement> replacements;
};

// A number said in a time or temperature otherwise than ICU's rule set
// says it ("ein" Uhr, "un" grado).
struct NumberWord {
    int number;
    std::string_view words;
};

// A time on the 24-hour clock: "{H}" the hour's words, "{M}" the minutes'.
struct Time24Words {
    std::string_view pattern;      // with minutes: "{H} Uhr {M}"
    std::string_view wholePattern; // on the hour: "{H} Uhr"
    std::string_view hourRuleSet;  // ICU spell-out rule set of the hours
    std::string_view minuteRuleSet;
    // Said before the minutes 1 to 9 ("zero five", "cero cinco"); empty:
    // the number alone.
    std::string_view minuteZero;
    std::span<const NumberWord> hourWords;
    std::span<const NumberWord> minuteWords;
    // Whole times said otherwise, by minutes of the day ("la una").
    std::span<const NumberWord> exceptions;
    // French numbers in the traditional spelling ("vingt et une").
    WordsCorrection correction = nullptr;
};

// A temperature in degrees: the number, its minus, and the unit's
// singular and plural.
struct TemperatureWords {
    std::string_view ruleSet; // ICU spell-out rule set of the degrees
    std::string_view minus;   // "minus ", "moins "
    std::string_view singular;
    std::string_view plural;
    std::span<const int> singularNumbers; // the numbers (without sign) said with the singular
    std::span<const NumberWord> numberWords;
    WordsCorrection correction = nullptr;
    // The scale the language's country reads: -30 to 45 degrees Celsius,
    // or the same temperatures in Fahrenheit.
    bool fahrenheit = false;
};

// The written forms of a time of day a language's answers take.
struct WrittenTimes {
    std::string_view shown;                     // between hours and minutes as shown: ":", " h "
    std::string_view separators;                // the signs also taken between them: ":."
    bool hourMark;                              // "15 h 45", "15h45", "15h": the separator h taken
    std::span<const std::string_view> prefixes; // before the time: "kl. "
    std::span<const std::string_view> suffixes; // after it: " Uhr"
    bool dayHalves;                             // "3:45 pm", "3:45 a.m.": the 12-hour clock's marks
    // Shown on the 12-hour clock ("3:45"), where the language writes it so.
    bool writtenOnTwelveHours;
};

// The written forms of a temperature.
struct WrittenTemperatures {
    std::string_view shownUnit; // after the digits: " \xB0" "C", "\xB0" "F"
    char scale;                 // the letter of the scale: 'C', 'F'
};

struct TimeRules {
    ClockWords clock;
    Time24Words time24;
    TemperatureWords temperature;
    WrittenTimes writtenTimes;
    WrittenTemperatures writtenTemperatures;
};

// Each language's rules, in its own file.
extern const TimeRules kEnglishTimes;
extern const TimeRules kGermanTimes;
extern const TimeRules kSpanishTimes;
extern const TimeRules kFrenchTimes;
extern const TimeRules kItalianTimes;
extern const TimeRules kSwedishTimes;
extern const TimeRules kDutchTimes;
extern const TimeRules kPortugueseTimes;

// The rules of `language`, or nothing for an index no language has.
const TimeRules* RulesOf(Language language);

} // namespace tavro::times
