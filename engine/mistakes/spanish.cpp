// The mistakes learners of Spanish make in writing numbers down from their
// words. For a teacher to review: each row names its source.
#include "engine/mistakes/tables.h"

#include <array>

namespace tavro::mistakes {
namespace {

constexpr std::array kRows = {
    // sesenta and setenta differ in one consonant of the first syllable
    // (Real Academia Española, Diccionario de la lengua española, "sesenta", "setenta").
    KnownMistake{MistakePattern::SoundAlike,
                 "{lower} and {higher} sound alike: {lowerWords} / {higherWords}",
                 "Real Academia Espa\xF1ola, Diccionario", kSixtiesAndSeventies},
    kHundredsDropped,
    kThousandsDropped,
    kWrittenAsSaid,
};

} // namespace

const MistakeTable kSpanishMistakes = {kRows.data(), kRows.size()};

} // namespace tavro::mistakes
