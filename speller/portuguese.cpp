// Placeholder until the Portuguese rules are written: spells nothing.
#include "frame.h"

namespace tavro {

SpellerOutput& SpellPortuguese(SpellerOutput& out) {
    WordsBuffer.Wipe();
    out.Clear();
    return out;
}

} // namespace tavro
