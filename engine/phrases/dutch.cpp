// Dutch words for the kinds said as phrases: how the language tells the time,
// says a temperature, a date, a price and a phone number. Each rule names
// the grammar, style guide or language authority it follows, so that a
// speaker of the language can check it against its source.
#include "engine/phrase_kind.h"
#include "engine/phrases/dates.h"

#include <string>
#include <utility>

namespace tavro {

// Clock times, times on the 24-hour clock and temperatures.


// (end of the times and temperatures)

// Dates, prices and phone numbers.

namespace dates {
namespace {

// "één" with its accents where it is the number, not the article (Taalunie,
// Taaladvies, "een / één").
std::string StressedOne(Language /*language*/, long long value, std::string icuWords,
                        const SpellOut& /*spellOut*/) {
    return value == 1 ? std::string("\xE9\xE9n") : std::move(icuWords);
}

// The day as a cardinal before the month, no article: "eenentwintig maart",
// "één maart" (Taalunie, Taaladvies, "Data": 21 maart, uitgesproken als
// hoofdtelwoord). Written day-month-year with hyphens, slashes or full
// stops (Taaladvies, "Datum in cijfers": 21-3-2024, 21/3/2024, 21.3.2024).
constexpr std::string_view kDayMonth[] = {"d-m", "d/m"};
constexpr std::string_view kWithYear[] = {"d-m-Y", "d/m/Y", "d.m.Y"};
constexpr DayWord kDays[] = {{1, "\xE9\xE9n"}};

// "Euro" and "cent" unchanged after a number, the cents after the euros
// without their name: "drie euro vijftig", "één euro", "vijftig cent"
// (Taaladvies, "euro / euro's"). Written with the sign first, a blank, the
// decimal comma, whole amounts also "€ 3,-" (Taaladvies, "Bedragen").
constexpr std::string_view kSigns[] = {"\x80", "EUR"};
constexpr std::string_view kWholes[] = {",-", ",\x96"};
constexpr KindWords kCount = {"%spellout-cardinal", StressedOne};

// Read in pairs, each as a number, a zero before a digit as "nul": "nul
// zes, twaalf, vierendertig" (Taaladvies, "Telefoonnummers": 06-12345678,
// or in pairs 06 12 34 56 78, as it is read).
constexpr std::string_view kDigits[] = {"nul",  "\xE9\xE9n", "twee",  "drie", "vier",
                                        "vijf", "zes",       "zeven", "acht", "negen"};

// A phrase beginning with "één" capitalises without the accent on the
// capital: "Eén" (Taaladvies, "Eén / één aan het begin van een zin").
constexpr StartRespelling kStart[] = {{"\xE9\xE9n", "E\xE9n"}};

} // namespace

// A mobile number, 06 and eight digits (ACM, Nummerplan).
constinit const Rules kDutchRules = {
    .dateWords = {.monthFirst = false,
                  .lead = "",
                  .leadOf = {},
                  .day = {"%spellout-cardinal"},
                  .dayOf = kDays,
                  .beforeMonth = " ",
                  .beforeYear = " "},
    .dateWriting = {.dayMonth = kDayMonth, .withYear = kWithYear},
    .priceWords = {.unitOne = "euro",
                   .unitMany = "euro",
                   .subOne = "cent",
                   .subMany = "cent",
                   .unitCount = kCount,
                   .subCount = kCount,
                   .connector = " ",
                   .namesSubAfterUnits = false,
                   .bareSub = kCount},
    .priceWriting = {.decimals = ",.",
                     .signs = kSigns,
                     .wholes = kWholes,
                     .signFirst = true,
                     .signGap = " ",
                     .decimalShown = ','},
    .phone = {.fixed = "06",
              .written = "##-########",
              .read = "nn nn nn nn nn",
              .digits = kDigits,
              .groupNumber = {"%spellout-cardinal"},
              .countryCode = "31",
              .trunkZero = true,
              .firstDrawn = "",
              .secondDrawn = ""},
    .atStart = kStart,
};

} // namespace dates

// (end of the dates, prices and phone numbers)

} // namespace tavro
