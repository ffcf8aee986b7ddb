// Portuguese words for the kinds said as phrases: how the language tells the time,
// says a temperature, a date, a price and a phone number. Each rule names
// the grammar, style guide or language authority it follows, so that a
// speaker of the language can check it against its source.
#include "engine/phrase_kind.h"
#include "engine/phrases/times.h"

namespace tavro {

// Clock times, times on the 24-hour clock and temperatures.

namespace times {
namespace {

// Ciberdúvidas da Língua Portuguesa, "A leitura das horas" and "Meio-dia e
// meia": European Portuguese counts the minutes after the hour to the half
// ("três e um quarto", "três e meia"), then to the coming hour with "para"
// and its article ("um quarto para as quatro", "vinte para a uma", "para
// o meio-dia"); "meio-dia" and "meia-noite", "meio-dia e meia" (meia
// hora); "três horas", "uma hora" on the hour.
constexpr ClockWords kClock = {
    .hours = {{
        {"uma", "a uma", "uma hora"},
        {"duas", "as duas", "duas horas"},
        {"tr\xEAs", "as tr\xEAs", "tr\xEAs horas"},
        {"quatro", "as quatro", "quatro horas"},
        {"cinco", "as cinco", "cinco horas"},
        {"seis", "as seis", "seis horas"},
        {"sete", "as sete", "sete horas"},
        {"oito", "as oito", "oito horas"},
        {"nove", "as nove", "nove horas"},
        {"dez", "as dez", "dez horas"},
        {"onze", "as onze", "onze horas"},
        {"doze", "as doze", "doze horas"},
    }},
    .noon = {"meio-dia", "o meio-dia", "meio-dia"},
    .midnight = {"meia-noite", "a meia-noite", "meia-noite"},
    .phrases = {{
        {0, false, "{w}"},
        {5, false, "{h} e cinco"},
        {10, false, "{h} e dez"},
        {15, false, "{h} e um quarto"},
        {20, false, "{h} e vinte"},
        {25, false, "{h} e vinte e cinco"},
        {30, false, "{h} e meia"},
        {35, true, "vinte e cinco para {g}"},
        {40, true, "vinte para {g}"},
        {45, true, "um quarto para {g}"},
        {50, true, "dez para {g}"},
        {55, true, "cinco para {g}"},
    }},
    .replacements = {},
};

// Ciberdúvidas, ibid.: on the 24-hour clock the hours with "horas" ("zero
// horas", "uma hora", "vinte e uma horas", feminine), "e" and the minutes,
// masculine like "minutos" ("quinze horas e quarenta e cinco", "dezasseis
// horas e um" in the European spelling).
constexpr NumberWord kHours[] = {
    {0, "zero horas"},          {1, "uma hora"},
    {2, "duas horas"},          {3, "tr\xEAs horas"},
    {4, "quatro horas"},        {5, "cinco horas"},
    {6, "seis horas"},          {7, "sete horas"},
    {8, "oito horas"},          {9, "nove horas"},
    {10, "dez horas"},          {11, "onze horas"},
    {12, "doze horas"},         {13, "treze horas"},
    {14, "catorze horas"},      {15, "quinze horas"},
    {16, "dezasseis horas"},    {17, "dezassete horas"},
    {18, "dezoito horas"},      {19, "dezanove horas"},
    {20, "vinte horas"},        {21, "vinte e uma horas"},
    {22, "vinte e duas horas"}, {23, "vinte e tr\xEAs horas"},
};

// Dicionário Priberam, "grau" and "menos": "um grau", "menos três graus",
// "vinte e um graus".
constexpr int kOneDegree[] = {1};

// Ciberdúvidas, "A escrita das horas": "15h45" or "15:45", "15h" on the
// hour.

} // namespace

extern const TimeRules kPortugueseTimes = {
    .clock = kClock,
    .time24 = {.pattern = "{H} e {M}",
               .wholePattern = "{H}",
               .hourRuleSet = "",
               .minuteRuleSet = "%spellout-cardinal-masculine",
               .minuteZero = "",
               .hourWords = kHours,
               .minuteWords = {},
               .exceptions = {}},
    .temperature = {.ruleSet = "%spellout-cardinal-masculine",
                    .minus = "menos ",
                    .singular = "grau",
                    .plural = "graus",
                    .singularNumbers = kOneDegree,
                    .numberWords = {}},
    .writtenTimes = {.shown = "h",
                     .separators = ":",
                     .hourMark = true,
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
