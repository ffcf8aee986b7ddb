// The export of the answers on SQLite's own interface, without Qt, so that
// `tavro --export-progress FILE` needs neither Qt nor the window's
// libraries: it takes the plain case (a file of this program's schema that
// reads whole, a new or replaced regular file as the target, values of the
// columns' own types) and declines everything else, having written and
// made nothing, for the export through Qt SQL (ExportCountedCsv), which
// says every refusal and salvages a damaged file, to do. Both write the
// same bytes (csv_lines.h).
#pragma once

#include "progress/export_file.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tavro::progress {

// Whether `path` is absolute, UTF-8 and free of "." and ".." steps and
// doubled slashes: a path that Qt and this export take apart into the same
// folder and name.
bool IsPlainPath(std::string_view path);

// Where an export of the progress file `databasePath` must never write:
// `never`, and the file itself and its journals.
NeverWritten GuardedFor(const std::string& databasePath, NeverWritten never);

// The number of answers written to `csvPath`; nothing where the export is
// left to the one through Qt SQL. `databasePath` is an absolute path in
// UTF-8, without "." or ".." steps.
std::optional<std::int64_t> ExportAnswersPlainly(const std::string& databasePath,
                                                 const std::string& csvPath,
                                                 const NeverWritten& never);

} // namespace tavro::progress
