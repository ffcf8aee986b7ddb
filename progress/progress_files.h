// The progress file as a file: whose it is, who may read it, and where a
// damaged one is kept (where an export goes: export_file.h). Only the
// learner's own regular files are written (engine/own_file.h), and they are
// the learner's alone.
#pragma once

#include "engine/result.h"

#include <QString>

#include <memory>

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

} // namespace tavro::progress
