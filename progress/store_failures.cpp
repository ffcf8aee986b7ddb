#include "progress/store_failures.h"

#include "progress/progress_files.h"
#include "progress/salvage.h"

#include <QDir>

#include <cstdlib>
#include <string_view>
#include <utility>

namespace tavro::progress {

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

Status Run(QSqlQuery& query) {
    if (!query.exec()) {
        return DriverFailure(query.lastError());
    }
    return {};
}

Status Prepare(QSqlQuery& query, const QString& statement) {
    if (!query.prepare(statement)) {
        return DriverFailure(query.lastError());
    }
    return {};
}

std::string Text(const QString& text) {
    return text.toStdString();
}

Failure CannotKeep(const QString& what, std::string detail) {
    return {.message = Text(QStringLiteral("Your progress cannot be kept in this run: %1.\n"
                                           "The quiz goes on without storing it.")
                                .arg(what)),
            .detail = std::move(detail)};
}

Failure CannotKeep(const QString& path, const QString& reason, std::string detail) {
    return CannotKeep(QStringLiteral("%1 %2").arg(QDir::toNativeSeparators(path), reason),
                      std::move(detail));
}

Failure CannotRead(const QString& path, std::string detail) {
    return {.message =
                Text(QStringLiteral("%1 cannot be read.").arg(QDir::toNativeSeparators(path))),
            .detail = std::move(detail)};
}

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

QString DamagedKeptAside(const QString& path) {
    const QString aside = KeepAside(path);
    return aside.isEmpty() ? QStringLiteral("is damaged")
                           : QStringLiteral("is damaged; it was kept as %1")
                                 .arg(QDir::toNativeSeparators(aside));
}

} // namespace tavro::progress
