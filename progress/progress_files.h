// The progress file as a file: whose it is, who may read it, where a damaged
// one is kept, and where an export goes. Only the learner's own regular
// files are written (engine/own_file.h), and they are the learner's alone.
#pragma once

#include "engine/result.h"

#include <QString>

#include <functional>
#include <memory>

class QIODevice;
class QTemporaryDir;

namespace tavro::progress {

// The files SQLite keeps beside the progress file.
inline constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm"};

// Nothing where the file, its companions and its folder are all the
// learner's own (the file and companions may be missing); otherwise why
// not, naming the path, in the learner's words.
Status OwnFiles(const QString& path);

// Makes the folder (0700) and an empty file (0600) where they are missing,
// and takes the other users' access from those already there, whatever
// the umask: the answers are the learner's alone. Checks OwnFiles first.
Status MakePrivate(const QString& path);

// Moves the file and its companions aside, never over another file:
// "<path>.damaged-<UTC time>", with "-2", "-3"... where that name is taken.
// The name given, or an empty one where the file could not be moved.
QString KeepAside(const QString& path);

// A private copy of the file and its write-ahead journal, for reading a
// file whose folder cannot take the journal's index: the copy's folder, or
// nothing where it could not be made.
std::unique_ptr<QTemporaryDir> PrivateCopy(const QString& path);

// Writes what `write` gives to `target`: "-" is standard output; a named
// pipe or a device is written into as it is; an existing regular file is
// replaced only once the whole is written, keeping its mode; a folder or
// anything else is refused. A failure of `write` leaves no file; a failure
// to write says the cause in one line naming the target.
Status WriteExport(const QString& target, const std::function<Status(QIODevice&)>& write);

} // namespace tavro::progress
