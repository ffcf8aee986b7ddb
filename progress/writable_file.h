// The progress file opened to be written: nothing is written before it is
// known to be this program's (an older schema is brought up) and readable
// where it will be written; a damaged file is repaired first, an index
// rebuilt in place or every readable row carried into a fresh file.
#pragma once

#include "engine/result.h"
#include "engine/review_queue.h"

#include <QString>

#include <memory>
#include <vector>

namespace tavro::progress {

class SqlConnection;

// The review queue as the file holds it, in the order it was stored. An
// item of a language or kind this program does not know is left out, never
// taken for another.
Result<std::vector<ReviewItem>> ReadQueue(SqlConnection& connection);

// A file ready to be written: its connection, the queue it holds, and what
// a repair made of it, to be told.
struct WritableFile {
    std::unique_ptr<SqlConnection> connection;
    std::vector<ReviewItem> queue;
    QString told;
};

// Opens the file at `path` once; a busy file's failure says so, to be tried
// again.
Result<WritableFile> OpenOnce(const QString& path);

// What a repair leaves: the connection to go on with, and what the learner
// is told (nothing where nothing was lost or moved).
struct Repair {
    std::unique_ptr<SqlConnection> connection;
    QString told;
};

// A file SQLite found damaged (`met`): an index whose pages read is rebuilt
// in place; otherwise the file is kept aside, as it was, and what it still
// holds goes on in a fresh one: a file with a page that cannot be read is
// never written.
Result<Repair> Repaired(std::unique_ptr<SqlConnection> connection, const QString& path,
                        const Failure& met);

} // namespace tavro::progress
