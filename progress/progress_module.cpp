// The progress linked whole, store and window together, as tests and
// benchmarks take it: the same table the module gives, with the window
// shown directly.
#include "progress/progress_module.h"

#include "progress/sqlite_progress.h"

namespace {

tavro::Result<std::unique_ptr<tavro::progress::ProgressStore>>
OpenStore(const QString& path, const tavro::progress::RebuildProgress& rebuilt) {
    return tavro::progress::OpenProgressStore(path, rebuilt);
}

} // namespace

extern "C" const tavro::progress::ProgressModule* tavro_progress_module() {
    static const tavro::progress::ProgressModule module = {
        .open = &OpenStore,
        .showWindow = &tavro_progress_window,
        .exportCsv = &tavro::progress::ExportCountedCsv,
        .exportPatternsCsv = &tavro::progress::ExportPatternsCsv,
    };
    return &module;
}
