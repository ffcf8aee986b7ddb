// Italian words for the kinds said as phrases: how the language tells the time,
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

// The day as a cardinal after the article, but "primo" for the first: "il
// ventuno marzo", "il primo marzo"; the article elided before a vowel,
// "l'otto marzo", "l'undici marzo" (Accademia della Crusca, "Il primo o
// l'uno del mese?"; Treccani, Enciclopedia dell'italiano, "date"). Written
// day/month/year (Treccani, "date": 21/3/2024, 21-3-2024, 21.3.2024).
constexpr std::string_view kDayMonth[] = {"d/m"};
constexpr std::string_view kWithYear[] = {"d/m/Y", "d-m-Y", "d.m.Y"};
constexpr DayWord kDays[] = {{1, "primo"}};
constexpr DayWord kLeads[] = {{8, "l'"}, {11, "l'"}};

// "Euro" does not change in the plural, "tre euro"; "un euro", "ventun
// euro", "cinquanta centesimi", and the cents after "e": "tre euro e
// cinquanta" (Accademia della Crusca, "euro" and "Il plurale di euro").
// Written with the decimal comma, the sign after a blank: 3,50 €.
constexpr std::string_view kSigns[] = {"\x80", "EUR"};

// Read digit by digit in the written groups (Treccani, "numeri di
// telefono").
constexpr std::string_view kDigits[] = {"zero",   "uno", "due",   "tre",  "quattro",
                                        "cinque", "sei", "sette", "otto", "nove"};

} // namespace

// A mobile number of ten digits beginning 34, written 347 123 4567 (AGCOM,
// Piano di numerazione nazionale).
constinit const Rules kItalianRules = {
    .dateWords = {.monthFirst = false,
                  .lead = "il ",
                  .leadOf = kLeads,
                  .day = {"%spellout-numbering"},
                  .dayOf = kDays,
                  .beforeMonth = " ",
                  .beforeYear = " "},
    .dateWriting = {.dayMonth = kDayMonth, .withYear = kWithYear},
    .priceWords = {.unitOne = "euro",
                   .unitMany = "euro",
                   .subOne = "centesimo",
                   .subMany = "centesimi",
                   .unitCount = {"%spellout-cardinal-masculine"},
                   .subCount = {"%spellout-cardinal-masculine"},
                   .connector = " e ",
                   .namesSubAfterUnits = false,
                   .bareSub = {"%spellout-numbering"}},
    .priceWriting = {.decimals = ",.",
                     .signs = kSigns,
                     .wholes = {},
                     .signFirst = false,
                     .signGap = " ",
                     .decimalShown = ','},
    .phone = {.fixed = "34",
              .written = "### ### ####",
              .read = "### ### ####",
              .digits = kDigits,
              .groupNumber = {"%spellout-numbering"},
              .countryCode = "39",
              .trunkZero = false,
              .firstDrawn = "",
              .secondDrawn = ""},
    .atStart = {},
};

} // namespace dates

// (end of the dates, prices and phone numbers)

} // namespace tavro
