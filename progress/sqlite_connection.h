// One Qt SQL connection to a progress file, as the store and the window's
// reader both open it: through its pinned folder (progress/pinned_file.h),
// so that SQLite opens the very file that was checked and never follows a
// link; every statement's failure carries SQLite's result code and words,
// by which the store tells a damaged file from a busy one.
#pragma once

#include "engine/result.h"
#include "progress/pinned_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>
#include <QVariantList>

#include <atomic>
#include <memory>

namespace tavro::progress {

// The driver's words for what failed, for the log, after SQLite's result
// code ("SQLite 5: database is locked").
inline Failure DriverFailure(const QSqlError& error) {
    return {.message = {},
            .detail = "SQLite " + error.nativeErrorCode().toStdString() + ": " +
                      error.text().toStdString()};
}

// The file at `path` pinned (pinned_file.h): its folder as an absolute
// path, its name and the path as the learner is shown it.
inline Result<std::unique_ptr<PinnedFile>> PinPath(const QString& path) {
    const QFileInfo info(path);
    return PinnedFile::Pin(QFile::encodeName(info.absolutePath()).toStdString(),
                           QFile::encodeName(info.fileName()).toStdString(),
                           QDir::toNativeSeparators(path).toStdString());
}

// A connection of its own name, closed and removed with the object.
class SqlConnection {
  public:
    // `copy`: the private copy's folder, where the connection reads one.
    SqlConnection(const QString& path, bool readOnly, std::unique_ptr<QTemporaryDir> copy = {})
        : name_(QStringLiteral("tavro-progress-%1").arg(++serial_)), path_(path),
          copy_(std::move(copy)) {
        db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        db_.setConnectOptions(
            readOnly
                ? QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=2000")
                : QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=2000"));
    }
    ~SqlConnection() {
        db_.close();
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(name_);
    }
    SqlConnection(const SqlConnection&) = delete;
    SqlConnection& operator=(const SqlConnection&) = delete;

    // The failure's message, where it has one, is the learner's: why the
    // file or a journal file was refused.
    Status Open() {
        Result<std::unique_ptr<PinnedFile>> pinned = PinPath(path_);
        if (!pinned) {
            return pinned.Error();
        }
        pinned_ = std::move(*pinned);
        db_.setDatabaseName(QString::fromStdString(pinned_->SqliteUri()));
        if (!db_.open()) {
            Failure failure = DriverFailure(db_.lastError());
            failure.message = pinned_->Refusal();
            return failure;
        }
        return {};
    }
    // The folder as it was opened; only once Open() succeeded.
    [[nodiscard]] const PinnedFile& Pinned() const { return *pinned_; }
    QSqlDatabase& Db() { return db_; }

    // Runs one statement.
    Status Run(const QString& statement) {
        QSqlQuery query(db_);
        if (!query.exec(statement)) {
            return DriverFailure(query.lastError());
        }
        return {};
    }

    // Runs the statement with its values bound and hands each row to
    // `takeRow`; a step that fails is a failure, not the end of the rows.
    template <class TakeRow>
    Status EachRow(const QString& statement, const QVariantList& values, TakeRow takeRow) {
        QSqlQuery query(db_);
        query.setForwardOnly(true);
        if (!query.prepare(statement)) {
            return DriverFailure(query.lastError());
        }
        for (const QVariant& value : values) {
            query.addBindValue(value);
        }
        if (!query.exec()) {
            return DriverFailure(query.lastError());
        }
        while (query.next()) {
            takeRow(query);
        }
        if (query.lastError().isValid()) {
            return DriverFailure(query.lastError());
        }
        return {};
    }

    // The first column of the statement's first row; an invalid QVariant
    // where it gives no row.
    Result<QVariant> Value(const QString& statement, const QVariantList& values = {}) {
        QVariant value;
        if (Status read = EachRow(statement, values,
                                  [&value](const QSqlQuery& row) { value = row.value(0); });
            !read) {
            return read.Error();
        }
        return value;
    }

    // Ends a transaction that failed; where the rollback fails too, its
    // words join the failure's.
    Failure RolledBack(Failure failure) {
        if (const Status rolledBack = Run(QStringLiteral("ROLLBACK")); !rolledBack) {
            failure.detail += "; the rollback failed too: " + rolledBack.Error().detail;
        }
        return failure;
    }

    // `work` (returning a Status) in a transaction of its own, rolled back
    // where it fails.
    template <class Work> Status InTransaction(Work work) {
        if (Status begun = Run(QStringLiteral("BEGIN IMMEDIATE")); !begun) {
            return begun;
        }
        if (Status done = work(); !done) {
            return RolledBack(done.Error());
        }
        if (Status committed = Run(QStringLiteral("COMMIT")); !committed) {
            return RolledBack(committed.Error());
        }
        return {};
    }

  private:
    static inline std::atomic<int> serial_ = 0;
    QString name_;
    QString path_;
    std::unique_ptr<QTemporaryDir> copy_;
    std::unique_ptr<PinnedFile> pinned_; // outlives the database's files being open
    QSqlDatabase db_;
};

// The progress file opened to read only, of this program's schema, never
// through a link; a file in a folder that cannot take the journal's index is
// read through a private copy. The failure's message is the learner's: no
// progress yet, or the file cannot be read.
Result<std::unique_ptr<SqlConnection>> OpenToRead(const QString& path);

} // namespace tavro::progress
