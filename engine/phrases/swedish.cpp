// Swedish words for the kinds said as phrases: how the language tells the time,
// says a temperature, a date, a price and a phone number. Each rule names
// the grammar, style guide or language authority it follows, so that a
// speaker of the language can check it against its source.
#include "engine/phrase_kind.h"
#include "engine/phrases/times.h"

namespace tavro {

// Clock times, times on the 24-hour clock and temperatures.

namespace times {
namespace {

// Språkrådet (Ola Karlsson), Språktidningen, "Halv tio i stället för halv
// över nio": the half names the coming hour ("halv fyra" = 3:30), "fem i
// halv" and "fem över halv" around it, then "tjugo i"; "kvart över",
// "kvart i" (SAOL, "kvart"). "ett" is the hour one ("halv ett"), "klockan
// tre" the hour alone.
constexpr ClockWords kClock = {
    .hours = {{
        {"ett", "", "klockan ett"},
        {"tv\xE5", "", "klockan tv\xE5"},
        {"tre", "", "klockan tre"},
        {"fyra", "", "klockan fyra"},
        {"fem", "", "klockan fem"},
        {"sex", "", "klockan sex"},
        {"sju", "", "klockan sju"},
        {"\xE5tta", "", "klockan \xE5tta"},
        {"nio", "", "klockan nio"},
        {"tio", "", "klockan tio"},
        {"elva", "", "klockan elva"},
        {"tolv", "", "klockan tolv"},
    }},
    .noon = {},
    .midnight = {},
    .phrases = {{
        {0, false, "{w}"},
        {5, false, "fem \xF6ver {h}"},
        {10, false, "tio \xF6ver {h}"},
        {15, false, "kvart \xF6ver {h}"},
        {20, false, "tjugo \xF6ver {h}"},
        {25, true, "fem i halv {h}"},
        {30, true, "halv {h}"},
        {35, true, "fem \xF6ver halv {h}"},
        {40, true, "tjugo i {h}"},
        {45, true, "kvart i {h}"},
        {50, true, "tio i {h}"},
        {55, true, "fem i {h}"},
    }},
    .replacements = {},
};

// Språkrådet, ibid.: the 24-hour clock read "arton och tjugofem" (18.25):
// the hour, "och", the minutes; the hour alone "klockan arton".

// SAOL, "grad" (en grad, grader): "minus tre grader", "en grad",
// "tjugoen grader", the common gender's "en".
constexpr int kOneDegree[] = {1};

// Språkrådet, Svenska skrivregler (4th ed.), "Klockslag": "kl. 15.45" with
// a period; the colon is used too, in international contexts.
constexpr std::string_view kPrefixes[] = {"klockan", "kl.", "kl"};

} // namespace

extern const TimeRules kSwedishTimes = {
    .clock = kClock,
    .time24 = {.pattern = "{H} och {M}",
               .wholePattern = "klockan {H}",
               .hourRuleSet = "%spellout-numbering",
               .minuteRuleSet = "%spellout-numbering",
               .minuteZero = "",
               .hourWords = {},
               .minuteWords = {},
               .exceptions = {}},
    .temperature = {.ruleSet = "%spellout-cardinal-reale",
                    .minus = "minus ",
                    .singular = "grad",
                    .plural = "grader",
                    .singularNumbers = kOneDegree,
                    .numberWords = {},
                    .correction = SwedishBigInWords},
    .writtenTimes = {.shown = ".",
                     .separators = ".:",
                     .hourMark = false,
                     .prefixes = kPrefixes,
                     .suffixes = {},
                     .dayHalves = false,
                     .writtenOnTwelveHours = false},
    .writtenTemperatures = {.shownUnit = " \xB0"
                                         "C",
                            .scale = 'C'},
};

} // namespace times

// (end of the times and temperatures)

// Dates, prices and phone numbers.

// (end of the dates, prices and phone numbers)

} // namespace tavro
