// The progress file's schema: each version's statements from the one before
// it, and the one way a file is brought up to this program's version.
#pragma once

#include "engine/result.h"

namespace tavro::progress {

class SqlConnection;

// The file's schema version (PRAGMA user_version); a failure where it is
// not an SQLite file.
Result<int> SchemaVersion(SqlConnection& connection);

// Brings the file up to this program's schema in one transaction taken with
// the write lock, in which the version is read again: another window may
// have brought it up meanwhile. A file of this version is left as it is.
Status Migrate(SqlConnection& connection);

} // namespace tavro::progress
