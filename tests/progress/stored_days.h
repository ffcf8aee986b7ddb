// Fills a real progress file with many days of answers at once: the store
// makes the file and its schema, and the answers go in as one transaction
// (the store commits each answer on its own, right for a learner and too
// slow for years of them); the store then opens the file again, as the
// program's next start does, and counts them into the day totals. The
// tests and the screenshot tour use it.
#pragma once

#include "progress/sqlite_progress.h"
#include "speller/languages.h"

#include <QDate>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <vector>

namespace tavro::progress {

struct StoredDay {
    QDate day;
    int right = 0;
    int wrong = 0;
};

// Right answers are to 100, 101, ...; wrong ones to the missed numbers in
// turn. Returns what failed, or nothing.
inline QString StoreDays(const QString& path, Language language, const std::vector<StoredDay>& days,
                         const std::vector<int>& missedNumbers = {7}) {
    if (const auto opened = OpenProgressStore(path); !opened) {
        return QString::fromStdString(opened.Error().message);
    }
    const QString name = QStringLiteral("stored-days");
    QString failed;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        QSqlQuery insert(db);
        const bool ready =
            db.open() && QSqlQuery(db).exec(QStringLiteral("BEGIN")) &&
            insert.prepare(QStringLiteral(
                "INSERT INTO answers(language, number, typed, right, answered_at_ms, local_day,"
                " seconds, up_to, steady, review) VALUES (?, ?, '', ?, 0, ?, 2.5, 0, 0, 0)"));
        std::size_t misses = 0;
        for (const StoredDay& day : days) {
            for (int index = 0; ready && failed.isEmpty() && index < day.right + day.wrong;
                 ++index) {
                const bool right = index < day.right;
                insert.addBindValue(StoredCodeOf(language));
                insert.addBindValue(right ? 100 + index
                                          : missedNumbers[misses++ % missedNumbers.size()]);
                insert.addBindValue(right ? 1 : 0);
                insert.addBindValue(day.day.toString(Qt::ISODate));
                if (!insert.exec()) {
                    failed = insert.lastError().text();
                }
            }
        }
        if (!ready) {
            failed = db.lastError().text() + insert.lastError().text();
        } else if (failed.isEmpty() && !QSqlQuery(db).exec(QStringLiteral("COMMIT"))) {
            failed = db.lastError().text();
        }
    }
    QSqlDatabase::removeDatabase(name);
    if (failed.isEmpty()) {
        if (const auto counted = OpenProgressStore(path); !counted) {
            return QString::fromStdString(counted.Error().message);
        }
    }
    return failed;
}

} // namespace tavro::progress
