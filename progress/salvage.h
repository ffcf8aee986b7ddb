// What a damaged progress file still holds. A plain read stops at the first
// page SQLite cannot read; these read the answers in id order and, past a
// damaged page, look for the next id that can be read, so that every
// readable row is kept. Answers are never deleted, so the ids missing up to
// the largest one known are the answers lost.
#pragma once

#include "engine/result.h"

#include <QSqlQuery>
#include <QString>

#include <cstdint>
#include <functional>

namespace tavro::progress {

class SqlConnection;

// A failure in which SQLite says the file is damaged (corrupt, not a database).
bool IsDamage(const Failure& failure);

struct SalvageCount {
    std::int64_t kept = 0;
    std::int64_t lost = 0; // of those known to have been there
    bool damaged = false;  // a page could not be read, even where none is known lost
};

// Hands each readable answer to `takeRow`, oldest first, with `columns`
// (a select list over the answers) as its values. A failure only where the
// file cannot be read at all, or fails otherwise than by damage.
Result<SalvageCount> EachReadableAnswer(SqlConnection& connection, const QString& columns,
                                        const std::function<void(const QSqlQuery&)>& takeRow);

// Copies every readable answer and queue item of `damaged` into `fresh`,
// which holds the schema and nothing else, in one transaction of `fresh`.
Result<SalvageCount> CopyReadable(SqlConnection& damaged, SqlConnection& fresh);

// "99,900 of its 100,000 answers were kept and 100 could not be read", as the
// learner is told it; `kept` says what became of those read ("were kept").
QString SalvageWords(const SalvageCount& count, const QString& kept);

} // namespace tavro::progress
