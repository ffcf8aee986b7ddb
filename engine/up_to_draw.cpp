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

KindRange RangeOf(Kind kind, int upTo) {
    const KindFacts& facts = FactsOf(kind);
    KindRange range{facts.first, facts.last};
    if (facts.lastUpTo != 0 && upTo > 0) {
        range.last = std::clamp(upTo, facts.first, facts.lastUpTo);
    }
    return range;
}

namespace {

int DigitCount(int value) {
    int digits = 1;
    for (; value >= 10; value /= 10) {
        ++digits;
    }
    return digits;
}

int SmallestOfDigits(int digits) {
    int smallest = 1;
    for (int digit = 1; digit < digits; ++digit) {
        smallest *= 10;
    }
    return smallest;
}

} // namespace

// A phrase kind's draw is the index of one of its values, which the kind
// turns into the value. Where each count of digits is equally likely, the count is drawn first and
// the value then among those of that many digits that lie in the range.
int UpToDraw::NextOf(Kind kind, int upTo) {
    const int index = NextIndexOf(kind, upTo);
    const PhraseKind* phrase = FactsOf(kind).phrase;
    return phrase == nullptr ? index : phrase->ValueAt(index);
}

int UpToDraw::NextOf(Kind kind, Language language, int upTo) {
    return KindValueAt(kind, language, NextIndexOf(kind, upTo));
}

int KindValueAt(Kind kind, Language language, int index) {
    const PhraseKind* phrase = FactsOf(kind).phrase;
    return phrase == nullptr ? index : phrase->ValueIn(language, index);
}

int UpToDraw::NextIndexOf(Kind kind, int upTo) {
    const KindRange range = RangeOf(kind, upTo);
    KindRange drawn = range;
    if (FactsOf(kind).evenDigitCounts) {
        std::uniform_int_distribution<int> counts(DigitCount(range.first), DigitCount(range.last));
        const int digits = counts(generator_);
        drawn.first = std::max(range.first, SmallestOfDigits(digits));
        drawn.last = std::min(range.last, SmallestOfDigits(digits + 1) - 1);
    }
    std::uniform_int_distribution<int> values(drawn.first, drawn.last);
    return values(generator_);
}

} // namespace tavro
