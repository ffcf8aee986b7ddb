// tavro --export-progress FILE: the kept progress written to a CSV file,
// without opening a display.
#pragma once

#include <string>

namespace tavro {

// Writes the file; returns the exit status (0, or 1 with the reason on
// standard error).
// With `patterns`, the patterns' memory goes to a second file beside it
// (PatternsFileOf).
int ExportProgress(int argc, char** argv, const std::string& csvFile, bool patterns = false);

// The patterns' file of an export to `csvFile`: "-patterns" before the
// extension of its last name ("progress.csv": "progress-patterns.csv").
std::string PatternsFileOf(const std::string& csvFile);

} // namespace tavro
