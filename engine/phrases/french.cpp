// French words for the kinds said as phrases: how the language tells the time,
// says a temperature, a date, a price and a phone number. Each rule names
// the grammar, style guide or language authority it follows, so that a
// speaker of the language can check it against its source.
#include "engine/phrase_kind.h"
#include "engine/phrases/times.h"

namespace tavro {

// Clock times, times on the 24-hour clock and temperatures.

namespace times {
namespace {

// "Midi" and "minuit" are masculine: their half is "demi".
constexpr Replacement kMasculineHalves[] = {
    {"midi et demie", "midi et demi"},
    {"minuit et demie", "minuit et demi"},
};

// Académie française, Dictionnaire (9th ed.), "heure", "quart", "midi",
// "minuit" and "demi": "trois heures et quart", "quatre heures moins le
// quart", "une heure", "midi", "minuit"; "deux heures et demie", but "midi
// et demi" and "minuit et demi", "demi" agreeing with the masculine of
// "midi" and "minuit". The minutes after the hour to the half, then to the
// coming hour with "moins".
constexpr ClockWords kClock = {
    .hours = {{
        {"une heure", "", "une heure"},
        {"deux heures", "", "deux heures"},
        {"trois heures", "", "trois heures"},
        {"quatre heures", "", "quatre heures"},
        {"cinq heures", "", "cinq heures"},
        {"six heures", "", "six heures"},
        {"sept heures", "", "sept heures"},
        {"huit heures", "", "huit heures"},
        {"neuf heures", "", "neuf heures"},
        {"dix heures", "", "dix heures"},
        {"onze heures", "", "onze heures"},
        {"douze heures", "", "douze heures"},
    }},
    .noon = {"midi", "", "midi"},
    .midnight = {"minuit", "", "minuit"},
    .phrases = {{
        {0, false, "{w}"},
        {5, false, "{h} cinq"},
        {10, false, "{h} dix"},
        {15, false, "{h} et quart"},
        {20, false, "{h} vingt"},
        {25, false, "{h} vingt-cinq"},
        {30, false, "{h} et demie"},
        {35, true, "{h} moins vingt-cinq"},
        {40, true, "{h} moins vingt"},
        {45, true, "{h} moins le quart"},
        {50, true, "{h} moins dix"},
        {55, true, "{h} moins cinq"},
    }},
    .replacements = kMasculineHalves,
};

// Grevisse, Le Bon usage, "heure" and "zéro": on the 24-hour clock the hour
// with "heure(s)", the singular for zéro and une ("zéro heure", "une
// heure"), "vingt et une heures" in the traditional spelling, then the
// minutes, feminine like "minute" ("quinze heures quarante-cinq", "deux
// heures une").
constexpr NumberWord kHours[] = {
    {0, "z\xE9ro heure"},        {1, "une heure"},          {2, "deux heures"},
    {3, "trois heures"},         {4, "quatre heures"},      {5, "cinq heures"},
    {6, "six heures"},           {7, "sept heures"},        {8, "huit heures"},
    {9, "neuf heures"},          {10, "dix heures"},        {11, "onze heures"},
    {12, "douze heures"},        {13, "treize heures"},     {14, "quatorze heures"},
    {15, "quinze heures"},       {16, "seize heures"},      {17, "dix-sept heures"},
    {18, "dix-huit heures"},     {19, "dix-neuf heures"},   {20, "vingt heures"},
    {21, "vingt et une heures"}, {22, "vingt-deux heures"}, {23, "vingt-trois heures"},
};

// Académie française, "Dire, ne pas dire" and Dictionnaire, "degré" and
// "zéro": the plural begins at two, "zéro degré", "un degré", "moins trois
// degrés", "vingt et un degrés".
constexpr int kDegreesInSingular[] = {0, 1};

// Lexique des règles typographiques en usage à l'Imprimerie nationale,
// "heure": "15 h 45", "15 h"; "15h45" and "15:45" are common beside it.

} // namespace

extern const TimeRules kFrenchTimes = {
    .clock = kClock,
    .time24 = {.pattern = "{H} {M}",
               .wholePattern = "{H}",
               .hourRuleSet = "",
               .minuteRuleSet = "%spellout-cardinal-feminine",
               .minuteZero = "",
               .hourWords = kHours,
               .minuteWords = {},
               .exceptions = {},
               .correction = FrenchTraditionalWords},
    .temperature = {.ruleSet = "%spellout-cardinal-masculine",
                    .minus = "moins ",
                    .singular = "degr\xE9",
                    .plural = "degr\xE9s",
                    .singularNumbers = kDegreesInSingular,
                    .numberWords = {},
                    .correction = FrenchTraditionalWords},
    .writtenTimes = {.shown = " h ",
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
