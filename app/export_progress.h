// tavro --export-progress FILE: the kept progress written to a CSV file,
// without opening a display.
#pragma once

#include <string>

namespace tavro {

// Writes the file; returns the exit status (0, or 1 with the reason on
// standard error).
int ExportProgress(int argc, char** argv, const std::string& csvFile);

} // namespace tavro
