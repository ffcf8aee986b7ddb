// Placeholder until the Swedish rules are written: spells nothing.
#include "frame.h"

namespace tavro {

SpellerOutput& SpellSwedish(SpellerOutput& out) {
    WordsBuffer.Wipe();
    out.Clear();
    return out;
}

} // namespace tavro
