// Portuguese words for the kinds said as phrases: how the language tells the time,
// says a temperature, a date, a price and a phone number. Each rule names
// the grammar, style guide or language authority it follows, so that a
// speaker of the language can check it against its source.
#include "engine/phrase_kind.h"
#include "engine/phrases/dates.h"

namespace tavro {

// Clock times, times on the 24-hour clock and temperatures.


// (end of the times and temperatures)

// Dates, prices and phone numbers.

namespace dates {
namespace {

// The day as a cardinal, but "primeiro" for the first, "de" before the
// month and the year, the month in small letters: "vinte e um de março de
// dois mil e vinte e quatro", "primeiro de março" (Ciberdúvidas da Língua
// Portuguesa, "O primeiro dia do mês"; Acordo Ortográfico de 1990, base
// XIX: the months in small letters). Written day/month/year (Ciberdúvidas,
// "A escrita das datas": 21/03/2024, 21-03-2024, 21.03.2024, and 2024-03-21
// as ISO 8601, NP EN 28601).
constexpr std::string_view kDayMonth[] = {"D/M", "d/m"};
constexpr std::string_view kWithYear[] = {"D/M/Y", "d/m/Y", "d-m-Y", "d.m.Y", "Y-M-D"};
constexpr DayWord kDays[] = {{1, "primeiro"}};

// "Um euro", "dois euros", "cinquenta cêntimos" (European Portuguese), the
// cents after "e": "três euros e cinquenta" (Ciberdúvidas, "euro/euros";
// Priberam, "cêntimo"). Written with the decimal comma, the sign after a
// blank: 3,50 €.
constexpr std::string_view kSigns[] = {"\x80", "EUR"};

// Read digit by digit in the written groups of three (Ciberdúvidas,
// "A leitura dos números de telefone").
constexpr std::string_view kDigits[] = {"zero",  "um",   "dois", "tr\xEAs", "quatro",
                                        "cinco", "seis", "sete", "oito",    "nove"};

} // namespace

// A fixed-network number of nine digits beginning with 2, written in
// threes, 212 345 678 (ANACOM, Plano Nacional de Numeração).
constinit const Rules kPortugueseRules = {
    .dateWords = {.monthFirst = false,
                  .lead = "",
                  .leadOf = {},
                  .day = {"%spellout-cardinal-masculine"},
                  .dayOf = kDays,
                  .beforeMonth = " de ",
                  .beforeYear = " de "},
    .dateWriting = {.dayMonth = kDayMonth, .withYear = kWithYear},
    .priceWords = {.unitOne = "euro",
                   .unitMany = "euros",
                   .subOne = "c\xEAntimo",
                   .subMany = "c\xEAntimos",
                   .unitCount = {"%spellout-cardinal-masculine"},
                   .subCount = {"%spellout-cardinal-masculine"},
                   .connector = " e ",
                   .namesSubAfterUnits = false,
                   .bareSub = {"%spellout-cardinal-masculine"}},
    .priceWriting = {.decimals = ",.",
                     .signs = kSigns,
                     .wholes = {},
                     .signFirst = false,
                     .signGap = " ",
                     .decimalShown = ','},
    .phone = {.fixed = "2",
              .written = "### ### ###",
              .read = "### ### ###",
              .digits = kDigits,
              .groupNumber = {"%spellout-cardinal-masculine"},
              .countryCode = "351",
              .trunkZero = false,
              .firstDrawn = "",
              .secondDrawn = ""},
    .atStart = {},
};

} // namespace dates

// (end of the dates, prices and phone numbers)

} // namespace tavro
