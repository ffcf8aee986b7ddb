// Placeholder until the Spanish rules are written: spells nothing.
#include "frame.h"

namespace tavro {

SpellerOutput& SpellSpanish(SpellerOutput& out) {
    WordsBuffer.Wipe();
    out.Clear();
    return out;
}

} // namespace tavro
