// The mistakes learners of German make in writing numbers down from their
// words. For a teacher to review: each row names its source.
#include "engine/mistakes/tables.h"

#include <array>

namespace tavro::mistakes {
namespace {

constexpr std::array kRows = {
    // German says the units before the tens, "zweiundvierzig" for 42, and
    // learners and children write them in the order heard, 24 (Duden, Die
    // Grammatik, the cardinal numbers; Zuber, Pixner, Moeller and Nuerk, "On
    // the language specificity of basic number processing: transcoding in a
    // language with inversion", Journal of Experimental Child Psychology
    // 102(1), 2009: the inversion errors).
    KnownMistake{MistakePattern::TensUnitsSwapped,
                 "tens and units swapped: in German the units come first",
                 "Duden, Die Grammatik; Zuber et al. 2009"},
    // vierzehn and vierzig share their first syllable and differ in the
    // ending, -zehn and -zig (Duden, Die deutsche Rechtschreibung, "vierzehn",
    // "vierzig").
    KnownMistake{MistakePattern::SoundAlike,
                 "{lower} and {higher} sound alike: {lowerWords} / {higherWords}",
                 "Duden, Die deutsche Rechtschreibung", kTeensAndTens},
    kHundredsDropped,
    kThousandsDropped,
    kWrittenAsSaid,
};

} // namespace

const MistakeTable kGermanMistakes = {kRows.data(), kRows.size()};

} // namespace tavro::mistakes
