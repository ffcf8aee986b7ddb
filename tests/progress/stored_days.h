// Fills a real progress file with many days of answers at once: the store
// makes the file and its schema, and the answers go in as one transaction
// (the store commits each answer on its own, right for a learner and too
// slow for years of them).
#pragma once

#include "progress/sqlite_progress.h"
#include "speller/languages.h"

#include <QDate>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <gtest/gtest.h>

#include <vector>

namespace tavro::progress {

struct StoredDay {
    QDate day;
    int right = 0;
    int wrong = 0;
};

// Right answers are to 100, 101, ...; wrong ones are to 7.
inline void StoreDays(const QString& path, Language language, const std::vector<StoredDay>& days) {
    ASSERT_TRUE(OpenProgressStore(path));
    const QString name = QStringLiteral("stored-days");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        ASSERT_TRUE(QSqlQuery(db).exec(QStringLiteral("BEGIN")));
        QSqlQuery insert(db);
        ASSERT_TRUE(insert.prepare(QStringLiteral(
            "INSERT INTO answers(language, number, typed, right, answered_at_ms, local_day,"
            " seconds, up_to, steady, review) VALUES (?, ?, '', ?, 0, ?, 2.5, 0, 0, 0)")));
        for (const StoredDay& day : days) {
            for (int index = 0; index < day.right + day.wrong; ++index) {
                const bool right = index < day.right;
                insert.addBindValue(StoredCodeOf(language));
                insert.addBindValue(right ? 100 + index : 7);
                insert.addBindValue(right ? 1 : 0);
                insert.addBindValue(day.day.toString(Qt::ISODate));
                ASSERT_TRUE(insert.exec());
            }
        }
        ASSERT_TRUE(QSqlQuery(db).exec(QStringLiteral("COMMIT")));
    }
    QSqlDatabase::removeDatabase(name);
}

} // namespace tavro::progress
