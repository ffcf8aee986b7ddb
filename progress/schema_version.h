// The progress file's schema version, which both the store and the export
// without Qt read.
#pragma once

namespace tavro::progress {

// The schema version this program writes (PRAGMA user_version).
// Version 2 keeps each answer's and queue item's kind of number, version 3
// the patterns' memory derived from the answers, version 4 each day's
// totals and each number's misses, counted from the answers.
inline constexpr int kSchemaVersion = 4;

} // namespace tavro::progress
