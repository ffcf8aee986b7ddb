// Spanish words for the kinds said as phrases: how the language tells the time,
// says a temperature, a date, a price and a phone number. Each rule names
// the grammar, style guide or language authority it follows, so that a
// speaker of the language can check it against its source.
#include "engine/phrase_kind.h"
#include "engine/phrases/times.h"

namespace tavro {

// Clock times, times on the 24-hour clock and temperatures.

namespace times {
namespace {

// Real Academia Española, Ortografía básica de la lengua española,
// 7.3.5.1 ("la expresión de la hora", the 12-hour model): "las doce en
// punto, las tres y media, las cinco y cuarto, las ocho menos cuarto",
// "las dos y diez, las tres y veinte"; "la una", the hour with its article.
constexpr ClockWords kClock = {
    .hours = {{
        {"la una", "", "la una en punto"},
        {"las dos", "", "las dos en punto"},
        {"las tres", "", "las tres en punto"},
        {"las cuatro", "", "las cuatro en punto"},
        {"las cinco", "", "las cinco en punto"},
        {"las seis", "", "las seis en punto"},
        {"las siete", "", "las siete en punto"},
        {"las ocho", "", "las ocho en punto"},
        {"las nueve", "", "las nueve en punto"},
        {"las diez", "", "las diez en punto"},
        {"las once", "", "las once en punto"},
        {"las doce", "", "las doce en punto"},
    }},
    .noon = {},
    .midnight = {},
    .phrases = {{
        {0, false, "{w}"},
        {5, false, "{h} y cinco"},
        {10, false, "{h} y diez"},
        {15, false, "{h} y cuarto"},
        {20, false, "{h} y veinte"},
        {25, false, "{h} y veinticinco"},
        {30, false, "{h} y media"},
        {35, true, "{h} menos veinticinco"},
        {40, true, "{h} menos veinte"},
        {45, true, "{h} menos cuarto"},
        {50, true, "{h} menos diez"},
        {55, true, "{h} menos cinco"},
    }},
    .replacements = {},
};

// Real Academia Española, Ortografía de la lengua española (2010), VIII
// 5.1.1.2 (the 24-hour model): the hours "cero, una, dos..." with the
// feminine article of "horas", then the minutes: "las dieciocho treinta y
// cinco"; on the hour "las diecisiete horas", but "la una".
constexpr NumberWord kHours[] = {
    {0, "las cero"},          {1, "la una"},
    {2, "las dos"},           {3, "las tres"},
    {4, "las cuatro"},        {5, "las cinco"},
    {6, "las seis"},          {7, "las siete"},
    {8, "las ocho"},          {9, "las nueve"},
    {10, "las diez"},         {11, "las once"},
    {12, "las doce"},         {13, "las trece"},
    {14, "las catorce"},      {15, "las quince"},
    {16, "las diecis\xE9is"}, {17, "las diecisiete"},
    {18, "las dieciocho"},    {19, "las diecinueve"},
    {20, "las veinte"},       {21, "las veintiuna"},
    {22, "las veintid\xF3s"}, {23, "las veintitr\xE9s"},
};
constexpr NumberWord kOneOClock[] = {{60, "la una"}};

// Real Academia Española, Diccionario panhispánico de dudas, "uno": the
// masculine "un" before a noun, "veintiún grados"; "menos tres grados".
constexpr int kOneDegree[] = {1};

// Ortografía de la lengua española (2010), VIII 5.1: "15:45" with a
// colon, the period also valid ("15.45"), the symbol "h" after it.
constexpr std::string_view kSuffixes[] = {"h"};

} // namespace

extern const TimeRules kSpanishTimes = {
    .clock = kClock,
    .time24 = {.pattern = "{H} {M}",
               .wholePattern = "{H} horas",
               .hourRuleSet = "",
               .minuteRuleSet = "%spellout-numbering",
               .minuteZero = "cero ",
               .hourWords = kHours,
               .minuteWords = {},
               .exceptions = kOneOClock},
    .temperature = {.ruleSet = "%spellout-cardinal-masculine",
                    .minus = "menos ",
                    .singular = "grado",
                    .plural = "grados",
                    .singularNumbers = kOneDegree,
                    .numberWords = {}},
    .writtenTimes = {.shown = ":",
                     .separators = ":.",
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
