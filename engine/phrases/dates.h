// Dates, prices and phone numbers: the three kinds said as phrases of
// everyday life. Each language's rules for them are data, one set per
// language in engine/phrases/<language>.cpp beside their references; the
// kinds' code, free of any language, reads them (engine/date_kind.cpp,
// engine/price_kind.cpp, engine/phone_kind.cpp). Text is Windows-1252.
#pragma once

#include "engine/kinds.h"
#include "engine/phrases/date_kinds.h"
#include "speller/languages.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tavro::dates {

// ------------------------------------------------------------------ Dates

// A day said in a word of its own, or a lead that differs for some days.
struct DayWord {
    int day;
    std::string_view words;
};

struct DateWords {
    bool monthFirst;       // "March twenty-first" rather than "the twenty-first of March"
    std::string_view lead; // before the day: "der ", "le ", "el ", "den "
    // Days whose lead differs: the Italian elision, "l'otto", "l'undici".
    std::span<const DayWord> leadOf;
    KindWords day;                  // the day's number: an ordinal or a cardinal rule set
    std::span<const DayWord> dayOf; // days said otherwise: "premier", "primo", "één"
    std::string_view beforeMonth;   // " de " in Spanish and Portuguese, else " "
    std::string_view beforeYear;    // ", " in English, " de " in Spanish and Portuguese
};

// How a date is written in digits: patterns of letters, 'd' the day and
// 'm' the month (one or two digits, a leading zero allowed), 'D' and 'M' the
// same in two digits, 'Y' the year in four; any other character stands for
// itself. The first pattern of each list is the one shown.
struct DateWriting {
    std::span<const std::string_view> dayMonth;
    std::span<const std::string_view> withYear;
};

// ----------------------------------------------------------------- Prices

struct PriceWords {
    std::string_view unitOne, unitMany; // "dollar", "dollars"; "Euro", "Euro"
    std::string_view subOne, subMany;   // "cent", "cents"; "öre", "öre"
    KindWords unitCount;                // the count before the unit: "un euro", "en krona"
    KindWords subCount;                 // the count before the smaller coin: "ett öre"
    // Between the units and the smaller coin's count, and whether that coin
    // is named there: "three dollars and fifty cents", "drei Euro fünfzig".
    std::string_view connector;
    bool namesSubAfterUnits;
    KindWords bareSub; // the smaller count where it stands alone: "fünfzig", "veintiuno"
};

struct PriceWriting {
    std::string_view decimals; // the marks before the cents: ",." (and ':' in Swedish)
    std::span<const std::string_view> signs;  // "$"; "€", "EUR"; "kr", "SEK"
    std::span<const std::string_view> wholes; // marks for no cents: ",-" (after the units)
    bool signFirst;                           // the form shown: "$3.50", "€ 3,50" or "3,50 €"
    std::string_view signGap;                 // between the sign and the amount in the form shown
    char decimalShown;
};

// ---------------------------------------------------------- Phone numbers

// A number of the country: its fixed leading digits, then the eight digits
// the kind draws. Patterns: '#' one digit, anything else itself.
struct PhoneFormat {
    std::string_view fixed;   // "06"; the digits before the drawn ones
    std::string_view written; // "## ## ## ## ##", "(###) ###-####"
    // The groups as read, blanks between them: a group of '#' digit by
    // digit, a group of 'n' as a number ("douze"), leading zeros as digits.
    std::string_view read;
    const std::string_view* digits; // the ten digit words, 0 to 9
    KindWords groupNumber;          // a group said as a number
    std::string_view countryCode;   // "33"; "+33 6 12 34 56 78" also taken
    bool trunkZero;                 // the national number's first 0 is left out after the code
    // The digits the first two drawn digits may be where the country's
    // plan allows only some (empty: any): a United States exchange begins
    // with 2 to 9.
    std::string_view firstDrawn;
    std::string_view secondDrawn;
};

// Respellings at the start of the phrase: Dutch "Eén" for "één".
struct StartRespelling {
    std::string_view from;
    std::string_view to;
};

// One language's rules for the three kinds.
struct Rules {
    DateWords dateWords;
    DateWriting dateWriting;
    PriceWords priceWords;
    PriceWriting priceWriting;
    PhoneFormat phone;
    std::span<const StartRespelling> atStart;
};

extern const Rules kEnglishRules;
extern const Rules kGermanRules;
extern const Rules kSpanishRules;
extern const Rules kFrenchRules;
extern const Rules kItalianRules;
extern const Rules kSwedishRules;
extern const Rules kDutchRules;
extern const Rules kPortugueseRules;

// The rules of a language of the table, or nullptr.
const Rules* RulesOf(Language language);

// The words of `value` by a language's rule set and correction.
std::string Said(const KindWords& words, Language language, int value, const SpellOut& spellOut);

// The phrase with the language's respelling of its start.
std::string Respelled(const Rules& rules, std::string words);

// The text without blanks at its ends.
std::string_view TrimmedText(std::string_view text);

} // namespace tavro::dates
