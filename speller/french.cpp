// Placeholder until the French rules are written: spells nothing.
#include "frame.h"

namespace tavro {

SpellerOutput& SpellFrench(SpellerOutput& out) {
    WordsBuffer.Wipe();
    out.Clear();
    return out;
}

} // namespace tavro
