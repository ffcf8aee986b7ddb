// Italian words for the kinds said as phrases: how the language tells the time,
// says a temperature, a date, a price and a phone number. Each rule names
// the grammar, style guide or language authority it follows, so that a
// speaker of the language can check it against its source.
#include "engine/phrase_kind.h"
#include "engine/phrases/times.h"

namespace tavro {

// Clock times, times on the 24-hour clock and temperatures.

namespace times {
namespace {

// Treccani, Vocabolario, "ora" and "quarto", and Accademia della Crusca,
// "Che ora è? / Che ore sono?": the hour with its article ("l'una", "le
// tre"), "mezzogiorno" and "mezzanotte"; "le tre e un quarto", "le tre e
// mezza", "le quattro meno un quarto", the minutes to the coming hour with
// "meno" after the half.
constexpr ClockWords kClock = {
    .hours = {{
        {"l'una", "", "l'una"},
        {"le due", "", "le due"},
        {"le tre", "", "le tre"},
        {"le quattro", "", "le quattro"},
        {"le cinque", "", "le cinque"},
        {"le sei", "", "le sei"},
        {"le sette", "", "le sette"},
        {"le otto", "", "le otto"},
        {"le nove", "", "le nove"},
        {"le dieci", "", "le dieci"},
        {"le undici", "", "le undici"},
        {"le dodici", "", "le dodici"},
    }},
    .noon = {"mezzogiorno", "", "mezzogiorno"},
    .midnight = {"mezzanotte", "", "mezzanotte"},
    .phrases = {{
        {0, false, "{w}"},
        {5, false, "{h} e cinque"},
        {10, false, "{h} e dieci"},
        {15, false, "{h} e un quarto"},
        {20, false, "{h} e venti"},
        {25, false, "{h} e venticinque"},
        {30, false, "{h} e mezza"},
        {35, true, "{h} meno venticinque"},
        {40, true, "{h} meno venti"},
        {45, true, "{h} meno un quarto"},
        {50, true, "{h} meno dieci"},
        {55, true, "{h} meno cinque"},
    }},
    .replacements = {},
};

// Treccani, Vocabolario, "ora": on the 24-hour clock the hours from zero
// to twenty-three with their article, "e" and the minutes ("le quindici e
// quarantacinque", "l'una e cinque").
constexpr NumberWord kHours[] = {
    {0, "le zero"},    {1, "l'una"},           {2, "le due"},          {3, "le tre"},
    {4, "le quattro"}, {5, "le cinque"},       {6, "le sei"},          {7, "le sette"},
    {8, "le otto"},    {9, "le nove"},         {10, "le dieci"},       {11, "le undici"},
    {12, "le dodici"}, {13, "le tredici"},     {14, "le quattordici"}, {15, "le quindici"},
    {16, "le sedici"}, {17, "le diciassette"}, {18, "le diciotto"},    {19, "le diciannove"},
    {20, "le venti"},  {21, "le ventuno"},     {22, "le ventidue"},    {23, "le ventitr\xE9"},
};

// Treccani, Vocabolario, "grado" and "meno": "un grado", "meno tre gradi",
// "ventun gradi" ("uno" shortened before the noun).
constexpr int kOneDegree[] = {1};

} // namespace

extern const TimeRules kItalianTimes = {
    .clock = kClock,
    .time24 = {.pattern = "{H} e {M}",
               .wholePattern = "{H}",
               .hourRuleSet = "",
               .minuteRuleSet = "%spellout-numbering",
               .minuteZero = "",
               .hourWords = kHours,
               .minuteWords = {},
               .exceptions = {}},
    .temperature = {.ruleSet = "%spellout-cardinal-masculine",
                    .minus = "meno ",
                    .singular = "grado",
                    .plural = "gradi",
                    .singularNumbers = kOneDegree,
                    .numberWords = {}},
    // Treccani, "ora": "le 15.45" with a period, or "15:45".
    .writtenTimes = {.shown = ":",
                     .separators = ":.",
                     .hourMark = false,
                     .prefixes = {},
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
