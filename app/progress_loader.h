// Finds the progress module (libtavro-progress.so) the first time the
// learner asks for the progress: in <bin>/../lib/tavro/, where both the
// build tree and the installed package keep it.
#pragma once

#include "progress/progress_module.h"

#include <string>

namespace tavro {

// The module, or nullptr with the reason in `problem`.
const progress::ProgressModule* LoadProgressModule(std::string* problem);

} // namespace tavro
