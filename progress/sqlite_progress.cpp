#include "progress/sqlite_progress.h"

#include "engine/answer_check.h"
#include "progress/export_file.h"
#include "progress/progress_files.h"
#include "progress/progress_log.h"
#include "progress/salvage.h"
#include "progress/sqlite_connection.h"
#include "speller/languages.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <QVariant>

#include <sys/stat.h>

#include <array>
#include <atomic>
#include <map>
#include <optional>
#include <utility>

namespace tavro::progress {
namespace {

// Each schema version's statements, from the version before it. A file of
// an older version is brought up step by step in one transaction. Each
// statement may find its work done by another window starting at the same
// moment on the same new file, so each says IF NOT EXISTS.
struct Migration {
    int toVersion;
    std::vector<const char*> statements;
};

const std::array<Migration, 1>& Migrations() {
    static const std::array<Migration, 1> migrations = {{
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
    }};
    return migrations;
}

// What a failure means to the learner. Only SQLite's own verdict makes a
// file damaged: a lock, a full disk or a refused write say nothing of it.
enum class Trouble { Damaged, Busy, Full, CannotWrite, Other };

Trouble TroubleIn(const Failure& failure) {
    constexpr std::string_view kPrefix = "SQLite ";
    const std::string& detail = failure.detail;
    if (detail.rfind(kPrefix, 0) != 0) {
        return Trouble::Other;
    }
    if (IsDamage(failure)) {
        return Trouble::Damaged;
    }
    const int extended = std::atoi(detail.c_str() + kPrefix.size());
    // The journal's index could not be given its pages: on a full disk.
    if (extended == 4874) { // SQLITE_IOERR_SHMSIZE
        return Trouble::Full;
    }
    // The extended code's low byte is the primary one.
    switch (extended & 0xff) {
    case 5: // SQLITE_BUSY
    case 6: // SQLITE_LOCKED
        return Trouble::Busy;
    case 13: // SQLITE_FULL
        return Trouble::Full;
    case 3:  // SQLITE_PERM
    case 8:  // SQLITE_READONLY
    case 14: // SQLITE_CANTOPEN
        return Trouble::CannotWrite;
    default:
        return Trouble::Other;
    }
}

// Steps through the query's rows; a step that fails is a failure, not the
// end of the rows.
template <class TakeRow> Status EachRow(QSqlQuery& query, TakeRow takeRow) {
    while (query.next()) {
        takeRow(query);
    }
    if (query.lastError().isValid()) {
        return DriverFailure(query.lastError());
    }
    return {};
}

// Runs a prepared query once its values are bound.
Status Run(QSqlQuery& query) {
    if (!query.exec()) {
        return DriverFailure(query.lastError());
    }
    return {};
}

// Prepares the statement on the query.
Status Prepare(QSqlQuery& query, const QString& statement) {
    if (!query.prepare(statement)) {
        return DriverFailure(query.lastError());
    }
    return {};
}

std::string Text(const QString& text) {
    return text.toStdString();
}

// `what` names the file and says what is wrong with it.
Failure CannotKeep(const QString& what, std::string detail = {}) {
    return {.message = Text(QStringLiteral("Your progress cannot be kept in this run: %1.\n"
                                           "The quiz goes on without storing it.")
                                .arg(what)),
            .detail = std::move(detail)};
}

Failure CannotKeep(const QString& path, const QString& reason, std::string detail = {}) {
    return CannotKeep(QStringLiteral("%1 %2").arg(QDir::toNativeSeparators(path), reason),
                      std::move(detail));
}

Failure CannotRead(const QString& path, std::string detail = {}) {
    return {.message =
                Text(QStringLiteral("%1 cannot be read.").arg(QDir::toNativeSeparators(path))),
            .detail = std::move(detail)};
}

// What went wrong with the file, in the learner's words.
QString Reason(Trouble trouble) {
    switch (trouble) {
    case Trouble::Busy:
        return QStringLiteral("is in use by another program; close it, then choose"
                              " Keep my progress again");
    case Trouble::Full:
        return QStringLiteral("cannot be written: the disk is full");
    case Trouble::Damaged:
        return QStringLiteral("is damaged");
    case Trouble::CannotWrite:
    case Trouble::Other:
        break;
    }
    return QStringLiteral("cannot be written");
}

// A damaged file is moved aside with its journal, never overwritten, so that
// nothing of it is lost and the next run starts a fresh file.
QString DamagedKeptAside(const QString& path) {
    const QString aside = KeepAside(path);
    return aside.isEmpty() ? QStringLiteral("is damaged")
                           : QStringLiteral("is damaged; it was kept as %1")
                                 .arg(QDir::toNativeSeparators(aside));
}

// The file's schema version; a failure where it is not an SQLite file.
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

// The version is read again under the write lock: another window may have
// brought the file up meanwhile.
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

Status Migrate(SqlConnection& connection) {
    if (Status begun = connection.Run(QStringLiteral("BEGIN IMMEDIATE")); !begun) {
        return begun;
    }
    if (Status done = MigrateInTransaction(connection); !done) {
        return connection.RolledBack(done.Error());
    }
    return {};
}

// The queue as a map, for the items one answer changed.
using QueueMap = std::map<std::pair<int, int>, ReviewItem>;

QueueMap MapOf(const std::vector<ReviewItem>& queue) {
    QueueMap items;
    for (const ReviewItem& item : queue) {
        items[{StoredCodeOf(item.language), item.number}] = item;
    }
    return items;
}

bool SameState(const ReviewItem& one, const ReviewItem& other) {
    return one.questionsToWait == other.questionsToWait && one.rightInARow == other.rightInARow;
}

Result<std::vector<ReviewItem>> ReadQueue(SqlConnection& connection) {
    std::vector<ReviewItem> items;
    QSqlQuery query(connection.Db());
    if (!query.exec(QStringLiteral("SELECT language, number, questions_to_wait, right_in_a_row "
                                   "FROM review_queue ORDER BY rowid"))) {
        return DriverFailure(query.lastError());
    }
    const Status read = EachRow(query, [&items](const QSqlQuery& row) {
        const std::optional<Language> language = LanguageOfStoredCode(row.value(0).toInt());
        if (!language) {
            return;
        }
        items.push_back({.language = *language,
                         .number = row.value(1).toInt(),
                         .questionsToWait = row.value(2).toInt(),
                         .rightInARow = row.value(3).toInt()});
    });
    if (!read) {
        return read.Error();
    }
    return items;
}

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

// What a repair leaves: the connection to go on with, and what the learner
// is told (nothing where nothing was lost or moved).
struct Repair {
    std::unique_ptr<SqlConnection> connection;
    QString told;
};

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

// A file ready to be written: its connection, the queue it holds, and what
// a repair made of it, to be told.
struct WritableFile {
    std::unique_ptr<SqlConnection> connection;
    std::vector<ReviewItem> queue;
    QString told;
};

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
    // A queue that cannot be read is said when the quiz asks for it.
    return WritableFile{.connection = std::move(connection),
                        .queue = queue ? std::move(*queue) : std::vector<ReviewItem>{},
                        .told = told};
}

Result<WritableFile> OpenOnce(const QString& path) {
    auto connection = std::make_unique<SqlConnection>(path, false);
    if (Status opened = connection->Open(); !opened) {
        return NotKept(std::move(connection), path, opened.Error());
    }
    return Ready(std::move(connection), path);
}

class SqliteProgressStore : public ProgressStore {
  public:
    // `written`: the queue as the file holds it now.
    SqliteProgressStore(std::unique_ptr<SqlConnection> connection, QString path,
                        std::vector<ReviewItem> written)
        : connection_(std::move(connection)), path_(std::move(path)), written_(MapOf(written)) {}

    // A failure leaves the store as it was: the next answer tries again,
    // with every change to the queue since the last one stored.
    Status Record(const AnswerRecord& answer, const std::vector<ReviewItem>& queue) override {
        if (Status followed = FollowedToItsPlace(); !followed) {
            return NotStored(followed.Error());
        }
        if (connection_ == nullptr) {
            return Failure{.message = Text(
                               QStringLiteral("Your answer could not be stored: %1 %2.")
                                   .arg(QDir::toNativeSeparators(path_), Reason(Trouble::Damaged))),
                           .detail = {}};
        }
        QueueMap now = MapOf(queue);
        Status stored = Stored(answer, now);
        if (!stored && TroubleIn(stored.Error()) == Trouble::Damaged &&
            RepairAfter(stored.Error())) {
            stored = Stored(answer, now);
        }
        if (!stored) {
            return NotStored(stored.Error());
        }
        written_ = std::move(now);
        return {};
    }

    std::string TakeNotice() override { return std::exchange(notice_, {}); }

    Result<std::vector<ReviewItem>> StoredReviewQueue() override {
        if (connection_ == nullptr) {
            return Logged(
                Result<std::vector<ReviewItem>>(CannotKeep(path_, Reason(Trouble::Damaged))));
        }
        Result<std::vector<ReviewItem>> items = ReadQueue(*connection_);
        if (!items) {
            return Logged(Result<std::vector<ReviewItem>>(NotRead(items.Error())));
        }
        written_ = MapOf(*items);
        return items;
    }

    Result<bool> HasAnswers() override {
        if (connection_ == nullptr) {
            return false;
        }
        const Result<QVariant> any =
            connection_->Value(QStringLiteral("SELECT EXISTS(SELECT 1 FROM answers)"));
        if (!any) {
            return Logged(Result<bool>(NotRead(any.Error())));
        }
        return any->toBool();
    }

    // A repair made at the start, said with the first notice.
    void Told(const QString& told) { notice_ = Text(told); }

  private:
    // One transaction; a failure rolled back.
    Status Stored(const AnswerRecord& answer, const QueueMap& queue) {
        if (Status begun = connection_->Run(QStringLiteral("BEGIN IMMEDIATE")); !begun) {
            return begun;
        }
        if (Status written = WriteBoth(answer, queue); !written) {
            return connection_->RolledBack(written.Error());
        }
        return {};
    }

    // Each answer goes to the file at the progress file's name. Where that
    // is no longer the file this window opened (another window set a
    // damaged one aside and put a fresh one there, or the learner removed or
    // moved it), the window goes on with the file now there, or a new one,
    // rather than storing into a file nobody will read again.
    // The file this window opened is closed first: its journal at the name
    // may be the one a fresh file there would take for its own.
    Status FollowedToItsPlace() {
        if (connection_ != nullptr && !connection_->Pinned().StillInPlace()) {
            qCInfo(ProgressLog) << "The progress file was replaced or removed:" << path_;
            connection_.reset();
            followPlace_ = true;
        }
        if (!followPlace_) {
            return {};
        }
        // Opened as at the start: a file of a newer Tavro is not written, a
        // damaged one is repaired first.
        if (Status mine = MakePrivate(path_); !mine) {
            return Failure{.message = {}, .detail = mine.Error().message};
        }
        Result<WritableFile> now = OpenOnce(path_);
        if (!now) {
            repairFailure_ = now.Error();
            return Failure{.message = {}, .detail = now.Error().detail};
        }
        connection_ = std::move(now->connection);
        written_ = MapOf(now->queue);
        if (!now->told.isEmpty()) {
            Told(now->told);
        }
        followPlace_ = false;
        return {};
    }

    // The store goes on in the repaired or fresh file, or with none.
    bool RepairAfter(const Failure& met) {
        Result<Repair> repaired = Repaired(std::move(connection_), path_, met);
        if (!repaired) {
            repairFailure_ = repaired.Error();
            return false;
        }
        connection_ = std::move(repaired->connection);
        if (!repaired->told.isEmpty()) {
            Told(repaired->told);
            Result<std::vector<ReviewItem>> items = ReadQueue(*connection_);
            written_ = items ? MapOf(*items) : QueueMap{};
        }
        return true;
    }

    // The learner is told what happened and what comes next; a damaged file
    // is closed and kept aside at once, and nothing more is stored.
    Status NotStored(const Failure& failure) {
        const Trouble trouble = TroubleIn(failure);
        QString what = QStringLiteral("the progress file %1").arg(Reason(trouble));
        QString next = QStringLiteral("The next answer will be tried again.");
        if (trouble == Trouble::Busy) {
            what = QStringLiteral("the progress file is in use by another program");
        } else if (trouble == Trouble::Full) {
            what = QStringLiteral("the disk is full");
            next = QStringLiteral("Free some space: the next answer will be tried again.");
        } else if (trouble == Trouble::Damaged && connection_ == nullptr) {
            // The repair failed: its words say where the file went.
            return Logged<void>(Failure{.message = repairFailure_.message,
                                        .detail = failure.detail + "; " + repairFailure_.detail});
        } else if (trouble == Trouble::Damaged) {
            connection_.reset();
            what = QStringLiteral("%1 %2").arg(QDir::toNativeSeparators(path_),
                                               DamagedKeptAside(path_));
            next = QStringLiteral("The quiz goes on without storing it.");
        }
        return Logged<void>(Failure{
            .message =
                Text(QStringLiteral("Your answer could not be stored: %1.\n%2").arg(what, next)),
            .detail = failure.detail});
    }

    [[nodiscard]] Failure NotRead(const Failure& failure) const {
        return CannotKeep(path_, QStringLiteral("cannot be read"), failure.detail);
    }

    // The answer, the queue's changes and the commit: the commit is the one
    // moment both are kept.
    Status WriteBoth(const AnswerRecord& answer, const QueueMap& queue) {
        if (Status inserted = InsertAnswer(answer); !inserted) {
            return inserted;
        }
        if (Status changed = ChangeQueue(queue); !changed) {
            return changed;
        }
        return connection_->Run(QStringLiteral("COMMIT"));
    }

    Status InsertAnswer(const AnswerRecord& answer) {
        QSqlQuery insert(connection_->Db());
        if (Status prepared = Prepare(
                insert,
                QStringLiteral(
                    "INSERT INTO answers(language, number, typed, right, answered_at_ms, local_day,"
                    " seconds, up_to, steady, review) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
            !prepared) {
            return prepared;
        }
        for (const QVariant& value :
             {QVariant(StoredCodeOf(answer.language)), QVariant(answer.number),
              QVariant(QString::fromStdString(answer.typed)), QVariant(answer.right ? 1 : 0),
              QVariant(static_cast<qint64>(answer.answeredAtMs)),
              QVariant(QString::fromStdString(answer.localDay)), QVariant(answer.seconds),
              QVariant(answer.upTo), QVariant(answer.steady ? 1 : 0),
              QVariant(answer.review ? 1 : 0)}) {
            insert.addBindValue(value);
        }
        return Run(insert);
    }

    // Only the items this window changed since it last stored: another
    // window's items, which this one never saw, are left as they are.
    Status ChangeQueue(const QueueMap& queue) {
        for (const auto& [key, item] : written_) {
            if (!queue.contains(key)) {
                if (Status removed = RemoveItem(key); !removed) {
                    return removed;
                }
            }
        }
        for (const auto& [key, item] : queue) {
            const auto before = written_.find(key);
            if (before == written_.end() || !SameState(before->second, item)) {
                if (Status put = PutItem(item); !put) {
                    return put;
                }
            }
        }
        return {};
    }

    Status RemoveItem(const std::pair<int, int>& key) {
        QSqlQuery remove(connection_->Db());
        if (Status prepared = Prepare(
                remove,
                QStringLiteral("DELETE FROM review_queue WHERE language = ? AND number = ?"));
            !prepared) {
            return prepared;
        }
        remove.addBindValue(key.first);
        remove.addBindValue(key.second);
        return Run(remove);
    }

    Status PutItem(const ReviewItem& item) {
        QSqlQuery put(connection_->Db());
        if (Status prepared = Prepare(
                put, QStringLiteral("INSERT INTO review_queue(language, number, questions_to_wait,"
                                    " right_in_a_row) VALUES (?, ?, ?, ?)"
                                    " ON CONFLICT(language, number) DO UPDATE SET"
                                    " questions_to_wait = excluded.questions_to_wait,"
                                    " right_in_a_row = excluded.right_in_a_row"));
            !prepared) {
            return prepared;
        }
        put.addBindValue(StoredCodeOf(item.language));
        put.addBindValue(item.number);
        put.addBindValue(item.questionsToWait);
        put.addBindValue(item.rightInARow);
        return Run(put);
    }

    std::unique_ptr<SqlConnection> connection_; // none once the file was found damaged
    bool followPlace_ = false; // the file was taken away: the next answer opens the one there
    QString path_;
    QueueMap written_; // the queue as this window last stored or read it
    std::string notice_;
    Failure repairFailure_;
};

Failure NoProgressYet() {
    return {.message = Text(QStringLiteral("No progress has been kept yet.")), .detail = {}};
}

// A read-only connection of a file of this program's schema. A file in a
// folder that cannot take the journal's index (a read-only folder or
// medium) is read through a private copy, journal and all.
Result<std::unique_ptr<SqlConnection>> ReadOnlyConnection(const QString& path) {
    auto connection = std::make_unique<SqlConnection>(path, true);
    Status opened = connection->Open();
    Result<int> version = opened ? SchemaVersion(*connection) : Result<int>(opened.Error());
    if (!version && TroubleIn(version.Error()) == Trouble::CannotWrite) {
        std::unique_ptr<QTemporaryDir> copy = PrivateCopy(path);
        if (copy == nullptr) {
            return CannotRead(path, version.Error().detail);
        }
        const QString copied = copy->filePath(QStringLiteral("progress.sqlite"));
        connection = std::make_unique<SqlConnection>(copied, false, std::move(copy));
        opened = connection->Open();
        version = opened ? SchemaVersion(*connection) : Result<int>(opened.Error());
    }
    if (!version) {
        return CannotRead(path, version.Error().detail);
    }
    if (*version != kSchemaVersion) {
        return CannotRead(path, "schema version " + std::to_string(*version));
    }
    return connection;
}

} // namespace

// Only a regular file is read, never through a link.
Result<std::unique_ptr<SqlConnection>> OpenToRead(const QString& path) {
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0) {
        return NoProgressYet();
    }
    if (!S_ISREG(info.st_mode)) {
        return CannotRead(path, "not a regular file");
    }
    if (info.st_size == 0) {
        return NoProgressYet();
    }
    return ReadOnlyConnection(path);
}

namespace {

Result<std::unique_ptr<ProgressStore>> OpenToWrite(const QString& path) {
    if (Status mine = MakePrivate(path); !mine) {
        return CannotKeep(QString::fromStdString(mine.Error().message));
    }
    // Two first starts meet each other's lock while one turns the journal on
    // or makes the tables, where SQLite answers busy at once instead of
    // waiting: the start is tried again for as long as a lock is waited for.
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        Result<WritableFile> opened = OpenOnce(path);
        if (opened) {
            auto store = std::make_unique<SqliteProgressStore>(std::move(opened->connection), path,
                                                               std::move(opened->queue));
            store->Told(opened->told);
            return std::unique_ptr<ProgressStore>(std::move(store));
        }
        if (TroubleIn(opened.Error()) != Trouble::Busy || waited.elapsed() >= 2000) {
            return opened.Error();
        }
        QThread::msleep(20);
    }
}

} // namespace

Result<std::unique_ptr<ProgressStore>> OpenProgressStore(const QString& path) {
    return Logged(OpenToWrite(path));
}

Result<ReadableCopy> CopyOfReadable(SqlConnection& damaged) {
    auto folder = std::make_unique<QTemporaryDir>();
    if (!folder->isValid()) {
        return Failure{.message = {}, .detail = "no private folder for a copy"};
    }
    const QString path = folder->filePath(QStringLiteral("progress.sqlite"));
    // SQLite opens only a file that is there and was checked.
    if (Status mine = MakePrivate(path); !mine) {
        return Failure{.message = {}, .detail = mine.Error().message};
    }
    auto copy = std::make_unique<SqlConnection>(path, false, std::move(folder));
    Status made = copy->Open();
    if (made) {
        made = Migrate(*copy);
    }
    if (!made) {
        return made.Error();
    }
    Result<SalvageCount> copied = CopyReadable(damaged, *copy);
    if (!copied) {
        return copied.Error();
    }
    return ReadableCopy{.connection = std::move(copy), .count = *copied};
}

namespace {

LanguageFigures& FiguresOf(std::vector<LanguageFigures>& languages, Language language) {
    if (languages.empty() || languages.back().language != language) {
        languages.push_back({.language = language, .days = {}, .mostMissed = {}});
    }
    return languages.back();
}

// The stored codes of the program's languages, for an SQL IN list: answers
// under any other code are not figured.
QString StoredCodesList() {
    QStringList codes;
    for (const LanguageFacts& language : kLanguages) {
        codes.append(QString::number(language.storedCode));
    }
    return codes.join(QStringLiteral(", "));
}

// The name of the language stored under `code`, or an empty name.
QString NameOfStoredCode(int code) {
    const std::optional<Language> language = LanguageOfStoredCode(code);
    return language ? QString::fromUtf8(LanguageName(*language)) : QString();
}

Status ReadDays(SqlConnection& connection, std::vector<LanguageFigures>& languages) {
    QSqlQuery days(connection.Db());
    days.exec(QStringLiteral("SELECT language, local_day, COUNT(*), SUM(right) FROM answers"
                             " WHERE language IN (%1)"
                             " GROUP BY language, local_day ORDER BY language, local_day")
                  .arg(StoredCodesList()));
    // Active only where the statement ran.
    if (!days.isActive()) {
        return DriverFailure(days.lastError());
    }
    return EachRow(days, [&languages](const QSqlQuery& row) {
        const std::optional<Language> language = LanguageOfStoredCode(row.value(0).toInt());
        if (!language) {
            return;
        }
        FiguresOf(languages, *language)
            .days.push_back({.day = row.value(1).toString().toStdString(),
                             .answers = row.value(2).toInt(),
                             .right = row.value(3).toInt()});
    });
}

Status ReadMostMissed(SqlConnection& connection, LanguageFigures& figures) {
    QSqlQuery missed(connection.Db());
    if (Status prepared =
            Prepare(missed, QStringLiteral("SELECT number, COUNT(*) AS misses FROM answers"
                                           " WHERE language = ? AND right = 0 GROUP BY number"
                                           " ORDER BY misses DESC, number LIMIT 10"));
        !prepared) {
        return prepared;
    }
    missed.addBindValue(StoredCodeOf(figures.language));
    if (Status ran = Run(missed); !ran) {
        return ran;
    }
    return EachRow(missed, [&figures](const QSqlQuery& row) {
        figures.mostMissed.push_back(
            {.number = row.value(0).toInt(), .misses = row.value(1).toInt()});
    });
}

// Both reads see the same moment of the file.
Status ReadAll(SqlConnection& connection, std::vector<LanguageFigures>& languages) {
    if (Status read = ReadDays(connection, languages); !read) {
        return read;
    }
    for (LanguageFigures& language : languages) {
        if (Status read = ReadMostMissed(connection, language); !read) {
            return read;
        }
    }
    return connection.Run(QStringLiteral("COMMIT"));
}

Result<std::vector<LanguageFigures>> FiguresOver(SqlConnection& connection, const QString& path) {
    if (Status begun = connection.Run(QStringLiteral("BEGIN")); !begun) {
        return CannotRead(path, begun.Error().detail);
    }
    std::vector<LanguageFigures> languages;
    if (Status read = ReadAll(connection, languages); !read) {
        return connection.RolledBack(CannotRead(path, read.Error().detail));
    }
    return languages;
}

// A damaged file's figures are those of its readable answers.
Result<std::vector<LanguageFigures>> FiguresIn(const QString& path) {
    Result<std::unique_ptr<SqlConnection>> connection = OpenToRead(path);
    if (!connection) {
        return connection.Error();
    }
    Result<std::vector<LanguageFigures>> figures = FiguresOver(**connection, path);
    if (figures || !IsDamage(figures.Error())) {
        return figures;
    }
    Result<ReadableCopy> copy = CopyOfReadable(**connection);
    if (!copy) {
        return CannotRead(path, copy.Error().detail);
    }
    return FiguresOver(*copy->connection, path);
}

// A cell as CSV quotes it; a cell that a spreadsheet would take for a
// formula is kept as text.
QString CsvCell(QString text) {
    if (!text.isEmpty() && QStringLiteral("=+-@\t\r").contains(text.front())) {
        text.prepend(QLatin1Char('\''));
    }
    text.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// One stored answer as a line of the CSV file.
QByteArray CsvLine(const QSqlQuery& answer) {
    const QString answeredAt = QDateTime::fromMSecsSinceEpoch(answer.value(0).toLongLong(), Qt::UTC)
                                   .toString(Qt::ISODateWithMs);
    const QStringList cells = {
        answeredAt,
        NameOfStoredCode(answer.value(1).toInt()),
        answer.value(2).toString(),
        CsvCell(answer.value(3).toString()),
        answer.value(4).toInt() != 0 ? QStringLiteral("right") : QStringLiteral("wrong"),
        QString::number(answer.value(5).toDouble(), 'f', 3),
        answer.value(6).toInt() == 0 ? QStringLiteral("all") : answer.value(6).toString(),
        answer.value(7).toString(),
        answer.value(8).toString(),
    };
    return (cells.join(QLatin1Char(',')) + QLatin1Char('\n')).toUtf8();
}

// Every readable answer under the header line: past a damaged page the
// answers after it are still written, and the count of those lost is
// returned.
Result<SalvageCount> WriteAnswers(SqlConnection& connection, QIODevice& csv) {
    csv.write("answered_at,language,number,typed,verdict,seconds,up_to,steady,review\n");
    return EachReadableAnswer(
        connection,
        QStringLiteral("answered_at_ms, language, number, typed, right, seconds, up_to, steady,"
                       " review"),
        [&csv](const QSqlQuery& answer) { csv.write(CsvLine(answer)); });
}

// A damaged file's export holds what could be read and says so: a part is
// never passed for the whole.
Failure PartlyExported(const QString& databasePath, const QString& csvPath,
                       const SalvageCount& count) {
    const QString lost = count.lost > 0 ? QStringLiteral("%1 answers could not be read")
                                              .arg(QLocale(QLocale::English).toString(count.lost))
                                        : QStringLiteral("some answers may not have been read");
    return {.message = Text(QStringLiteral("%1 is damaged: %2; the %3 that could were written "
                                           "to %4.")
                                .arg(QDir::toNativeSeparators(databasePath), lost,
                                     QLocale(QLocale::English).toString(count.kept),
                                     QDir::toNativeSeparators(csvPath))),
            .detail = {}};
}

Status ExportCsv(const QString& databasePath, const std::string& csvPath,
                 const NeverWritten& never) {
    // The target is checked before the progress is read, so that a refused
    // one leaves every file as it was; nor is the file read ever written
    // over, whoever gave the places.
    NeverWritten guarded = never;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        guarded.files.push_back(QFile::encodeName(databasePath).toStdString() + suffix);
    }
    Result<ExportTarget> target = FindExportTarget(csvPath, guarded);
    if (!target) {
        return target.Error();
    }
    const Result<std::unique_ptr<SqlConnection>> connection = OpenToRead(databasePath);
    if (!connection) {
        return connection.Error();
    }
    SalvageCount count;
    // A file is written aside and put in place only when whole: a failed
    // export leaves no file, and a file that was there as it was.
    const Status exported = WriteExport(std::move(*target), [&](QIODevice& csv) -> Status {
        Result<SalvageCount> written = WriteAnswers(**connection, csv);
        if (!written) {
            return CannotRead(databasePath, written.Error().detail);
        }
        count = *written;
        return {};
    });
    if (exported && count.damaged) {
        return PartlyExported(databasePath, QFile::decodeName(QByteArray::fromStdString(csvPath)),
                              count);
    }
    return exported;
}

} // namespace

Result<std::vector<LanguageFigures>> ReadProgressFigures(const QString& path) {
    return Logged(FiguresIn(path));
}

Status ExportProgressCsv(const QString& databasePath, const std::string& csvPath,
                         const NeverWritten& never) {
    return Logged(ExportCsv(databasePath, csvPath, never));
}

Status ExportProgressCsv(const QString& databasePath, const QString& csvPath) {
    return ExportProgressCsv(databasePath, QFile::encodeName(csvPath).toStdString(), {});
}

} // namespace tavro::progress
