// Dutch words for the kinds said as phrases: how the language tells the time,
// says a temperature, a date, a price and a phone number. Each rule names
// the grammar, style guide or language authority it follows, so that a
// speaker of the language can check it against its source.
#include "engine/phrase_kind.h"
#include "engine/phrases/times.h"

namespace tavro {

// Clock times, times on the 24-hour clock and temperatures.

namespace times {
namespace {

// Nederlandse Taalunie, Taaladvies, "Acht uur zeventien / zeventien over
// acht / dertien voor halfnegen": the hour in quarters, "over" the hour to
// the quarter, "voor half" and "over half" around the half, which names
// the coming hour ("halfvier" = 3:30, in one word), "voor" the coming hour
// from the last quarter: "tien voor halfnegen" (8.20), "tien over
// halfnegen" (8.40). "één" with its accents where it stands alone,
// "halfeen" in one word.
constexpr ClockWords kClock = {
    .hours = {{
        {"\xE9\xE9n", "een", "\xE9\xE9n uur"},
        {"twee", "", "twee uur"},
        {"drie", "", "drie uur"},
        {"vier", "", "vier uur"},
        {"vijf", "", "vijf uur"},
        {"zes", "", "zes uur"},
        {"zeven", "", "zeven uur"},
        {"acht", "", "acht uur"},
        {"negen", "", "negen uur"},
        {"tien", "", "tien uur"},
        {"elf", "", "elf uur"},
        {"twaalf", "", "twaalf uur"},
    }},
    .noon = {},
    .midnight = {},
    .phrases = {{
        {0, false, "{w}"},
        {5, false, "vijf over {h}"},
        {10, false, "tien over {h}"},
        {15, false, "kwart over {h}"},
        {20, true, "tien voor half{g}"},
        {25, true, "vijf voor half{g}"},
        {30, true, "half{g}"},
        {35, true, "vijf over half{g}"},
        {40, true, "tien over half{g}"},
        {45, true, "kwart voor {h}"},
        {50, true, "tien voor {h}"},
        {55, true, "vijf voor {h}"},
    }},
    .replacements = {},
};

// Taaladvies, ibid.: a timetable is read "acht uur zeventien", the hour,
// "uur", the minutes; "één uur", "nul uur".
constexpr NumberWord kOne[] = {{1, "\xE9\xE9n"}};

// Woordenlijst Nederlandse Taal, "graad" (graden): "min drie graden", "één
// graad", "eenentwintig graden".
constexpr int kOneDegree[] = {1};

// Taaladvies, "8h30 / 8u.30 / 8.30 u. / 8.30 uur": a period between hours
// and minutes, "uur" or "u." after them; the colon is used too.
constexpr std::string_view kSuffixes[] = {"uur", "u.", "u"};

} // namespace

extern const TimeRules kDutchTimes = {
    .clock = kClock,
    .time24 = {.pattern = "{H} uur {M}",
               .wholePattern = "{H} uur",
               .hourRuleSet = "%spellout-cardinal",
               .minuteRuleSet = "%spellout-cardinal",
               .minuteZero = "",
               .hourWords = kOne,
               .minuteWords = kOne,
               .exceptions = {}},
    .temperature = {.ruleSet = "%spellout-cardinal",
                    .minus = "min ",
                    .singular = "graad",
                    .plural = "graden",
                    .singularNumbers = kOneDegree,
                    .numberWords = kOne},
    .writtenTimes = {.shown = ".",
                     .separators = ".:",
                     .hourMark = false,
                     .prefixes = {},
                     .suffixes = kSuffixes,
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
