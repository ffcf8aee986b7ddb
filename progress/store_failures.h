// What a failure of the progress file means to the learner, and the few
// steps every statement of the store takes: only SQLite's own verdict makes
// a file damaged; a lock, a full disk or a refused write say nothing of it.
#pragma once

#include "engine/result.h"
#include "progress/sqlite_connection.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QString>

#include <string>

namespace tavro::progress {

enum class Trouble { Damaged, Busy, Full, CannotWrite, Other };

Trouble TroubleIn(const Failure& failure);

// What went wrong with the file, in the learner's words.
QString Reason(Trouble trouble);

std::string Text(const QString& text);

// `what` names the file and says what is wrong with it.
Failure CannotKeep(const QString& what, std::string detail = {});
Failure CannotKeep(const QString& path, const QString& reason, std::string detail = {});
Failure CannotRead(const QString& path, std::string detail = {});

// A damaged file is moved aside with its journal, never overwritten, so that
// nothing of it is lost and the next run starts a fresh file; what the
// learner is told of it.
QString DamagedKeptAside(const QString& path);

// Runs a prepared query once its values are bound.
Status Run(QSqlQuery& query);
// Prepares the statement on the query.
Status Prepare(QSqlQuery& query, const QString& statement);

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

} // namespace tavro::progress
