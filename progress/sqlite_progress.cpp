#include "progress/sqlite_progress.h"

#include "engine/answer_check.h"
#include "progress/progress_log.h"
#include "speller/languages.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <array>
#include <atomic>
#include <optional>
#include <utility>

namespace tavro::progress {
namespace {

// Each schema version's statements, from the version before it. A file of
// an older version is brought up step by step in one transaction.
struct Migration {
    int toVersion;
    std::vector<const char*> statements;
};

const std::array<Migration, 1>& Migrations() {
    static const std::array<Migration, 1> migrations = {{
        {1,
         {"CREATE TABLE answers(id INTEGER PRIMARY KEY, language INTEGER NOT NULL,"
          " number INTEGER NOT NULL, typed TEXT NOT NULL, right INTEGER NOT NULL,"
          " answered_at_ms INTEGER NOT NULL, local_day TEXT NOT NULL, seconds REAL NOT NULL,"
          " up_to INTEGER NOT NULL, steady INTEGER NOT NULL, review INTEGER NOT NULL)",
          "CREATE INDEX answers_by_day ON answers(language, local_day, right)",
          "CREATE INDEX answers_missed ON answers(language, right, number)",
          "CREATE TABLE review_queue(language INTEGER NOT NULL, number INTEGER NOT NULL,"
          " questions_to_wait INTEGER NOT NULL, right_in_a_row INTEGER NOT NULL,"
          " PRIMARY KEY(language, number))"}},
    }};
    return migrations;
}

// The driver's words for what failed, for the log.
Failure DriverFailure(const QSqlError& error) {
    return {.message = {}, .detail = error.text().toStdString()};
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

// One Qt SQL connection of its own name, closed and removed with the object.
class Connection {
  public:
    Connection(const QString& path, bool readOnly)
        : name_(QStringLiteral("tavro-progress-%1").arg(++serial_)) {
        db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        db_.setDatabaseName(path);
        db_.setConnectOptions(
            readOnly ? QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=2000")
                     : QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000"));
    }
    ~Connection() {
        db_.close();
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(name_);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    Status Open() {
        if (!db_.open()) {
            return DriverFailure(db_.lastError());
        }
        return {};
    }
    QSqlDatabase& Db() { return db_; }

    // Runs one statement.
    Status Run(const QString& statement) {
        QSqlQuery query(db_);
        if (!query.exec(statement)) {
            return DriverFailure(query.lastError());
        }
        return {};
    }

    // Runs one statement that gives one value: its first row's first, or an
    // invalid QVariant where it gives no row.
    Result<QVariant> Value(const QString& statement) {
        QSqlQuery query(db_);
        if (!query.exec(statement)) {
            return DriverFailure(query.lastError());
        }
        if (query.next()) {
            return query.value(0);
        }
        if (query.lastError().isValid()) {
            return DriverFailure(query.lastError());
        }
        return QVariant();
    }

    // Ends a transaction that failed; where the rollback fails too, its
    // words join the failure's.
    Failure RolledBack(Failure failure) {
        if (const Status rolledBack = Run(QStringLiteral("ROLLBACK")); !rolledBack) {
            failure.detail += "; the rollback failed too: " + rolledBack.Error().detail;
        }
        return failure;
    }

  private:
    static inline std::atomic<int> serial_ = 0;
    QString name_;
    QSqlDatabase db_;
};

std::string Text(const QString& text) {
    return text.toStdString();
}

QString Detail(const Failure& failure) {
    return QString::fromStdString(failure.detail);
}

Failure CannotKeep(const QString& path, const QString& reason, std::string detail = {}) {
    return {.message = Text(QStringLiteral("Your progress cannot be kept in this run: %1 %2.\n"
                                           "The quiz goes on without storing it.")
                                .arg(QDir::toNativeSeparators(path), reason)),
            .detail = std::move(detail)};
}

Failure CannotRead(const QString& path, std::string detail = {}) {
    return {.message =
                Text(QStringLiteral("%1 cannot be read.").arg(QDir::toNativeSeparators(path))),
            .detail = std::move(detail)};
}

// A damaged file is moved aside with its journal, never overwritten, so that
// nothing of it is lost and the next run starts a fresh file.
QString KeepAside(const QString& path) {
    const QString aside =
        path + QStringLiteral(".damaged-") +
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    if (!QFile::rename(path, aside)) {
        return {};
    }
    for (const QString& suffix : {QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        if (QFile::exists(path + suffix)) {
            QFile::rename(path + suffix, aside + suffix);
        }
    }
    return aside;
}

// The file's schema version; a failure where it is not an SQLite file.
Result<int> SchemaVersion(Connection& connection) {
    const Result<QVariant> version = connection.Value(QStringLiteral("PRAGMA user_version"));
    if (!version) {
        return version.Error();
    }
    if (!version->isValid()) {
        return Failure{.message = {}, .detail = "PRAGMA user_version gave no row"};
    }
    return version->toInt();
}

Status Intact(Connection& connection) {
    const Result<QVariant> check = connection.Value(QStringLiteral("PRAGMA quick_check"));
    if (!check) {
        return check.Error();
    }
    if (check->toString() != QStringLiteral("ok")) {
        return Failure{.message = {}, .detail = Text(check->toString())};
    }
    return {};
}

Status MigrateInTransaction(Connection& connection, int fromVersion) {
    for (const Migration& migration : Migrations()) {
        if (migration.toVersion <= fromVersion) {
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

Status Migrate(Connection& connection, int fromVersion) {
    if (Status begun = connection.Run(QStringLiteral("BEGIN IMMEDIATE")); !begun) {
        return begun;
    }
    if (Status done = MigrateInTransaction(connection, fromVersion); !done) {
        return connection.RolledBack(done.Error());
    }
    return {};
}

class SqliteProgressStore : public ProgressStore {
  public:
    SqliteProgressStore(std::unique_ptr<Connection> connection, QString path)
        : connection_(std::move(connection)), path_(std::move(path)) {}

    Status Record(const AnswerRecord& answer, const std::vector<ReviewItem>& queue) override {
        if (Status begun = connection_->Run(QStringLiteral("BEGIN IMMEDIATE")); !begun) {
            return Logged<void>(NotStored(begun.Error()));
        }
        if (Status written = WriteBoth(answer, queue); !written) {
            return Logged<void>(connection_->RolledBack(NotStored(written.Error())));
        }
        return {};
    }

    Result<std::vector<ReviewItem>> StoredReviewQueue() override {
        std::vector<ReviewItem> items;
        QSqlQuery query(connection_->Db());
        if (!query.exec(QStringLiteral("SELECT language, number, questions_to_wait, right_in_a_row "
                                       "FROM review_queue ORDER BY rowid"))) {
            return Logged(
                Result<std::vector<ReviewItem>>(NotRead(DriverFailure(query.lastError()))));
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
            return Logged(Result<std::vector<ReviewItem>>(NotRead(read.Error())));
        }
        return items;
    }

    Result<bool> HasAnswers() override {
        const Result<QVariant> any =
            connection_->Value(QStringLiteral("SELECT EXISTS(SELECT 1 FROM answers)"));
        if (!any) {
            return Logged(Result<bool>(NotRead(any.Error())));
        }
        return any->toBool();
    }

  private:
    static Failure NotStored(const Failure& failure) {
        return {.message = Text(
                    QStringLiteral("Your answer could not be stored: %1.").arg(Detail(failure))),
                .detail = failure.detail};
    }

    [[nodiscard]] Failure NotRead(const Failure& failure) const {
        return CannotKeep(path_, QStringLiteral("cannot be read (%1)").arg(Detail(failure)),
                          failure.detail);
    }

    // The answer, the queue and the commit: the commit is the one moment
    // both are kept.
    Status WriteBoth(const AnswerRecord& answer, const std::vector<ReviewItem>& queue) {
        if (Status inserted = InsertAnswer(answer); !inserted) {
            return inserted;
        }
        if (Status replaced = ReplaceQueue(queue); !replaced) {
            return replaced;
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

    Status ReplaceQueue(const std::vector<ReviewItem>& queue) {
        if (Status emptied = connection_->Run(QStringLiteral("DELETE FROM review_queue"));
            !emptied) {
            return emptied;
        }
        QSqlQuery insert(connection_->Db());
        if (Status prepared = Prepare(
                insert, QStringLiteral("INSERT OR REPLACE INTO review_queue(language, number,"
                                       " questions_to_wait, right_in_a_row) VALUES (?, ?, ?, ?)"));
            !prepared) {
            return prepared;
        }
        for (const ReviewItem& item : queue) {
            insert.addBindValue(StoredCodeOf(item.language));
            insert.addBindValue(item.number);
            insert.addBindValue(item.questionsToWait);
            insert.addBindValue(item.rightInARow);
            if (Status inserted = Run(insert); !inserted) {
                return inserted;
            }
        }
        return {};
    }

    std::unique_ptr<Connection> connection_;
    QString path_;
};

bool Writable(const QString& path) {
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    return folder.isWritable() && (!file.exists() || file.isWritable());
}

// A connection that only reads a file of this program's schema.
Result<std::unique_ptr<Connection>> OpenToRead(const QString& path) {
    if (!QFileInfo(path).isFile()) {
        return Failure{.message = Text(QStringLiteral("No progress has been kept yet.")),
                       .detail = {}};
    }
    auto connection = std::make_unique<Connection>(path, true);
    if (Status opened = connection->Open(); !opened) {
        return CannotRead(path, opened.Error().detail);
    }
    const Result<int> version = SchemaVersion(*connection);
    if (!version) {
        return CannotRead(path, version.Error().detail);
    }
    if (*version != kSchemaVersion) {
        return CannotRead(path, "schema version " + std::to_string(*version));
    }
    return connection;
}

Failure Damaged(std::unique_ptr<Connection> connection, const QString& path, std::string detail) {
    connection.reset();
    const QString aside = KeepAside(path);
    return CannotKeep(
        path,
        aside.isEmpty()
            ? QStringLiteral("is damaged")
            : QStringLiteral("is damaged; it was kept as %1").arg(QDir::toNativeSeparators(aside)),
        std::move(detail));
}

Result<std::unique_ptr<ProgressStore>> OpenToWrite(const QString& path) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        return CannotKeep(path, QStringLiteral("cannot be made (no folder for it)"));
    }
    if (QFileInfo(path).exists() && !QFileInfo(path).isFile()) {
        return CannotKeep(path, QStringLiteral("is not a file"));
    }
    if (!Writable(path)) {
        return CannotKeep(path, QStringLiteral("cannot be written"));
    }
    auto connection = std::make_unique<Connection>(path, false);
    if (Status opened = connection->Open(); !opened) {
        return CannotKeep(path, QStringLiteral("cannot be opened (%1)").arg(Detail(opened.Error())),
                          opened.Error().detail);
    }
    // Nothing is written before the file is known to be ours and whole.
    const Result<int> version = SchemaVersion(*connection);
    if (version && *version > kSchemaVersion) {
        return CannotKeep(path, QStringLiteral("was written by a newer Tavro"));
    }
    const Status intact = version ? Intact(*connection) : Status(version.Error());
    if (!intact) {
        return Damaged(std::move(connection), path, intact.Error().detail);
    }
    Status ready = connection->Run(QStringLiteral("PRAGMA journal_mode = WAL"));
    if (ready) {
        ready = connection->Run(QStringLiteral("PRAGMA synchronous = FULL"));
    }
    if (ready) {
        ready = Migrate(*connection, *version);
    }
    if (!ready) {
        return CannotKeep(path, QStringLiteral("cannot be written (%1)").arg(Detail(ready.Error())),
                          ready.Error().detail);
    }
    return std::unique_ptr<ProgressStore>(
        std::make_unique<SqliteProgressStore>(std::move(connection), path));
}

} // namespace

Result<std::unique_ptr<ProgressStore>> OpenProgressStore(const QString& path) {
    return Logged(OpenToWrite(path));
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

Status ReadDays(Connection& connection, std::vector<LanguageFigures>& languages) {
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

Status ReadMostMissed(Connection& connection, LanguageFigures& figures) {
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
Status ReadAll(Connection& connection, std::vector<LanguageFigures>& languages) {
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

Result<std::vector<LanguageFigures>> FiguresIn(const QString& path) {
    Result<std::unique_ptr<Connection>> connection = OpenToRead(path);
    if (!connection) {
        return connection.Error();
    }
    if (Status begun = (*connection)->Run(QStringLiteral("BEGIN")); !begun) {
        return CannotRead(path, begun.Error().detail);
    }
    std::vector<LanguageFigures> languages;
    if (Status read = ReadAll(**connection, languages); !read) {
        return (*connection)->RolledBack(CannotRead(path, read.Error().detail));
    }
    return languages;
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

// Every answer under the header line; a read that fails midway fails the
// whole, so that no file passes a part for the whole.
Status WriteAnswers(Connection& connection, QIODevice& csv) {
    csv.write("answered_at,language,number,typed,verdict,seconds,up_to,steady,review\n");
    QSqlQuery answers(connection.Db());
    answers.setForwardOnly(true);
    if (!answers.exec(
            QStringLiteral("SELECT answered_at_ms, language, number, typed, right, seconds,"
                           " up_to, steady, review FROM answers ORDER BY id"))) {
        return DriverFailure(answers.lastError());
    }
    return EachRow(answers, [&csv](const QSqlQuery& answer) { csv.write(CsvLine(answer)); });
}

Failure CannotWrite(const QString& csvPath, const QSaveFile& csv) {
    return {.message = Text(QStringLiteral("%1 cannot be written: %2.")
                                .arg(QDir::toNativeSeparators(csvPath), csv.errorString())),
            .detail = {}};
}

Status ExportCsv(const QString& databasePath, const QString& csvPath) {
    const Result<std::unique_ptr<Connection>> connection = OpenToRead(databasePath);
    if (!connection) {
        return connection.Error();
    }
    // Written aside and put in place only when whole: a failed export leaves
    // no file, and a file that was there as it was.
    QSaveFile csv(csvPath);
    if (!csv.open(QIODevice::WriteOnly | QIODevice::Text)) {
        return CannotWrite(csvPath, csv);
    }
    if (Status written = WriteAnswers(**connection, csv); !written) {
        csv.cancelWriting();
        return CannotRead(databasePath, written.Error().detail);
    }
    if (!csv.commit()) {
        return CannotWrite(csvPath, csv);
    }
    return {};
}

} // namespace

Result<std::vector<LanguageFigures>> ReadProgressFigures(const QString& path) {
    return Logged(FiguresIn(path));
}

Status ExportProgressCsv(const QString& databasePath, const QString& csvPath) {
    return Logged(ExportCsv(databasePath, csvPath));
}

} // namespace tavro::progress
