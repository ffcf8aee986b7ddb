// The mistakes learners of Dutch make in writing numbers down from their
// words. For a teacher to review: each row names its source.
#include "engine/mistakes/tables.h"

#include <array>

namespace tavro::mistakes {
namespace {

constexpr std::array kRows = {
    // Dutch says the units before the tens, "tweeënveertig" for 42 (E-ANS,
    // Algemene Nederlandse Spraakkunst, 6.2 "Hoofdtelwoorden"), and the
    // order heard is written down as 24 (Van der Ven, Klaiber and van der
    // Maas, "Four and twenty blackbirds: how transcoding ability mediates the
    // relationship between visuospatial working memory and math in a
    // language with inversion", Educational Psychology 37(4), 2017).
    KnownMistake{MistakePattern::TensUnitsSwapped,
                 "tens and units swapped: in Dutch the units come first",
                 "E-ANS 6.2; Van der Ven et al. 2017"},
    // veertien and veertig differ only in the ending, -tien and -tig
    // (Woordenlijst Nederlandse Taal, "veertien", "veertig").
    KnownMistake{MistakePattern::SoundAlike,
                 "{lower} and {higher} sound alike: {lowerWords} / {higherWords}",
                 "Woordenlijst Nederlandse Taal", kTeensAndTens},
    kHundredsDropped,
    kThousandsDropped,
    kWrittenAsSaid,
};

} // namespace

const MistakeTable kDutchMistakes = {kRows.data(), kRows.size()};

} // namespace tavro::mistakes
