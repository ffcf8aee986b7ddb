// Numbers drawn evenly from 0 up to a limit the learner chose, so that a
// beginner can start with small numbers. The program's own number source
// (number_source.h) stays as it is for the learner who chose no limit.
#pragma once

#include "engine/kinds.h"
#include "speller/speller.h"

#include <cstdint>
#include <random>

namespace tavro {

// The largest number asked in `language` under the limit `upTo` (1 or
// more): the smaller of the two.
int UpToLimit(Language language, int upTo);

// The values a kind draws under the limit `upTo` (0: no limit chosen).
struct KindRange {
    int first = 0;
    int last = 0;
};
// The kind's first to last, its last made min(upTo, lastUpTo) where the
// kind takes a limit and one is chosen, never below its first.
KindRange RangeOf(Kind kind, int upTo);

// The value the index-th of a kind's draws asks in `language`: the index
// itself, or what a phrase kind makes of it.
int KindValueAt(Kind kind, Language language, int index);

class UpToDraw {
  public:
    explicit UpToDraw(std::uint64_t seed);

    // A number from 0 to UpToLimit(language, upTo), each equally likely.
    int Next(Language language, int upTo);

    // A value of `kind` (not Numbers) in RangeOf(kind, upTo): each value
    // equally likely, or where the kind says so each count of digits, then
    // each value of that many digits.
    int NextOf(Kind kind, int upTo);
    // The same draw, the value asked in `language` (a phrase kind's ValueIn).
    int NextOf(Kind kind, Language language, int upTo);

  private:
    // The index drawn: first to last of RangeOf(kind, upTo).
    int NextIndexOf(Kind kind, int upTo);

    std::mt19937_64 generator_;
};

} // namespace tavro
