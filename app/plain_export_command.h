// `tavro --export-progress FILE` answered by the program's own small
// command (app/launcher.cpp) without loading Qt or the window: where the
// command line, the learner's folders and the file are the plain case
// (progress/plain_export.h); everything else is left to the program.
#pragma once

#include <optional>

namespace tavro {

// The exit status where the export was done here; nothing, having written
// nothing, where it is left to the program.
std::optional<int> ExportedPlainly(int argc, const char* const* argv);

} // namespace tavro
