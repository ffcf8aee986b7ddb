// French words for the kinds said as phrases: how the language tells the time,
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

// The day as a cardinal after the article, but "premier" for the first:
// "le vingt et un mars", "le premier mars"; no elision before "huit" and
// "onze", "le onze mars" (Grevisse, Le Bon Usage, 14th ed., 50 and 597;
// Académie française, Dire, ne pas dire, "Le premier du mois"). The
// numbers in the traditional spelling, "vingt et un". Written day/month
// with two digits each, the year in four (Lexique des règles typographiques
// en usage à l'Imprimerie nationale, "Dates": 21/03/2024, 21.03.2024).
constexpr std::string_view kDayMonth[] = {"D/M", "d/m"};
constexpr std::string_view kWithYear[] = {"D/M/Y", "d/m/Y", "d.m.Y"};
constexpr DayWord kDays[] = {{1, "premier"}};

// "Un euro", "trois euros", "cinquante centimes", the cents after the
// euros without their name, "trois euros cinquante" (Académie française,
// "euro": the plural takes an s). Written with the decimal comma, the sign
// after a blank: 3,50 € (Imprimerie nationale, "Monnaies").
constexpr std::string_view kSigns[] = {"\x80", "EUR"};

// Read in pairs, each pair as a number, a zero before a digit as "zéro":
// "zéro six, douze, trente-quatre" (Imprimerie nationale, "Téléphone":
// written in pairs, 06 12 34 56 78, read as written).
constexpr std::string_view kDigits[] = {"z\xE9ro", "un",  "deux", "trois", "quatre",
                                        "cinq",    "six", "sept", "huit",  "neuf"};
constexpr KindWords kTraditional = {"%spellout-cardinal-masculine", FrenchTraditionalWords};

} // namespace

// A mobile number, 06 and eight digits (ARCEP, plan de numérotation).
constinit const Rules kFrenchRules = {
    .dateWords = {.monthFirst = false,
                  .lead = "le ",
                  .leadOf = {},
                  .day = kTraditional,
                  .dayOf = kDays,
                  .beforeMonth = " ",
                  .beforeYear = " "},
    .dateWriting = {.dayMonth = kDayMonth, .withYear = kWithYear},
    .priceWords = {.unitOne = "euro",
                   .unitMany = "euros",
                   .subOne = "centime",
                   .subMany = "centimes",
                   .unitCount = kTraditional,
                   .subCount = kTraditional,
                   .connector = " ",
                   .namesSubAfterUnits = false,
                   .bareSub = kTraditional},
    .priceWriting = {.decimals = ",.",
                     .signs = kSigns,
                     .wholes = {},
                     .signFirst = false,
                     .signGap = " ",
                     .decimalShown = ','},
    .phone = {.fixed = "06",
              .written = "## ## ## ## ##",
              .read = "nn nn nn nn nn",
              .digits = kDigits,
              .groupNumber = kTraditional,
              .countryCode = "33",
              .trunkZero = true,
              .firstDrawn = "",
              .secondDrawn = ""},
    .atStart = {},
};

} // namespace dates

// (end of the dates, prices and phone numbers)

} // namespace tavro
