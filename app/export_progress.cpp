#include "app/export_progress.h"

#include "app/progress_loader.h"

#include <QCoreApplication>

#include <cstdio>

namespace tavro {
namespace {

Status Export(const std::string& csvFile) {
    const Result<QString> progress = ProgressPath();
    if (!progress) {
        return Failure{.message = "Your progress cannot be read: " + progress.Error().message + ".",
                       .detail = {}};
    }
    const Result<const progress::ProgressModule*> module = LoadProgressModule();
    if (!module) {
        return module.Error();
    }
    // The name as it was given, byte for byte, whatever the locale makes of it.
    return (*module)->exportCsv(*progress, csvFile, NeverWrittenPlaces());
}

} // namespace

int ExportProgress(int argc, char** argv, const std::string& csvFile) {
    // Qt SQL finds its SQLite driver through the application object.
    const QCoreApplication application(argc, argv);
    const Status exported = Export(csvFile);
    if (!exported) {
        // The command's own output, as any command line tool words it; the
        // detail behind it went to the log.
        std::fprintf(stderr, "tavro: %s\n", exported.Error().message.c_str());
        return 1;
    }
    return 0;
}

} // namespace tavro
