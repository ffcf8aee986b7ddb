// The mistakes learners of French make in writing numbers down from their
// words. For a teacher to review: each row names its source.
#include "engine/mistakes/tables.h"

#include <array>

namespace tavro::mistakes {
namespace {

constexpr std::array kRows = {
    // From 70 French counts on from sixty, "soixante-dix" (60 + 10), and
    // from 80 by twenties, "quatre-vingts" (4 x 20), "quatre-vingt-dix"
    // (4 x 20 + 10) (Grevisse and Goosse, Le Bon Usage, the cardinal
    // numerals; Académie française, Dictionnaire, 9th ed., "soixante-dix",
    // "quatre-vingts"). Children write the parts as heard: 6010, 420, 42010
    // (Seron and Fayol, "Number transcoding in children: a functional
    // analysis", British Journal of Developmental Psychology 12, 1994).
    KnownMistake{MistakePattern::SixtyAndTen, "{rightWords} is {right}: sixty and {rest}",
                 "Grevisse, Le Bon Usage; Seron and Fayol 1994"},
    KnownMistake{MistakePattern::FourTwenties, "{rightWords} is {right}: four twenties{rest}",
                 "Grevisse, Le Bon Usage; Seron and Fayol 1994"},
    // seize and soixante begin with the same sound (Académie française,
    // Dictionnaire, 9th ed., "seize", "soixante").
    KnownMistake{MistakePattern::SoundAlike,
                 "{lower} and {higher} begin alike: {lowerWords} / {higherWords}",
                 "Acad\xE9"
                 "mie fran\xE7"
                 "aise, Dictionnaire",
                 "16 60"},
    kHundredsDropped,
    kThousandsDropped,
    kWrittenAsSaid,
};

} // namespace

const MistakeTable kFrenchMistakes = {kRows.data(), kRows.size()};

} // namespace tavro::mistakes
