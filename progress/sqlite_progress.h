// The progress store in an SQLite file through Qt SQL: one transaction per
// scored answer in a write-ahead journal, so that a program killed at any
// moment leaves every committed answer and an intact file. A file that is
// damaged, read-only or from a newer version is never written: the quiz
// goes on without storing, and a damaged file is kept aside.
#pragma once

#include "engine/result.h"
#include "progress/export_file.h"
#include "progress/pattern_states.h"
#include "progress/progress_store.h"
#include "progress/salvage.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tavro::progress {

// The schema version this program writes (PRAGMA user_version).
// Version 2 keeps each answer's and queue item's kind of number, version 3
// the patterns' memory derived from the answers, version 4 each day's
// totals and each number's misses, counted from the answers.
inline constexpr int kSchemaVersion = 4;

// Opens the file, creating it and its folder where there is none, and
// brings an older schema up to this program's; then brings the patterns'
// memory up to date with the answers, saying how far it has come to
// `progress` (pattern_states.h).
Result<std::unique_ptr<ProgressStore>> OpenProgressStore(const QString& path,
                                                         const RebuildProgress& progress = {});

// Every readable row of a damaged file in a private copy, with the
// program's schema and indexes, to read in its place; and how many answers
// could not be read.
struct ReadableCopy {
    std::unique_ptr<SqlConnection> connection;
    SalvageCount count;
};
Result<ReadableCopy> CopyOfReadable(SqlConnection& damaged);

// Writes every stored answer to a CSV file, one line each under a header
// line, at `csvPath` as the system names it (WriteExport): never onto the
// places of `never`, nor onto the file read and its journals. Where the
// file cannot be read, no file is written and one that was there is left as
// it was; where a damaged file reads only in part, its readable answers are
// written and the failure says how many were lost.
Status ExportProgressCsv(const QString& databasePath, const std::string& csvPath,
                         const NeverWritten& never);
// The same, with the number of answers written.
Result<std::int64_t> ExportCountedCsv(const QString& databasePath, const std::string& csvPath,
                                      const NeverWritten& never);
// The same to a name given as text, guarding only the file read.
Status ExportProgressCsv(const QString& databasePath, const QString& csvPath);

// Writes the patterns' memory, derived from every stored answer (without
// writing the file read), to a CSV file: one line a language, kind and
// pattern, with its recall at `nowMs` and whether it is due, under a
// header line; as ExportProgressCsv places and guards it.
Status ExportPatternsCsv(const QString& databasePath, const std::string& csvPath,
                         const NeverWritten& never);
Status ExportPatternsCsv(const QString& databasePath, const std::string& csvPath,
                         const NeverWritten& never, std::int64_t nowMs);

} // namespace tavro::progress
