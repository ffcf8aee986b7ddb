#include "progress/writable_file.h"

#include "progress/progress_files.h"
#include "progress/progress_log.h"
#include "progress/salvage.h"
#include "progress/schema.h"
#include "progress/sqlite_connection.h"
#include "progress/sqlite_progress.h"
#include "progress/store_failures.h"
#include "speller/languages.h"

#include <QDir>
#include <QSqlQuery>
#include <QVariant>

#include <optional>
#include <utility>

namespace tavro::progress {

Result<std::vector<ReviewItem>> ReadQueue(SqlConnection& connection) {
    std::vector<ReviewItem> items;
    QSqlQuery query(connection.Db());
    if (!query.exec(QStringLiteral("SELECT language, kind, number, questions_to_wait,"
                                   " right_in_a_row FROM review_queue ORDER BY rowid"))) {
        return DriverFailure(query.lastError());
    }
    const Status read = EachRow(query, [&items](const QSqlQuery& row) {
        const std::optional<Language> language = LanguageOfStoredCode(row.value(0).toInt());
        const std::optional<Kind> kind = KindOfStoredCode(row.value(1).toInt());
        if (!language || !kind) {
            return;
        }
        items.push_back({.language = *language,
                         .number = row.value(2).toInt(),
                         .questionsToWait = row.value(3).toInt(),
                         .rightInARow = row.value(4).toInt(),
                         .kind = *kind});
    });
    if (!read) {
        return read.Error();
    }
    return items;
}

namespace {

// The journal and the schema of a file about to be written.
Status Prepared(SqlConnection& connection) {
    Status ready = connection.Run(QStringLiteral("PRAGMA journal_mode = WAL"));
    if (ready) {
        ready = connection.Run(QStringLiteral("PRAGMA synchronous = FULL"));
    }
    if (ready) {
        ready = Migrate(connection);
    }
    return ready;
}

// Asked only once SQLite has reported damage: every page reads, so what is
// wrong is an index's content, which REINDEX rebuilds from the tables.
bool PagesAllRead(SqlConnection& connection) {
    const Result<QVariant> verdict = connection.Value(QStringLiteral("PRAGMA quick_check"));
    return verdict && verdict->toString() == QStringLiteral("ok");
}

Status Reindexed(SqlConnection& connection) {
    if (Status begun = connection.Run(QStringLiteral("BEGIN IMMEDIATE")); !begun) {
        return begun;
    }
    if (Status rebuilt = connection.Run(QStringLiteral("REINDEX")); !rebuilt) {
        return connection.RolledBack(rebuilt.Error());
    }
    return connection.Run(QStringLiteral("COMMIT"));
}

Result<std::unique_ptr<SqlConnection>> FreshFile(const QString& path) {
    if (Status mine = MakePrivate(path); !mine) {
        return Failure{.message = {}, .detail = mine.Error().message};
    }
    auto connection = std::make_unique<SqlConnection>(path, false);
    Status ready = connection->Open();
    if (ready) {
        ready = Prepared(*connection);
    }
    if (!ready) {
        return ready.Error();
    }
    return connection;
}

// Every readable row of the file kept aside, copied into a fresh file in
// its place.
Result<Repair> Salvaged(const QString& path, const Failure& met) {
    const QString aside = KeepAside(path);
    if (aside.isEmpty()) {
        return CannotKeep(path, Reason(Trouble::Damaged), met.detail);
    }
    const QString keptAs =
        QStringLiteral("is damaged; it was kept as %1").arg(QDir::toNativeSeparators(aside));
    Result<std::unique_ptr<SqlConnection>> fresh = FreshFile(path);
    if (!fresh) {
        return CannotKeep(path, keptAs, fresh.Error().detail);
    }
    // Opened to write, though only read, so that SQLite removes the journal
    // files it makes for the reading when it closes.
    SqlConnection damaged(aside, false);
    const Status opened = damaged.Open();
    const Result<SalvageCount> copied =
        opened ? CopyReadable(damaged, **fresh) : Result<SalvageCount>(opened.Error());
    if (!copied) {
        return CannotKeep(path, keptAs, copied.Error().detail);
    }
    return Repair{.connection = std::move(*fresh),
                  .told = QStringLiteral("Your progress file was damaged: %1; the damaged file "
                                         "was kept as %2.")
                              .arg(SalvageWords(*copied, QStringLiteral("were kept")),
                                   QDir::toNativeSeparators(aside))};
}

} // namespace

// A file SQLite found damaged: an index whose pages read is rebuilt in
// place; otherwise the file is kept aside, as it was, and what it still
// holds goes on in a fresh one: a file with a page that cannot be read is
// never written.
Result<Repair> Repaired(std::unique_ptr<SqlConnection> connection, const QString& path,
                        const Failure& met) {
    if (PagesAllRead(*connection)) {
        const Status rebuilt = Reindexed(*connection);
        if (rebuilt) {
            qCInfo(ProgressLog).noquote()
                << "Rebuilt the indexes after:" << QString::fromStdString(met.detail);
            return Repair{.connection = std::move(connection), .told = {}};
        }
        qCInfo(ProgressLog).noquote() << QString::fromStdString(rebuilt.Error().detail);
    }
    connection.reset();
    return Logged(Salvaged(path, met));
}

namespace {

// Why the file cannot be kept: a damaged one is kept aside first.
Failure NotKept(std::unique_ptr<SqlConnection> connection, const QString& path,
                const Failure& failure) {
    connection.reset();
    // The file or a journal file was refused before SQLite could use it.
    if (!failure.message.empty()) {
        return CannotKeep(QString::fromStdString(failure.message), failure.detail);
    }
    const Trouble trouble = TroubleIn(failure);
    const QString reason = trouble == Trouble::Damaged ? DamagedKeptAside(path) : Reason(trouble);
    return CannotKeep(path, reason, failure.detail);
}

// Where the next answer goes: the last of the answers' pages, and the
// queue's. A damaged file shows there, without reading all of it, however
// long the history.
Result<std::vector<ReviewItem>> Probe(SqlConnection& connection) {
    if (Status last = connection.Run(QStringLiteral("SELECT max(id) FROM answers")); !last) {
        return last.Error();
    }
    return ReadQueue(connection);
}

// Nothing is written before the file is known to be this program's (an
// older schema is) and, where it is of this schema, readable where it will
// be written: a damaged file is kept aside as it was found.
Result<WritableFile> Ready(std::unique_ptr<SqlConnection> connection, const QString& path) {
    const Result<int> version = SchemaVersion(*connection);
    if (!version) {
        return NotKept(std::move(connection), path, version.Error());
    }
    if (*version > kSchemaVersion) {
        return CannotKeep(path, QStringLiteral("was written by a newer Tavro"));
    }
    Result<std::vector<ReviewItem>> queue = std::vector<ReviewItem>{};
    QString told;
    if (*version == kSchemaVersion) {
        queue = Probe(*connection);
        if (!queue && TroubleIn(queue.Error()) == Trouble::Damaged) {
            Result<Repair> repaired = Repaired(std::move(connection), path, queue.Error());
            if (!repaired) {
                return repaired.Error();
            }
            connection = std::move(repaired->connection);
            told = repaired->told;
            queue = Probe(*connection);
        }
        if (!queue && TroubleIn(queue.Error()) != Trouble::Other) {
            return NotKept(std::move(connection), path, queue.Error());
        }
    }
    if (Status ready = Prepared(*connection); !ready) {
        return NotKept(std::move(connection), path, ready.Error());
    }
    // An older file's queue, now of this schema, is what the file holds: the
    // store changes it from there, as it does a queue read at once.
    if (*version != kSchemaVersion) {
        queue = ReadQueue(*connection);
    }
    // A queue that cannot be read is said when the quiz asks for it.
    return WritableFile{.connection = std::move(connection),
                        .queue = queue ? std::move(*queue) : std::vector<ReviewItem>{},
                        .told = told};
}

} // namespace

Result<WritableFile> OpenOnce(const QString& path) {
    auto connection = std::make_unique<SqlConnection>(path, false);
    if (Status opened = connection->Open(); !opened) {
        return NotKept(std::move(connection), path, opened.Error());
    }
    return Ready(std::move(connection), path);
}

} // namespace tavro::progress
