#include "progress/schema.h"

#include "progress/day_totals.h"
#include "progress/sqlite_connection.h"
#include "progress/sqlite_progress.h"

#include <QVariant>

#include <array>
#include <iterator>
#include <vector>

namespace tavro::progress {
namespace {

// Each schema version's statements, from the version before it. A file of
// an older version is brought up step by step in one transaction, under
// the write lock in which its version was read, so that no two windows
// run the same step.
struct Migration {
    int toVersion;
    std::vector<const char*> statements;
};

const std::array<Migration, 4>& Migrations() {
    static const std::array<Migration, 4> migrations = {{
        {1,
         {"CREATE TABLE IF NOT EXISTS answers(id INTEGER PRIMARY KEY, language INTEGER NOT NULL,"
          " number INTEGER NOT NULL, typed TEXT NOT NULL, right INTEGER NOT NULL,"
          " answered_at_ms INTEGER NOT NULL, local_day TEXT NOT NULL, seconds REAL NOT NULL,"
          " up_to INTEGER NOT NULL, steady INTEGER NOT NULL, review INTEGER NOT NULL)",
          "CREATE INDEX IF NOT EXISTS answers_by_day ON answers(language, local_day, right)",
          "CREATE INDEX IF NOT EXISTS answers_missed ON answers(language, right, number)",
          "CREATE TABLE IF NOT EXISTS review_queue(language INTEGER NOT NULL,"
          " number INTEGER NOT NULL, questions_to_wait INTEGER NOT NULL,"
          " right_in_a_row INTEGER NOT NULL,"
          " PRIMARY KEY(language, number))"}},
        // The kind of number each answer and queue item was asked as, by its
        // stored code: every answer before kinds were kept is a Numbers one
        // (code 0), which the column's default gives without rewriting the
        // rows. The queue is made again under its new key, in its order.
        {2,
         {"ALTER TABLE answers ADD COLUMN kind INTEGER NOT NULL DEFAULT 0",
          "DROP INDEX answers_by_day", "DROP INDEX answers_missed",
          "CREATE INDEX answers_by_day ON answers(language, kind, local_day, right)",
          "CREATE INDEX answers_missed ON answers(language, kind, right, number)",
          "CREATE TABLE review_queue_by_kind(language INTEGER NOT NULL, kind INTEGER NOT NULL,"
          " number INTEGER NOT NULL, questions_to_wait INTEGER NOT NULL,"
          " right_in_a_row INTEGER NOT NULL, PRIMARY KEY(language, kind, number))",
          "INSERT INTO review_queue_by_kind(language, kind, number, questions_to_wait,"
          " right_in_a_row) SELECT language, 0, number, questions_to_wait, right_in_a_row"
          " FROM review_queue ORDER BY rowid",
          "DROP TABLE review_queue", "ALTER TABLE review_queue_by_kind RENAME TO review_queue"}},
        // The patterns' memory, derived from the answers (pattern_states.h):
        // each pattern's state per language and kind by its stored id, and
        // the rules' version and last answer they were derived through. A
        // file brought up has none yet; its first opening derives them.
        {3,
         {"CREATE TABLE pattern_states(language INTEGER NOT NULL, kind INTEGER NOT NULL,"
          " pattern TEXT NOT NULL, stability REAL NOT NULL, difficulty REAL NOT NULL,"
          " last_ms INTEGER NOT NULL, last_day INTEGER NOT NULL, reviews INTEGER NOT NULL,"
          " PRIMARY KEY(language, kind, pattern))",
          "CREATE TABLE pattern_rules(id INTEGER PRIMARY KEY CHECK (id = 1),"
          " version INTEGER NOT NULL, through_answer INTEGER NOT NULL)"}},
        // Each day's answers and each number's misses, counted from the
        // answers (day_totals.h). A file brought up has none yet; its first
        // opening counts them.
        {4, {std::begin(kTotalsTables), std::end(kTotalsTables)}},
    }};
    return migrations;
}

Status MigrateInTransaction(SqlConnection& connection) {
    const Result<int> fromVersion = SchemaVersion(connection);
    if (!fromVersion) {
        return fromVersion.Error();
    }
    if (*fromVersion >= kSchemaVersion) {
        return connection.Run(QStringLiteral("COMMIT"));
    }
    for (const Migration& migration : Migrations()) {
        if (migration.toVersion <= *fromVersion) {
            continue;
        }
        for (const char* statement : migration.statements) {
            if (Status done = connection.Run(QString::fromLatin1(statement)); !done) {
                return done;
            }
        }
    }
    if (Status done =
            connection.Run(QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion));
        !done) {
        return done;
    }
    return connection.Run(QStringLiteral("COMMIT"));
}

} // namespace

Result<int> SchemaVersion(SqlConnection& connection) {
    const Result<QVariant> version = connection.Value(QStringLiteral("PRAGMA user_version"));
    if (!version) {
        return version.Error();
    }
    if (!version->isValid()) {
        return Failure{.message = {}, .detail = "PRAGMA user_version gave no row"};
    }
    return version->toInt();
}

Status Migrate(SqlConnection& connection) {
    if (Status begun = connection.Run(QStringLiteral("BEGIN IMMEDIATE")); !begun) {
        return begun;
    }
    if (Status done = MigrateInTransaction(connection); !done) {
        return connection.RolledBack(done.Error());
    }
    return {};
}

} // namespace tavro::progress
