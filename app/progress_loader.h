// Where the progress is kept, and the progress module (libtavro-progress.so)
// found the first time the learner asks for the progress: in the program's
// private library folder, where both the build tree and the installed
// package keep it.
#pragma once

#include "engine/result.h"
#include "progress/progress_module.h"

#include <QString>

namespace tavro {

// The progress file: ~/.local/share/tavro/progress.sqlite, or under an
// absolute $XDG_DATA_HOME (engine/xdg_home.h). Without a home folder, a
// failure that ends a sentence ("there is no home folder (HOME is not
// set)"): nothing is kept.
Result<QString> ProgressPath();

// Where an export must never write: the progress file and its journals, the
// settings file, and the folders of both.
progress::NeverWritten NeverWrittenPlaces();

// What the learner sees of a long rebuild of the patterns' memory: a box
// with its progress, shown once there is much to do and closed when done.
progress::RebuildProgress RebuildShownInABox();

// The module's table, loaded once; never unloaded.
Result<const progress::ProgressModule*> LoadProgressModule();

} // namespace tavro
