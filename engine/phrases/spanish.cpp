// Spanish words for the kinds said as phrases: how the language tells the time,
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

// The day as a cardinal after the article, "de" before the month and the
// year: "el veintiuno de marzo de dos mil veinticuatro", and for the first
// "el uno de marzo" as in Spain beside "el primero" (RAE, Diccionario
// panhispánico de dudas, "fecha", 2 and 5). Written day, month, year with
// a slash, a hyphen or a full stop between them (RAE, Ortografía de la
// lengua española, 2010, 4.2.4.5.3: 21/3/2024, 21-3-2024, 21.3.2024).
constexpr std::string_view kDayMonth[] = {"d/m", "d-m"};
constexpr std::string_view kWithYear[] = {"d/m/Y", "d-m-Y", "d.m.Y"};

// "Un euro", "veintiún euros" (the shortened numeral before a masculine
// noun: DPD, "veintiuno"), "cincuenta céntimos", and the cents after the
// euros with "con", "tres euros con cincuenta" (DPD, "euro"; Fundéu,
// "euros y céntimos"). Written with the decimal comma, the sign after a
// blank: 3,50 € (Ortografía 2010, 4.2.4.2).
constexpr std::string_view kSigns[] = {"\x80", "EUR"};

// Read as in Spain: the first three digits as one number, then pairs,
// "seiscientos doce, treinta y cuatro, cincuenta y seis, setenta y ocho";
// a zero before a digit read as "cero" (Fundéu, "números de teléfono").
constexpr std::string_view kDigits[] = {"cero",  "uno",  "dos",   "tres", "cuatro",
                                        "cinco", "seis", "siete", "ocho", "nueve"};

} // namespace

// A mobile number of nine digits beginning with 6, written 612 34 56 78
// (CNMC, Plan nacional de numeración telefónica; Ortografía 2010,
// 4.2.4.5.4: the digits in groups of two or three).
constinit const Rules kSpanishRules = {
    .dateWords = {.monthFirst = false,
                  .lead = "el ",
                  .leadOf = {},
                  .day = {"%spellout-numbering"},
                  .dayOf = {},
                  .beforeMonth = " de ",
                  .beforeYear = " de "},
    .dateWriting = {.dayMonth = kDayMonth, .withYear = kWithYear},
    .priceWords = {.unitOne = "euro",
                   .unitMany = "euros",
                   .subOne = "c\xE9ntimo",
                   .subMany = "c\xE9ntimos",
                   .unitCount = {"%spellout-cardinal-masculine"},
                   .subCount = {"%spellout-cardinal-masculine"},
                   .connector = " con ",
                   .namesSubAfterUnits = false,
                   .bareSub = {"%spellout-numbering"}},
    .priceWriting = {.decimals = ",.",
                     .signs = kSigns,
                     .wholes = {},
                     .signFirst = false,
                     .signGap = " ",
                     .decimalShown = ','},
    .phone = {.fixed = "6",
              .written = "### ## ## ##",
              .read = "nnn nn nn nn",
              .digits = kDigits,
              .groupNumber = {"%spellout-numbering"},
              .countryCode = "34",
              .trunkZero = false,
              .firstDrawn = "",
              .secondDrawn = ""},
    .atStart = {},
};

} // namespace dates

// (end of the dates, prices and phone numbers)

} // namespace tavro
