// The program's command line: the learner's options for one run.
#pragma once

#include "learner_options.h"

#include <optional>

namespace tavro {

// The options given, or nothing after saying in one line on the error
// output what is wrong with the command line.
std::optional<learn::LearnerOptions> ReadCommandLine(int argc, char** argv);

} // namespace tavro
