/*
 * Clamps the learner's limit and draws evenly below it from one seeded generator.
 */
#include "engine/up_to_draw.h"

#include "engine/drill.h"

#include <algorithm>

namespace tavro {

int UpToLimit(Language language, int upTo) {
    return std::clamp(upTo, 0, LargestNumberIn(language));
}

UpToDraw::UpToDraw(std::uint64_t seed) : generator_(seed) {}

int UpToDraw::Next(Language language, int upTo) {
    // Both ends are included; a negative limit becomes 0.
    std::uniform_int_distribution<int> numbers(0, UpToLimit(language, upTo));
    return numbers(generator_);
}

} // namespace tavro
