// A progress file of generated answers for the benchmarks: made by the
// program's own store, then filled in one statement and one transaction, far
// faster than an answer at a time. `count` answers over eight languages,
// spread evenly over `days` days from `firstDay`.
#pragma once

#include "progress/sqlite_progress.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

#include <cstdlib>

namespace tavro::bench {

inline void MakeAnswers(const QString& path, int count, const char* firstDay, int days) {
    if (!progress::OpenProgressStore(path)) {
        std::abort();
    }
    if (count <= 0) {
        return;
    }
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "fill");
        db.setDatabaseName(path);
        if (!db.open() ||
            !QSqlQuery(db).exec(
                QStringLiteral(
                    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1)"
                    " INSERT INTO answers(language, number, typed, right, answered_at_ms,"
                    " local_day, seconds, up_to, steady, review)"
                    " SELECT i % 8, (i * 7919) % 1000, CAST((i * 7919) % 1000 AS TEXT),"
                    " (i % 4) != 0, 1785000000000 + i * 1000,"
                    " date('%2', '+' || (i * %3 / %1) || ' days'), 2.5, 0, 0, 1"
                    " FROM n")
                    .arg(count)
                    .arg(QString::fromLatin1(firstDay))
                    .arg(days)) ||
            !QSqlQuery(db).exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"))) {
            std::abort();
        }
    }
    QSqlDatabase::removeDatabase("fill");
}

} // namespace tavro::bench
