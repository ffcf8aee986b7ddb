// English words for the kinds said as phrases: how the language tells the time,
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

// The United States' way (en-US), as a speaker in the United States says
// and writes it.

// The month first and the day as an ordinal, the year set off by a comma:
// "March twenty-first, twenty twenty-four" (The Chicago Manual of Style,
// 17th ed., 9.32 and 6.38: "March 21, 2024"; Garner's Modern English Usage,
// "dates": the day read as an ordinal, as the ordinals kind says it). The
// years as the year kind says them.
// Written month/day, the year after them in four digits (The Gregg
// Reference Manual, 11th ed., 409: 3/21/2024, 03/21).
constexpr std::string_view kDayMonth[] = {"M/D", "m/d"};
constexpr std::string_view kWithYear[] = {"M/D/Y", "m/d/Y"};

// Dollars and cents, "three dollars and fifty cents", "one dollar", "fifty
// cents", "one cent" (Merriam-Webster, "dollar", "cent"; Chicago 9.21:
// $3.50, the sign before the figures, no blank).
constexpr std::string_view kSigns[] = {"$", "USD"};

// Read digit by digit in the written groups, zero as "oh" (Merriam-Webster,
// "oh", noun: zero, used in reading numbers aloud, as telephone numbers).
constexpr std::string_view kDigits[] = {"oh",   "one", "two",   "three", "four",
                                        "five", "six", "seven", "eight", "nine"};

} // namespace

// Ten digits: the area code, the exchange, the line (NANPA, "About the
// North American Numbering Plan": NPA-NXX-XXXX, the exchange beginning 2 to
// 9); the area codes 210 and 212 to 219 (San Antonio, New York to Gary),
// written "(212) 345-6789" (Gregg 454).
constinit const Rules kEnglishRules = {
    .dateWords = {.monthFirst = true,
                  .lead = "",
                  .leadOf = {},
                  .day = FactsOf(Kind::Ordinal).words[kEnglish],
                  .dayOf = {},
                  .beforeMonth = " ",
                  .beforeYear = ", "},
    .dateWriting = {.dayMonth = kDayMonth, .withYear = kWithYear},
    .priceWords = {.unitOne = "dollar",
                   .unitMany = "dollars",
                   .subOne = "cent",
                   .subMany = "cents",
                   .unitCount = {"%spellout-cardinal"},
                   .subCount = {"%spellout-cardinal"},
                   .connector = " and ",
                   .namesSubAfterUnits = true,
                   .bareSub = {"%spellout-cardinal"}},
    .priceWriting = {.decimals = ".,",
                     .signs = kSigns,
                     .wholes = {},
                     .signFirst = true,
                     .signGap = "",
                     .decimalShown = '.'},
    .phone = {.fixed = "21",
              .written = "(###) ###-####",
              .read = "### ### ####",
              .digits = kDigits,
              .groupNumber = {"%spellout-cardinal"},
              .countryCode = "1",
              .trunkZero = false,
              .firstDrawn = "023456789",
              .secondDrawn = "23456789"},
    .atStart = {},
};

} // namespace dates

// (end of the dates, prices and phone numbers)

} // namespace tavro
