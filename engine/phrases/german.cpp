// German words for the kinds said as phrases: how the language tells the time,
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

// The day as an ordinal (the ordinals kind's words) after the article,
// the month's name, the year after it: "der einundzwanzigste März", "der
// erste März zweitausendvier" (Duden, Die Grammatik, 9th ed.,
// "Datumsangaben"; Duden, Richtiges und gutes Deutsch, "Datum"). Written
// day, full stop, month, full stop, a leading zero or none, the year in
// four digits, or as ISO 8601 (Duden, Die deutsche Rechtschreibung, D 79;
// DIN 5008: 21.3., 21.03.2024, 2024-03-21).
constexpr std::string_view kDayMonth[] = {"d.m."};
constexpr std::string_view kWithYear[] = {"d.m.Y", "Y-M-D"};

// "Euro" and "Cent" take no plural ending after a number (Duden, "Euro":
// "drei Euro"; "Cent": "fünf Cent"); the cents after the euros without
// their name, "drei Euro fünfzig", the masculine "ein Euro", "ein Cent".
// Written with the decimal comma, the sign after a blank, "3,50 €", whole
// amounts also "3,- €" (DIN 5008; Duden, D 87).
constexpr std::string_view kSigns[] = {"\x80", "EUR"};
constexpr std::string_view kWholes[] = {",-", ",\x96"};

// Read digit by digit, "zwo" for two as said on the telephone (Duden,
// "zwo": besonders zur Vermeidung von Verwechslungen mit "drei").
constexpr std::string_view kDigits[] = {"null",    "eins",  "zwo",    "drei", "vier",
                                        "f\xFCnf", "sechs", "sieben", "acht", "neun"};

} // namespace

// A mobile number, 0151 and eight digits, the prefix apart from the rest
// (Bundesnetzagentur, Nummernplan Mobile Dienste; DIN 5008: 0151 12345678).
constinit const Rules kGermanRules = {
    .dateWords = {.monthFirst = false,
                  .lead = "der ",
                  .leadOf = {},
                  .day = FactsOf(Kind::Ordinal).words[kGerman],
                  .dayOf = {},
                  .beforeMonth = " ",
                  .beforeYear = " "},
    .dateWriting = {.dayMonth = kDayMonth, .withYear = kWithYear},
    .priceWords = {.unitOne = "Euro",
                   .unitMany = "Euro",
                   .subOne = "Cent",
                   .subMany = "Cent",
                   .unitCount = {"%spellout-cardinal-masculine"},
                   .subCount = {"%spellout-cardinal-masculine"},
                   .connector = " ",
                   .namesSubAfterUnits = false,
                   .bareSub = {"%spellout-numbering"}},
    .priceWriting = {.decimals = ",.",
                     .signs = kSigns,
                     .wholes = kWholes,
                     .signFirst = false,
                     .signGap = " ",
                     .decimalShown = ','},
    .phone = {.fixed = "0151",
              .written = "#### ########",
              .read = "#### ########",
              .digits = kDigits,
              .groupNumber = {"%spellout-numbering"},
              .countryCode = "49",
              .trunkZero = true,
              .firstDrawn = "",
              .secondDrawn = ""},
    .atStart = {},
};

} // namespace dates

// (end of the dates, prices and phone numbers)

} // namespace tavro
