// German words for the kinds said as phrases: how the language tells the time,
// says a temperature, a date, a price and a phone number. Each rule names
// the grammar, style guide or language authority it follows, so that a
// speaker of the language can check it against its source.
#include "engine/phrase_kind.h"
#include "engine/phrases/times.h"

namespace tavro {

// Clock times, times on the 24-hour clock and temperatures.

namespace times {
namespace {

// Deutsche Welle, Learn German, "Uhrzeit: informell (2)": the minutes
// after the hour to twenty, "fünf vor halb" and "fünf nach halb" around the
// half, which names the coming hour ("halb vier" = 3:30), then the minutes
// to it; "Viertel nach", "Viertel vor". "eins" alone, but "ein Uhr" on the
// hour (ibid., and Duden, "eins").
constexpr ClockWords kClock = {
    .hours = {{
        {"eins", "", "ein Uhr"},
        {"zwei", "", "zwei Uhr"},
        {"drei", "", "drei Uhr"},
        {"vier", "", "vier Uhr"},
        {"f\xFCnf", "", "f\xFCnf Uhr"},
        {"sechs", "", "sechs Uhr"},
        {"sieben", "", "sieben Uhr"},
        {"acht", "", "acht Uhr"},
        {"neun", "", "neun Uhr"},
        {"zehn", "", "zehn Uhr"},
        {"elf", "", "elf Uhr"},
        {"zw\xF6lf", "", "zw\xF6lf Uhr"},
    }},
    .noon = {},
    .midnight = {},
    .phrases = {{
        {0, false, "{w}"},
        {5, false, "f\xFCnf nach {h}"},
        {10, false, "zehn nach {h}"},
        {15, false, "Viertel nach {h}"},
        {20, false, "zwanzig nach {h}"},
        {25, true, "f\xFCnf vor halb {h}"},
        {30, true, "halb {h}"},
        {35, true, "f\xFCnf nach halb {h}"},
        {40, true, "zwanzig vor {h}"},
        {45, true, "Viertel vor {h}"},
        {50, true, "zehn vor {h}"},
        {55, true, "f\xFCnf vor {h}"},
    }},
    .replacements = {},
};

// Deutsche Welle, Learn German, "Uhrzeiten" (formell: "sieben Uhr dreißig",
// "zwanzig Uhr fünfundfünfzig", "null Uhr"): the hour, "Uhr", the minutes;
// "ein Uhr fünf", but the minute "eins" ("ein Uhr eins").
constexpr NumberWord kHours[] = {{1, "ein"}};

// Duden, "Grad": "minus drei Grad", "ein Grad", the same form after every
// number.
constexpr int kOneDegree[] = {1};

// Duden, Die deutsche Rechtschreibung, "Uhrzeit": "15.45 Uhr"
// or "15:45 Uhr"; DIN 5008 writes the colon.
constexpr std::string_view kSuffixes[] = {"Uhr"};

} // namespace

extern const TimeRules kGermanTimes = {
    .clock = kClock,
    .time24 = {.pattern = "{H} Uhr {M}",
               .wholePattern = "{H} Uhr",
               .hourRuleSet = "%spellout-numbering",
               .minuteRuleSet = "%spellout-numbering",
               .minuteZero = "",
               .hourWords = kHours,
               .minuteWords = {},
               .exceptions = {}},
    .temperature = {.ruleSet = "%spellout-cardinal-masculine",
                    .minus = "minus ",
                    .singular = "Grad",
                    .plural = "Grad",
                    .singularNumbers = kOneDegree,
                    .numberWords = {}},
    .writtenTimes = {.shown = ":",
                     .separators = ":.",
                     .hourMark = false,
                     .prefixes = {},
                     .suffixes = kSuffixes,
                     .dayHalves = false,
                     .writtenOnTwelveHours = false},
    // Duden, "Grad": "-3 °C", a blank before the degree sign.
    .writtenTemperatures = {.shownUnit = " \xB0"
                                         "C",
                            .scale = 'C'},
};

} // namespace times

// (end of the times and temperatures)

// Dates, prices and phone numbers.

// (end of the dates, prices and phone numbers)

} // namespace tavro
