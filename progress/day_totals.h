// Per-day and per-month totals, per-number misses and the runs of days
// practised kept
// beside the answers, so that My progress reads a row a day, a month or a
// run instead of every answer. They are derived from
// the answers, which stay the one truth: `totals_rules` says which answer
// they go through, and totals that are missing, of other rules or ahead of
// the answers are made again from the answers at the store's opening, in
// steps each committed with the last answer it counted, so that a program
// killed in the middle loses nothing and the next start goes on from there.
#pragma once

#include "engine/result.h"

#include <cstdint>

namespace tavro::progress {

class SqlConnection;

// The way the totals are counted; totals of another version are made again.
inline constexpr int kTotalsRulesVersion = 1;

// The schema's tables of the totals (version 4), and the rules' row, which
// a file brought up lacks: its first opening counts its answers.
inline constexpr const char* kTotalsTables[] = {
    "CREATE TABLE day_totals(language INTEGER NOT NULL, kind INTEGER NOT NULL,"
    " local_day TEXT NOT NULL, asked INTEGER NOT NULL, right_answers INTEGER NOT NULL,"
    " PRIMARY KEY(language, kind, local_day)) WITHOUT ROWID",
    "CREATE TABLE missed_totals(language INTEGER NOT NULL, kind INTEGER NOT NULL,"
    " number INTEGER NOT NULL, misses INTEGER NOT NULL,"
    " PRIMARY KEY(language, kind, number)) WITHOUT ROWID",
    "CREATE INDEX missed_most ON missed_totals(language, kind, misses DESC, number)",
    // Each month's answers (its days that are dates), from its 1st.
    "CREATE TABLE month_totals(language INTEGER NOT NULL, kind INTEGER NOT NULL,"
    " month TEXT NOT NULL, asked INTEGER NOT NULL, right_answers INTEGER NOT NULL,"
    " PRIMARY KEY(language, kind, month)) WITHOUT ROWID",
    // The runs of consecutive days with answers, by their first and last day.
    "CREATE TABLE day_runs(language INTEGER NOT NULL, kind INTEGER NOT NULL,"
    " first_day TEXT NOT NULL, last_day TEXT NOT NULL,"
    " PRIMARY KEY(language, kind, first_day)) WITHOUT ROWID",
    "CREATE INDEX day_runs_by_last ON day_runs(language, kind, last_day)",
    "CREATE TABLE totals_rules(id INTEGER PRIMARY KEY CHECK (id = 1),"
    " version INTEGER NOT NULL, through_answer INTEGER NOT NULL)",
};

// Inside the caller's transaction, after it stored an answer: counts the
// answers after the last one the totals go through. Totals that are
// missing, of other rules, or too far behind for one answer's transaction
// are left for the next opening to make again; the reader then counts the
// answers themselves.
Status TotalsCaughtUpInTransaction(SqlConnection& connection);

// At the store's opening: totals missing, of other rules or ahead of the
// answers are made afresh; then the answers after the last one counted are
// counted in steps of `step` answer ids, each step one transaction. A
// damaged file is never written.
Status TotalsBroughtUpToDate(SqlConnection& connection, std::int64_t step = 50'000);

// Whether the totals count every answer the file holds, and no other: where
// they do not, a reader counts the answers themselves.
Result<bool> TotalsCoverAnswers(SqlConnection& connection);

} // namespace tavro::progress
