// The mistakes learners of English make in writing numbers down from their
// words. For a teacher to review: each row names its source.
#include "engine/mistakes/tables.h"

#include <array>

namespace tavro::mistakes {
namespace {

constexpr std::array kRows = {
    // thirteen /θɜːˈtiːn/ and thirty /ˈθɜːti/ differ only in the stress and
    // the closing -n (Cambridge English Pronouncing Dictionary, 18th ed.,
    // "thirteen", "thirty"; the -teen / -ty pairs of every pronunciation
    // course, e.g. Hancock, English Pronunciation in Use, Intermediate).
    KnownMistake{MistakePattern::SoundAlike,
                 "{lower} and {higher} sound alike: {lowerWords} / {higherWords}",
                 "Cambridge English Pronouncing Dictionary; Hancock, English Pronunciation in Use",
                 kTeensAndTens},
    kHundredsDropped,
    kThousandsDropped,
    kWrittenAsSaid,
};

} // namespace

const MistakeTable kEnglishMistakes = {kRows.data(), kRows.size()};

} // namespace tavro::mistakes
