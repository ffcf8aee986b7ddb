// Where an export goes, as a file: the name the learner gave, every link in
// it followed by the program itself, never onto one of the program's own
// files or into its own folders, and a file put in place only once whole.
#pragma once

#include "engine/result.h"

#include <functional>
#include <string>
#include <vector>

class QIODevice;

namespace tavro::progress {

// The places an export must never write, as the system names them (bytes,
// not text): files (the progress file and its journals, the settings file)
// and folders (the progress folder and the settings folder), every file in
// them included. They are compared by device and inode, so that no other
// name of them (a link, a hard link, "..") gets through. The program, which
// knows where both are kept, gives them.
struct NeverWritten {
    std::vector<std::string> files;
    std::vector<std::string> folders;
};

// Writes what `write` gives to `target`, a name as the system spells it,
// used byte for byte: "-" is standard output; a named pipe or a device is
// written into as it is; a regular file (there or not) is written into a
// file of no name in its folder that takes the name only once whole, an
// existing one keeping its mode; a folder or anything else is refused. A
// name leading to one of the places of `never`, or through another user's
// link in a world-writable sticky folder, is refused before anything is
// written. A failure of `write` leaves no file; any failure is one line
// naming the target and why.
Status WriteExport(const std::string& target, const NeverWritten& never,
                   const std::function<Status(QIODevice&)>& write);

} // namespace tavro::progress
