// The speller of the tests' ninth language: each digit's word in turn, from
// the first digit on, over the same frame as the program's spellers.
#pragma once

#include "speller/speller.h"

namespace tavro::test {

SpellerOutput& SpellDigitByDigit(SpellerOutput& out);

} // namespace tavro::test
