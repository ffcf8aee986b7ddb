// The rule for a file the program writes in the learner's name: only the
// learner's own regular file (or folder), looked at without following a
// symbolic link, so that nothing is written into another program's or
// another user's file through a name that points there. The settings file
// and the progress store both go by it.
#pragma once

#include "engine/result.h"

#include <string>

namespace tavro {

// Nothing where `path` is missing or is a regular file of the learner's own;
// otherwise why it is not, naming the path: "<path> is a symbolic link",
// "... is a folder", "... is not a regular file", "... belongs to another
// user", "... cannot be examined".
Status OwnRegularFileOrNone(const std::string& path);

// Nothing where `path` is a folder of the learner's own (not a link to one);
// otherwise why it is not, naming the path.
Status OwnFolder(const std::string& path);

} // namespace tavro
