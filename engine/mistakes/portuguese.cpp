// The mistakes learners of Portuguese make in writing numbers down from their
// words. For a teacher to review: each row names its source.
#include "engine/mistakes/tables.h"

#include <array>

namespace tavro::mistakes {
namespace {

constexpr std::array kRows = {
    // sessenta and setenta differ in one consonant of the first syllable
    // (Dicionário Priberam da Língua Portuguesa, "sessenta", "setenta").
    KnownMistake{MistakePattern::SoundAlike,
                 "{lower} and {higher} sound alike: {lowerWords} / {higherWords}",
                 "Priberam, Dicion\xE1rio", kSixtiesAndSeventies},
    kHundredsDropped,
    kThousandsDropped,
    kWrittenAsSaid,
};

} // namespace

const MistakeTable kPortugueseMistakes = {kRows.data(), kRows.size()};

} // namespace tavro::mistakes
