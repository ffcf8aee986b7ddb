#include "export_progress.h"

#include "sqlite_progress.h"

#include <QCoreApplication>

#include <cstdio>

namespace tavro {

int ExportProgress(int argc, char** argv, const std::string& csvFile) {
    // Qt SQL finds its SQLite driver through the application object.
    const QCoreApplication application(argc, argv);
    const std::string problem = progress::ExportProgressCsv(
        progress::DefaultProgressPath(), QString::fromLocal8Bit(csvFile.c_str()));
    if (!problem.empty()) {
        std::fprintf(stderr, "tavro: %s\n", problem.c_str());
        return 1;
    }
    return 0;
}

} // namespace tavro
