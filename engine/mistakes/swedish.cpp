// The mistakes learners of Swedish make in writing numbers down from their
// words. For a teacher to review: each row names its source.
#include "engine/mistakes/tables.h"

#include <array>

namespace tavro::mistakes {
namespace {

constexpr std::array kRows = {
    // fjorton and fyrtio, tretton and trettio: the -ton and -tio endings
    // (Svenska Akademiens ordlista, 14th ed., "fjorton", "fyrtio"; spoken
    // "fyrti", "tretti").
    KnownMistake{MistakePattern::SoundAlike,
                 "{lower} and {higher} sound alike: {lowerWords} / {higherWords}",
                 "Svenska Akademiens ordlista", kTeensAndTens},
    kHundredsDropped,
    kThousandsDropped,
    kWrittenAsSaid,
};

} // namespace

const MistakeTable kSwedishMistakes = {kRows.data(), kRows.size()};

} // namespace tavro::mistakes
