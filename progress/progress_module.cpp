#include "progress/progress_module.h"

#include "progress/progress_window.h"
#include "progress/sqlite_progress.h"

#include <QApplication>
#include <QProgressDialog>

#include <algorithm>
#include <cstdint>
#include <memory>

namespace {

// A rebuild of more answers than this shows its progress in a dialog: a few
// are done before a dialog could be seen.
constexpr std::int64_t kShownRebuildFrom = 20'000;

tavro::Result<std::unique_ptr<tavro::progress::ProgressStore>>
OpenShowingRebuild(const QString& path) {
    std::unique_ptr<QProgressDialog> shown;
    const auto progress = [&shown](std::int64_t applied, std::int64_t total) {
        if (total < kShownRebuildFrom || qobject_cast<QApplication*>(qApp) == nullptr) {
            return;
        }
        if (shown == nullptr) {
            shown = std::make_unique<QProgressDialog>(
                QStringLiteral("Bringing your progress up to date..."), QString(), 0, 1000);
            shown->setWindowTitle(QStringLiteral("Tavro"));
            shown->setMinimumDuration(0);
            shown->setWindowModality(Qt::ApplicationModal);
        }
        shown->setValue(static_cast<int>(applied * 1000 / std::max<std::int64_t>(total, 1)));
        QCoreApplication::processEvents();
    };
    return tavro::progress::OpenProgressStore(path, progress);
}

} // namespace

extern "C" const tavro::progress::ProgressModule* tavro_progress_module() {
    static const tavro::progress::ProgressModule module = {
        .open = &OpenShowingRebuild,
        .showWindow = &tavro::progress::ShowProgressWindow,
        .exportCsv = &tavro::progress::ExportProgressCsv,
        .exportPatternsCsv = &tavro::progress::ExportPatternsCsv,
    };
    return &module;
}
