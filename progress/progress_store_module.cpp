// The entry of libtavro-progress.so, the module the program loads when the
// progress is kept: the store and the export, on Qt SQL alone. My progress
// draws with Qt Charts, which a run that only keeps its answers never needs,
// so its window lives in a module of its own, beside this one, loaded the
// first time the learner opens it.
#include "progress/progress_log.h"
#include "progress/progress_module.h"
#include "progress/sqlite_progress.h"

#include <QFile>
#include <QFileInfo>
#include <QLibrary>

#include <dlfcn.h>

namespace tavro::progress {
namespace {

// The window module's file: in this module's own folder.
QString WindowModulePath() {
    Dl_info self{};
    if (dladdr(reinterpret_cast<const void*>(&tavro_progress_module), &self) == 0 ||
        self.dli_fname == nullptr) {
        return {};
    }
    return QFileInfo(QFile::decodeName(self.dli_fname)).absolutePath() +
           QStringLiteral("/libtavro-progress-window.so");
}

// Loaded once, never unloaded: the window's Qt Charts stay mapped after the
// first opening, as they would if linked.
Result<ShowWindow> LoadedShowWindow() {
    static QLibrary library;
    static ShowWindow show = nullptr;
    if (show == nullptr) {
        library.setFileName(WindowModulePath());
        show = reinterpret_cast<ShowWindow>(library.resolve(kProgressWindowEntry));
        if (show == nullptr) {
            const std::string reason = library.errorString().toStdString();
            return Logged<ShowWindow>(Failure{
                .message = "Your progress cannot be shown: " + reason + ".", .detail = reason});
        }
    }
    return show;
}

Status ShowWindowFromItsModule(QWidget* parent, const QString& databasePath,
                               const NeverWritten& never, const NumberWords& words,
                               FollowDesktop followDesktop) {
    const Result<ShowWindow> show = LoadedShowWindow();
    if (!show) {
        return show.Error();
    }
    return (*show)(parent, databasePath, never, words, followDesktop);
}

Result<std::unique_ptr<ProgressStore>> OpenStore(const QString& path,
                                                 const RebuildProgress& rebuilt) {
    return OpenProgressStore(path, rebuilt);
}

} // namespace
} // namespace tavro::progress

extern "C" const tavro::progress::ProgressModule* tavro_progress_module() {
    static const tavro::progress::ProgressModule module = {
        .open = &tavro::progress::OpenStore,
        .showWindow = &tavro::progress::ShowWindowFromItsModule,
        .exportCsv = &tavro::progress::ExportCountedCsv,
        .exportPatternsCsv = &tavro::progress::ExportPatternsCsv,
    };
    return &module;
}
