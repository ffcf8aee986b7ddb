#include "app/plain_export_command.h"

#include "app/export_words.h"
#include "app/plain_export_line.h"
#include "engine/result.h"
#include "engine/xdg_home.h"
#include "progress/plain_export.h"

namespace tavro {
namespace {

std::string FolderOf(const std::string& file) {
    return file.substr(0, file.rfind('/'));
}

// Where the export must never write (app/progress_loader.h says which
// places), where both files have plain paths.
std::optional<progress::NeverWritten> NeverWrittenPlainly(const std::string& progress) {
    progress::NeverWritten never;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        never.files.push_back(progress + suffix);
    }
    never.folders.push_back(FolderOf(progress));
    if (const Result<std::string> config = XdgHomeFolder(XdgHome::kConfig); config) {
        const std::string settings = *config + kSettingsFileInConfig;
        if (!progress::IsPlainPath(settings)) {
            return std::nullopt;
        }
        never.files.push_back(settings);
        never.folders.push_back(FolderOf(settings));
    }
    return never;
}

} // namespace

std::optional<int> ExportedPlainly(int argc, const char* const* argv) {
    if (!IsPlainExportLine(argc, argv)) {
        return std::nullopt;
    }
    const Result<std::string> data = XdgHomeFolder(XdgHome::kData);
    if (!data) {
        return std::nullopt;
    }
    const std::string progress = *data + kProgressFileInData;
    const std::optional<progress::NeverWritten> never = NeverWrittenPlainly(progress);
    if (!never || !progress::IsPlainPath(progress)) {
        return std::nullopt;
    }
    const std::string csvFile = argv[2];
    const std::optional<std::int64_t> answers =
        progress::ExportAnswersPlainly(progress, csvFile, *never);
    if (!answers) {
        return std::nullopt;
    }
    SayWritten(*answers, csvFile);
    return 0;
}

} // namespace tavro

int tavro_plain_export_main(int argc, const char* const* argv) {
    return tavro::ExportedPlainly(argc, argv).value_or(tavro::kLeftToTheProgram);
}
