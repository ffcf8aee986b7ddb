// Placeholder until the Dutch rules are written: spells nothing.
#include "frame.h"

namespace tavro {

SpellerOutput& SpellDutch(SpellerOutput& out) {
    WordsBuffer.Wipe();
    out.Clear();
    return out;
}

} // namespace tavro
