// Each language's known mistakes, one file a language, in the language
// table's order; engine/mistakes.cpp reads them through KnownMistakesOf.
#pragma once

#include "engine/mistakes.h"

namespace tavro::mistakes {

extern const MistakeTable kEnglishMistakes;
extern const MistakeTable kGermanMistakes;
extern const MistakeTable kSpanishMistakes;
extern const MistakeTable kFrenchMistakes;
extern const MistakeTable kItalianMistakes;
extern const MistakeTable kSwedishMistakes;
extern const MistakeTable kDutchMistakes;
extern const MistakeTable kPortugueseMistakes;

// The mistakes every language's learners make in writing a number down
// from its words: a part left out, or each spoken part written out one
// after the other (Barrouillet, Camos, Perruchet and Seron, "ADAPT: a
// developmental, asemantic, and procedural model for transcoding from
// verbal to Arabic numerals", Psychological Review 111(2), 2004; Power and
// Dal Martello, "The dictation of Italian numerals", Language and
// Cognitive Processes 5(3), 1990).
inline constexpr KnownMistake kHundredsDropped = {
    MistakePattern::HundredsDropped, "a hundred dropped: {rightWords} is {right}",
    "Barrouillet et al. 2004; Power and Dal Martello 1990"};
inline constexpr KnownMistake kThousandsDropped = {
    MistakePattern::ThousandsDropped, "a thousand dropped: {rightWords} is {right}",
    "Barrouillet et al. 2004; Power and Dal Martello 1990"};
inline constexpr KnownMistake kWrittenAsSaid = {
    MistakePattern::WrittenAsSaid, "each part written out: {parts} together make {right}",
    "Barrouillet et al. 2004; Power and Dal Martello 1990"};

// The -teen and -ty numbers of a language, lower first: 13 and 30 to 19
// and 90.
inline constexpr std::string_view kTeensAndTens = "13 30 14 40 15 50 16 60 17 70 18 80 19 90";
// The sixties and the seventies of a language whose 60 and 70 sound alike,
// unit for unit: 60 and 70 to 69 and 79.
inline constexpr std::string_view kSixtiesAndSeventies =
    "60 70 61 71 62 72 63 73 64 74 65 75 66 76 67 77 68 78 69 79";

} // namespace tavro::mistakes
