// Swedish words for the kinds said as phrases: how the language tells the time,
// says a temperature, a date, a price and a phone number. Each rule names
// the grammar, style guide or language authority it follows, so that a
// speaker of the language can check it against its source.
#include "engine/phrase_kind.h"
#include "engine/phrases/dates.h"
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

namespace dates {
namespace {

// The day as an ordinal after "den", as the ordinals are said: "den
// tjugoförsta mars", "den första mars" (Språkrådet, Svenska skrivregler,
// 4th ed., 12.6: "den 21 mars", read with the ordinal). Written 21/3 for
// the day and month, with a year as ISO 8601 or "21/3 2024" (Svenska
// skrivregler 12.6).
constexpr std::string_view kDayMonth[] = {"d/m"};
constexpr std::string_view kWithYear[] = {"Y-M-D", "d/m Y"};

// "En krona", "tre kronor", "ett öre" (öre is neuter), and both named: "tre
// kronor och femtio öre" (Svenska Akademiens ordlista, "krona", "öre").
// Written with the decimal comma or a colon, "kr" after a blank, whole
// amounts also "29:-" (Svenska skrivregler 12.4: 3,50 kr, 3:50, 29:-).
constexpr std::string_view kSigns[] = {"kr", "SEK"};
constexpr std::string_view kWholes[] = {":-"};

// The area code and the groups of three digit by digit, a pair as a
// number: "noll åtta, ett två tre, fyra fem sex, sjuttioåtta" (Svenska
// skrivregler 12.5: 08-123 456 78, the groups said as written).
constexpr std::string_view kDigits[] = {"noll", "ett", "tv\xE5", "tre",     "fyra",
                                        "fem",  "sex", "sju",    "\xE5tta", "nio"};

} // namespace

// A Stockholm number, 08 and eight digits (PTS, den svenska nummerplanen).
constinit const Rules kSwedishRules = {
    .dateWords = {.monthFirst = false,
                  .lead = "den ",
                  .leadOf = {},
                  .day = FactsOf(Kind::Ordinal).words[kSwedish],
                  .dayOf = {},
                  .beforeMonth = " ",
                  .beforeYear = " "},
    .dateWriting = {.dayMonth = kDayMonth, .withYear = kWithYear},
    .priceWords = {.unitOne = "krona",
                   .unitMany = "kronor",
                   .subOne = "\xF6re",
                   .subMany = "\xF6re",
                   .unitCount = {"%spellout-cardinal-reale"},
                   .subCount = {"%spellout-cardinal-neuter"},
                   .connector = " och ",
                   .namesSubAfterUnits = true,
                   .bareSub = {"%spellout-cardinal-neuter"}},
    .priceWriting = {.decimals = ",.:",
                     .signs = kSigns,
                     .wholes = kWholes,
                     .signFirst = false,
                     .signGap = " ",
                     .decimalShown = ','},
    .phone = {.fixed = "08",
              .written = "##-### ### ##",
              .read = "## ### ### nn",
              .digits = kDigits,
              .groupNumber = {"%spellout-numbering"},
              .countryCode = "46",
              .trunkZero = true,
              .firstDrawn = "",
              .secondDrawn = ""},
    .atStart = {},
};

} // namespace dates

// (end of the dates, prices and phone numbers)

} // namespace tavro
