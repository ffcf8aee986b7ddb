// Placeholder until the German rules are written: spells nothing.
#include "frame.h"

namespace tavro {

SpellerOutput& SpellGerman(SpellerOutput& out) {
    WordsBuffer.Wipe();
    out.Clear();
    return out;
}

} // namespace tavro
