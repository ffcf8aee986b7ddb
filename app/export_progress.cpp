#include "app/export_progress.h"

#include "app/export_words.h"
#include "app/progress_loader.h"

#include <QCoreApplication>

#include <cstdio>

namespace tavro {
namespace {

Result<std::int64_t> Export(const std::string& csvFile, bool patterns) {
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
    const Result<std::int64_t> answers =
        (*module)->exportCsv(*progress, csvFile, NeverWrittenPlaces());
    if (!answers || !patterns) {
        return answers;
    }
    if (Status states =
            (*module)->exportPatternsCsv(*progress, PatternsFileOf(csvFile), NeverWrittenPlaces());
        !states) {
        return states.Error();
    }
    return answers;
}

} // namespace

std::string PatternsFileOf(const std::string& csvFile) {
    const std::size_t lastName =
        csvFile.rfind('/') == std::string::npos ? 0 : csvFile.rfind('/') + 1;
    const std::size_t dot = csvFile.rfind('.');
    const bool hasExtension = dot != std::string::npos && dot > lastName;
    const std::size_t at = hasExtension ? dot : csvFile.size();
    return csvFile.substr(0, at) + "-patterns" + csvFile.substr(at);
}

int ExportProgress(int argc, char** argv, const std::string& csvFile, bool patterns) {
    // Qt SQL finds its SQLite driver through the application object.
    const QCoreApplication application(argc, argv);
    const Result<std::int64_t> exported = Export(csvFile, patterns);
    if (!exported) {
        // The command's own output, as any command line tool words it; the
        // detail behind it went to the log.
        std::fprintf(stderr, "tavro: %s\n", exported.Error().message.c_str());
        return 1;
    }
    SayWritten(*exported, csvFile);
    return 0;
}

} // namespace tavro
