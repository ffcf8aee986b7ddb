// The patterns' memory kept beside the answers: derived from them, so that
// a file whose states are missing, or were derived under other rules, has
// them rebuilt from its answers. The rebuild goes in steps, each committed
// with the last answer it applied: a program killed in the middle loses
// nothing, and the next start goes on from there.
#pragma once

#include "engine/pattern_memory.h"
#include "engine/result.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace tavro::progress {

class SqlConnection;

// Answers applied so far and all there are to apply, while a rebuild runs.
using RebuildProgress = std::function<void(std::int64_t applied, std::int64_t total)>;

// The memory as the file keeps it, and the last answer it was derived from.
struct DerivedPatterns {
    PatternMemory memory;
    std::int64_t throughAnswer = 0;
};

// Reads the states; where they were derived under other rules, or never,
// starts them afresh; then applies every answer after the last one they
// were derived from, in steps of `step` answers, each step one transaction.
Result<DerivedPatterns> BroughtUpToDate(SqlConnection& connection, const RebuildProgress& progress,
                                        std::int64_t step = 50'000);

// The memory as the file's answers give it, for a reader: the states kept,
// with the answers after them applied, or all of them where the states are
// of other rules; nothing is written.
Result<DerivedPatterns> DerivedForReading(SqlConnection& connection);

// Inside the caller's transaction, after it stored answers: where another
// window moved the states since `derived` was read, reads them again; then
// applies every answer after the last one they went through, and writes
// the states it changed.
Status CaughtUpInTransaction(SqlConnection& connection, DerivedPatterns& derived);

// Inside the caller's transaction: the states of `changed` and the answer
// they now go through.
Status WriteStates(SqlConnection& connection, const PatternMemory& memory,
                   const std::vector<PatternKey>& changed, std::int64_t throughAnswer);

} // namespace tavro::progress
