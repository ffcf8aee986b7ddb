// Placeholder until the Italian rules are written: spells nothing.
#include "frame.h"

namespace tavro {

SpellerOutput& SpellItalian(SpellerOutput& out) {
    WordsBuffer.Wipe();
    out.Clear();
    return out;
}

} // namespace tavro
