// English words for the kinds said as phrases: how the language tells the time,
// says a temperature, a date, a price and a phone number. Each rule names
// the grammar, style guide or language authority it follows, so that a
// speaker of the language can check it against its source.
#include "engine/phrase_kind.h"
#include "engine/phrases/times.h"

namespace tavro {

// Clock times, times on the 24-hour clock and temperatures.

namespace times {
namespace {

// Merriam-Webster, "past" (preposition: "half past two"), "to"
// (preposition: "ten to six") and "quarter" ("a quarter to four"):
// the minutes past the hour to the half, then to the coming hour; "o'clock"
// on the hour. The program's English is American: "noon" and "midnight"
// are not what a clock's twelve is called, so twelve says neither half.
constexpr ClockWords kClock = {
    .hours = {{
        {"one", "", "one o'clock"},
        {"two", "", "two o'clock"},
        {"three", "", "three o'clock"},
        {"four", "", "four o'clock"},
        {"five", "", "five o'clock"},
        {"six", "", "six o'clock"},
        {"seven", "", "seven o'clock"},
        {"eight", "", "eight o'clock"},
        {"nine", "", "nine o'clock"},
        {"ten", "", "ten o'clock"},
        {"eleven", "", "eleven o'clock"},
        {"twelve", "", "twelve o'clock"},
    }},
    .noon = {},
    .midnight = {},
    .phrases = {{
        {0, false, "{w}"},
        {5, false, "five past {h}"},
        {10, false, "ten past {h}"},
        {15, false, "quarter past {h}"},
        {20, false, "twenty past {h}"},
        {25, false, "twenty-five past {h}"},
        {30, false, "half past {h}"},
        {35, true, "twenty-five to {h}"},
        {40, true, "twenty to {h}"},
        {45, true, "quarter to {h}"},
        {50, true, "ten to {h}"},
        {55, true, "five to {h}"},
    }},
    .replacements = {},
};

// The 24-hour clock as the U.S. armed forces and aviation read it
// (Merriam-Webster, "military time"): the hours and the minutes each as a
// pair of digits, a leading zero said "zero" ("zero six thirty", "zero nine
// zero five"), "hundred" on the hour ("fifteen hundred", "zero hundred").
constexpr NumberWord kHoursBelowTen[] = {
    {0, "zero zero"}, {1, "zero one"}, {2, "zero two"},   {3, "zero three"}, {4, "zero four"},
    {5, "zero five"}, {6, "zero six"}, {7, "zero seven"}, {8, "zero eight"}, {9, "zero nine"},
};
constexpr NumberWord kMidnight[] = {{0, "zero hundred"}};

// Merriam-Webster, "minus" (adjective: "a temperature of minus ten
// degrees") and "degree": the singular for one alone.
constexpr int kOneDegree[] = {1};

} // namespace

extern const TimeRules kEnglishTimes = {
    .clock = kClock,
    .time24 = {.pattern = "{H} {M}",
               .wholePattern = "{H} hundred",
               .hourRuleSet = "%spellout-cardinal",
               .minuteRuleSet = "%spellout-cardinal",
               .minuteZero = "zero ",
               .hourWords = kHoursBelowTen,
               .minuteWords = {},
               .exceptions = kMidnight},
    .temperature = {.ruleSet = "%spellout-cardinal",
                    .minus = "minus ",
                    .singular = "degree",
                    .plural = "degrees",
                    .singularNumbers = kOneDegree,
                    .numberWords = {},
                    .fahrenheit = true},
    // The Chicago Manual of Style (17th ed.), "Time of day": "3:45", "3:45 p.m.",
    // the 24-hour clock's "15:45"; "-3°F".
    .writtenTimes = {.shown = ":",
                     .separators = ":",
                     .hourMark = false,
                     .prefixes = {},
                     .suffixes = {},
                     .dayHalves = true,
                     .writtenOnTwelveHours = true},
    .writtenTemperatures = {.shownUnit = "\xB0"
                                         "F",
                            .scale = 'F'},
};

} // namespace times

// (end of the times and temperatures)

// Dates, prices and phone numbers.

// (end of the dates, prices and phone numbers)

} // namespace tavro
