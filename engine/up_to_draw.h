// Numbers drawn evenly from 0 up to a limit the learner chose, so that a
// beginner can start with small numbers. The program's own number source
// (number_source.h) stays as it is for the learner who chose no limit.
#pragma once

#include "speller/speller.h"

#include <cstdint>
#include <random>

namespace tavro {

// The largest number asked in `language` under the limit `upTo` (1 or
// more): the smaller of the two.
int UpToLimit(Language language, int upTo);

class UpToDraw {
  public:
    explicit UpToDraw(std::uint64_t seed);

    // A number from 0 to UpToLimit(language, upTo), each equally likely.
    int Next(Language language, int upTo);

  private:
    std::mt19937_64 generator_;
};

} // namespace tavro
