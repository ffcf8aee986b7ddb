// The mistakes learners of Italian make in writing numbers down from their
// words. For a teacher to review: each row names its source.
#include "engine/mistakes/tables.h"

#include <array>

namespace tavro::mistakes {
namespace {

constexpr std::array kRows = {
    // sessanta and settanta differ in one consonant of the first syllable
    // (Treccani, Vocabolario della lingua italiana, "sessanta", "settanta").
    KnownMistake{MistakePattern::SoundAlike,
                 "{lower} and {higher} sound alike: {lowerWords} / {higherWords}",
                 "Treccani, Vocabolario", kSixtiesAndSeventies},
    kHundredsDropped,
    kThousandsDropped,
    kWrittenAsSaid,
};

} // namespace

const MistakeTable kItalianMistakes = {kRows.data(), kRows.size()};

} // namespace tavro::mistakes
