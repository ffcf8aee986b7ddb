#include "progress/sqlite_progress.h"

#include "engine/answer_check.h"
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

    bool Open() { return db_.open(); }
    QSqlDatabase& Db() { return db_; }
    [[nodiscard]] QString Error() const { return db_.lastError().text(); }

    // Runs one statement; the first row's first value, if any, goes to `value`.
    bool Exec(const QString& statement, QVariant* value = nullptr, QString* error = nullptr) {
        QSqlQuery query(db_);
        if (!query.exec(statement)) {
            if (error != nullptr) {
                *error = query.lastError().text();
            }
            return false;
        }
        if (value != nullptr) {
            *value = query.next() ? query.value(0) : QVariant();
        }
        return true;
    }

  private:
    static inline std::atomic<int> serial_ = 0;
    QString name_;
    QSqlDatabase db_;
};

std::string Text(const QString& text) {
    return text.toStdString();
}

std::string CannotKeep(const QString& path, const QString& reason) {
    return Text(QStringLiteral("Your progress cannot be kept in this run: %1 %2.\n"
                               "The quiz goes on without storing it.")
                    .arg(QDir::toNativeSeparators(path), reason));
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

// The file's schema version, or nothing where it is not an SQLite file.
std::optional<int> SchemaVersion(Connection& connection) {
    QVariant version;
    if (!connection.Exec(QStringLiteral("PRAGMA user_version"), &version) || !version.isValid()) {
        return std::nullopt;
    }
    return version.toInt();
}

bool Intact(Connection& connection) {
    QVariant check;
    return connection.Exec(QStringLiteral("PRAGMA quick_check"), &check) &&
           check.toString() == QStringLiteral("ok");
}

bool Migrate(Connection& connection, int fromVersion, QString* error) {
    if (!connection.Exec(QStringLiteral("BEGIN IMMEDIATE"), nullptr, error)) {
        return false;
    }
    for (const Migration& migration : Migrations()) {
        if (migration.toVersion <= fromVersion) {
            continue;
        }
        for (const char* statement : migration.statements) {
            if (!connection.Exec(QString::fromLatin1(statement), nullptr, error)) {
                connection.Exec(QStringLiteral("ROLLBACK"));
                return false;
            }
        }
    }
    const bool done =
        connection.Exec(QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion), nullptr,
                        error) &&
        connection.Exec(QStringLiteral("COMMIT"), nullptr, error);
    if (!done) {
        connection.Exec(QStringLiteral("ROLLBACK"));
    }
    return done;
}

class SqliteProgressStore : public ProgressStore {
  public:
    explicit SqliteProgressStore(std::unique_ptr<Connection> connection)
        : connection_(std::move(connection)) {}

    bool Record(const AnswerRecord& answer, const std::vector<ReviewItem>& queue) override {
        QString error;
        if (!connection_->Exec(QStringLiteral("BEGIN IMMEDIATE"), nullptr, &error)) {
            return Failed(error);
        }
        if (!InsertAnswer(answer, &error) || !ReplaceQueue(queue, &error) ||
            !connection_->Exec(QStringLiteral("COMMIT"), nullptr, &error)) {
            connection_->Exec(QStringLiteral("ROLLBACK"));
            return Failed(error);
        }
        return true;
    }

    std::vector<ReviewItem> StoredReviewQueue() override {
        std::vector<ReviewItem> items;
        QSqlQuery query(connection_->Db());
        query.exec(QStringLiteral("SELECT language, number, questions_to_wait, right_in_a_row "
                                  "FROM review_queue ORDER BY rowid"));
        while (query.next()) {
            const std::optional<Language> language = LanguageOfStoredCode(query.value(0).toInt());
            if (!language) {
                continue;
            }
            items.push_back({.language = *language,
                             .number = query.value(1).toInt(),
                             .questionsToWait = query.value(2).toInt(),
                             .rightInARow = query.value(3).toInt()});
        }
        return items;
    }

    bool HasAnswers() override {
        QVariant any;
        return connection_->Exec(QStringLiteral("SELECT EXISTS(SELECT 1 FROM answers)"), &any) &&
               any.toBool();
    }

    [[nodiscard]] std::string Problem() const override { return problem_; }

  private:
    bool Failed(const QString& error) {
        problem_ = Text(QStringLiteral("Your answer could not be stored: %1.").arg(error));
        return false;
    }

    bool InsertAnswer(const AnswerRecord& answer, QString* error) {
        QSqlQuery insert(connection_->Db());
        insert.prepare(QStringLiteral(
            "INSERT INTO answers(language, number, typed, right, answered_at_ms, local_day,"
            " seconds, up_to, steady, review) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        for (const QVariant& value :
             {QVariant(StoredCodeOf(answer.language)), QVariant(answer.number),
              QVariant(QString::fromStdString(answer.typed)), QVariant(answer.right ? 1 : 0),
              QVariant(static_cast<qint64>(answer.answeredAtMs)),
              QVariant(QString::fromStdString(answer.localDay)), QVariant(answer.seconds),
              QVariant(answer.upTo), QVariant(answer.steady ? 1 : 0),
              QVariant(answer.review ? 1 : 0)}) {
            insert.addBindValue(value);
        }
        if (!insert.exec()) {
            *error = insert.lastError().text();
            return false;
        }
        return true;
    }

    bool ReplaceQueue(const std::vector<ReviewItem>& queue, QString* error) {
        if (!connection_->Exec(QStringLiteral("DELETE FROM review_queue"), nullptr, error)) {
            return false;
        }
        QSqlQuery insert(connection_->Db());
        insert.prepare(QStringLiteral("INSERT OR REPLACE INTO review_queue(language, number,"
                                      " questions_to_wait, right_in_a_row) VALUES (?, ?, ?, ?)"));
        for (const ReviewItem& item : queue) {
            insert.addBindValue(StoredCodeOf(item.language));
            insert.addBindValue(item.number);
            insert.addBindValue(item.questionsToWait);
            insert.addBindValue(item.rightInARow);
            if (!insert.exec()) {
                *error = insert.lastError().text();
                return false;
            }
        }
        return true;
    }

    std::unique_ptr<Connection> connection_;
    std::string problem_;
};

bool Writable(const QString& path) {
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    return folder.isWritable() && (!file.exists() || file.isWritable());
}

// A connection that only reads a file of this program's schema, or nothing.
std::unique_ptr<Connection> OpenToRead(const QString& path, std::string* problem) {
    if (!QFileInfo(path).isFile()) {
        *problem = Text(QStringLiteral("No progress has been kept yet."));
        return nullptr;
    }
    auto connection = std::make_unique<Connection>(path, true);
    const std::optional<int> version =
        connection->Open() ? SchemaVersion(*connection) : std::nullopt;
    if (!version || *version != kSchemaVersion) {
        *problem = Text(QStringLiteral("%1 cannot be read.").arg(QDir::toNativeSeparators(path)));
        return nullptr;
    }
    return connection;
}

} // namespace

OpenedStore OpenProgressStore(const QString& path) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        return {nullptr, CannotKeep(path, QStringLiteral("cannot be made (no folder for it)"))};
    }
    if (QFileInfo(path).exists() && !QFileInfo(path).isFile()) {
        return {nullptr, CannotKeep(path, QStringLiteral("is not a file"))};
    }
    if (!Writable(path)) {
        return {nullptr, CannotKeep(path, QStringLiteral("cannot be written"))};
    }
    auto connection = std::make_unique<Connection>(path, false);
    if (!connection->Open()) {
        return {nullptr,
                CannotKeep(path, QStringLiteral("cannot be opened (%1)").arg(connection->Error()))};
    }
    // Nothing is written before the file is known to be ours and whole.
    const std::optional<int> version = SchemaVersion(*connection);
    if (version && *version > kSchemaVersion) {
        return {nullptr, CannotKeep(path, QStringLiteral("was written by a newer Tavro"))};
    }
    if (!version || !Intact(*connection)) {
        connection.reset();
        const QString aside = KeepAside(path);
        return {nullptr,
                CannotKeep(path, aside.isEmpty() ? QStringLiteral("is damaged")
                                                 : QStringLiteral("is damaged; it was kept as %1")
                                                       .arg(QDir::toNativeSeparators(aside)))};
    }
    QString error;
    const bool ready =
        connection->Exec(QStringLiteral("PRAGMA journal_mode = WAL"), nullptr, &error) &&
        connection->Exec(QStringLiteral("PRAGMA synchronous = FULL"), nullptr, &error) &&
        Migrate(*connection, *version, &error);
    if (!ready) {
        return {nullptr, CannotKeep(path, QStringLiteral("cannot be written (%1)").arg(error))};
    }
    return {std::make_unique<SqliteProgressStore>(std::move(connection)), {}};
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

void ReadDays(Connection& connection, std::vector<LanguageFigures>& languages) {
    QSqlQuery days(connection.Db());
    days.exec(QStringLiteral("SELECT language, local_day, COUNT(*), SUM(right) FROM answers"
                             " WHERE language IN (%1)"
                             " GROUP BY language, local_day ORDER BY language, local_day")
                  .arg(StoredCodesList()));
    while (days.next()) {
        const std::optional<Language> language = LanguageOfStoredCode(days.value(0).toInt());
        if (!language) {
            continue;
        }
        FiguresOf(languages, *language)
            .days.push_back({.day = days.value(1).toString().toStdString(),
                             .answers = days.value(2).toInt(),
                             .right = days.value(3).toInt()});
    }
}

void ReadMostMissed(Connection& connection, LanguageFigures& figures) {
    QSqlQuery missed(connection.Db());
    missed.prepare(QStringLiteral("SELECT number, COUNT(*) AS misses FROM answers"
                                  " WHERE language = ? AND right = 0 GROUP BY number"
                                  " ORDER BY misses DESC, number LIMIT 10"));
    missed.addBindValue(StoredCodeOf(figures.language));
    missed.exec();
    while (missed.next()) {
        figures.mostMissed.push_back(
            {.number = missed.value(0).toInt(), .misses = missed.value(1).toInt()});
    }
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

} // namespace

ReadFigures ReadProgressFigures(const QString& path) {
    ReadFigures figures;
    const std::unique_ptr<Connection> connection = OpenToRead(path, &figures.problem);
    if (connection == nullptr) {
        return figures;
    }
    connection->Exec(QStringLiteral("BEGIN"));
    ReadDays(*connection, figures.languages);
    for (LanguageFigures& language : figures.languages) {
        ReadMostMissed(*connection, language);
    }
    connection->Exec(QStringLiteral("COMMIT"));
    return figures;
}

std::string ExportProgressCsv(const QString& databasePath, const QString& csvPath) {
    std::string problem;
    const std::unique_ptr<Connection> connection = OpenToRead(databasePath, &problem);
    if (connection == nullptr) {
        return problem;
    }
    QSaveFile csv(csvPath);
    if (!csv.open(QIODevice::WriteOnly | QIODevice::Text)) {
        return Text(QStringLiteral("%1 cannot be written: %2.")
                        .arg(QDir::toNativeSeparators(csvPath), csv.errorString()));
    }
    csv.write("answered_at,language,number,typed,verdict,seconds,up_to,steady,review\n");
    QSqlQuery answers(connection->Db());
    answers.setForwardOnly(true);
    answers.exec(QStringLiteral("SELECT answered_at_ms, language, number, typed, right, seconds,"
                                " up_to, steady, review FROM answers ORDER BY id"));
    while (answers.next()) {
        const QString answeredAt =
            QDateTime::fromMSecsSinceEpoch(answers.value(0).toLongLong(), Qt::UTC)
                .toString(Qt::ISODateWithMs);
        const QStringList cells = {
            answeredAt,
            NameOfStoredCode(answers.value(1).toInt()),
            answers.value(2).toString(),
            CsvCell(answers.value(3).toString()),
            answers.value(4).toInt() != 0 ? QStringLiteral("right") : QStringLiteral("wrong"),
            QString::number(answers.value(5).toDouble(), 'f', 3),
            answers.value(6).toInt() == 0 ? QStringLiteral("all") : answers.value(6).toString(),
            answers.value(7).toString(),
            answers.value(8).toString(),
        };
        csv.write((cells.join(QLatin1Char(',')) + QLatin1Char('\n')).toUtf8());
    }
    if (!csv.commit()) {
        return Text(QStringLiteral("%1 cannot be written: %2.")
                        .arg(QDir::toNativeSeparators(csvPath), csv.errorString()));
    }
    return {};
}

} // namespace tavro::progress
