#include "app/export_progress.h"

#include "app/progress_loader.h"

#include <QStandardPaths>

#include <QCoreApplication>

#include <cstdio>

namespace tavro {

int ExportProgress(int argc, char** argv, const std::string& csvFile) {
    // Qt SQL finds its SQLite driver through the application object.
    const QCoreApplication application(argc, argv);
    std::string problem;
    if (const progress::ProgressModule* module = LoadProgressModule(&problem)) {
        problem = module->exportCsv(
            QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                QStringLiteral("/tavro/progress.sqlite"),
            QString::fromLocal8Bit(csvFile.c_str()));
    }
    if (!problem.empty()) {
        std::fprintf(stderr, "tavro: %s\n", problem.c_str());
        return 1;
    }
    return 0;
}

} // namespace tavro
