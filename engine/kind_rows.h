// The kinds of number, one row each, in the order of the Kind enum. The
// stored codes are those of progress files already written: a row's code
// never changes, and a new kind takes a code no row has had.
// Included by engine/kinds.h, after KindFacts.
#pragma once

#include "engine/kind_rules.h"
#include "engine/time_kinds.h"

#include <array>

namespace tavro {

inline constexpr std::array kKinds = std::to_array<KindFacts>({
    {.option = "numbers",
     .menuText = "&Numbers",
     .name = "Numbers",
     .storedCode = 0,
     .first = 0,
     .last = 0,
     .lastUpTo = 0,
     .evenDigitCounts = false,
     .answers = AnswerForm::TableDigits,
     .hintLead = "",
     .hintExample = 0,
     .words = {}},
    {.option = "ordinal",
     .menuText = "&Ordinals",
     .name = "Ordinals",
     .storedCode = 1,
     .first = 1,
     .last = 100,
     .lastUpTo = 1000,
     .evenDigitCounts = false,
     .answers = AnswerForm::Ordinal,
     .hintLead = "Type the number: ",
     .hintExample = 21,
     .words = {{
         {"%spellout-ordinal"},                                   // English
         {"%spellout-ordinal"},                                   // German
         {"%spellout-ordinal-masculine"},                         // Spanish
         {"%spellout-ordinal-masculine", FrenchTraditionalWords}, // French
         {"%spellout-ordinal-masculine", ItalianOrdinalElision},  // Italian
         // The neuter's "första", the dictionary form, not the masculine's "förste".
         {"%spellout-ordinal-neuter", SwedishOrdinalInOneWord}, // Swedish
         {"%spellout-ordinal"},                                 // Dutch
         {"%spellout-ordinal-masculine"},                       // Portuguese
     }}},
    {.option = "year",
     .menuText = "&Years",
     .name = "Years",
     .storedCode = 2,
     .first = 1100,
     .last = 2099,
     .lastUpTo = 0,
     .evenDigitCounts = false,
     .answers = AnswerForm::Digits,
     .hintLead = "Type the year: ",
     .hintExample = 1999,
     .words = {{
         {"%spellout-numbering-year"}, // English
         {"%spellout-numbering-year"}, // German
         {"%spellout-numbering-year"}, // Spanish
         // Years are said as cardinals, not ICU's year rules' "dix-neuf-cent".
         {"%spellout-cardinal-masculine", FrenchYearWords},    // French
         {"%spellout-numbering-year"},                         // Italian
         {"%spellout-numbering-year", SwedishYearInThousands}, // Swedish
         {"%spellout-numbering-year", DutchYearInHundreds},    // Dutch
         {"%spellout-numbering-year"},                         // Portuguese
     }}},
    {.option = "big",
     .menuText = "&Big numbers",
     .name = "Big numbers",
     .storedCode = 3,
     .first = 1000,
     .last = 999'999'999,
     .lastUpTo = 999'999'999,
     .evenDigitCounts = true,
     .answers = AnswerForm::Grouped,
     .hintLead = "Type the digits: ",
     .hintExample = 1'234'567,
     .words = {{
         {"%spellout-cardinal"},  // English
         {"%spellout-numbering"}, // German
         // Counting's "mil uno", not the adjective's "mil un" before a noun.
         {"%spellout-numbering"},                                  // Spanish
         {"%spellout-cardinal-masculine", FrenchTraditionalWords}, // French
         {"%spellout-numbering"},                                  // Italian
         {"%spellout-numbering", SwedishBigInWords},               // Swedish
         {"%spellout-cardinal", DutchBlankAfterThousand},          // Dutch
         {"%spellout-cardinal-masculine"},                         // Portuguese
     }}},
    // The phrase kinds number their values by index: a clock time's is its
    // five-minute step of the day, a temperature's its degrees Celsius.
    {.option = "time",
     .menuText = "&Clock times",
     .name = "Clock times",
     .storedCode = 4,
     .first = 0,
     .last = ClockTimeKind::kLastIndex,
     .lastUpTo = 0,
     .evenDigitCounts = false,
     .answers = AnswerForm::Phrase,
     .hintLead = "Type the time: ",
     .hintExample = 15 * 60 + 45,
     .words = {},
     .phrase = &kClockTimeKind},
    {.option = "time24",
     .menuText = "&24-hour times",
     .name = "24-hour times",
     .storedCode = 5,
     .first = 0,
     .last = Time24Kind::kLastIndex,
     .lastUpTo = 0,
     .evenDigitCounts = false,
     .answers = AnswerForm::Phrase,
     .hintLead = "Type the time: ",
     .hintExample = 15 * 60 + 45,
     .words = {},
     .phrase = &kTime24Kind},
    {.option = "temperature",
     .menuText = "&Temperatures",
     .name = "Temperatures",
     .storedCode = 6,
     .first = TemperatureKind::kFirstIndex,
     .last = TemperatureKind::kLastIndex,
     .lastUpTo = 0,
     .evenDigitCounts = false,
     .answers = AnswerForm::Phrase,
     .hintLead = "Type the temperature: ",
     .hintExample = -3,
     .words = {},
     .phrase = &kTemperatureKind},
});

} // namespace tavro
