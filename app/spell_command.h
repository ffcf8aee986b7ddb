// tavro --spell LANG [--kind KIND] VALUE: the words the program shows for a
// value, printed in one line of UTF-8 without opening a display.
#pragma once

#include "app/command_line.h"
#include "engine/kinds.h"

namespace tavro {

// The words of the request's value in its language as `kind`: for the
// original's numbers the language's word table as the drill shows it (its
// closing blanks left out), for another kind the kind's words. The answer
// on standard output and status 0, or one line saying what is wrong and
// status 2.
CommandLineOutcome Spelled(const SpellRequest& request, Kind kind);

} // namespace tavro
