// The progress linked whole, store and window together, as tests and
// benchmarks take it: the same table the module gives, with the window
// shown directly.
#include "progress/progress_module.h"

#include "progress/sqlite_progress.h"

extern "C" const tavro::progress::ProgressModule* tavro_progress_module() {
    static const tavro::progress::ProgressModule module = {
        .open = &tavro::progress::OpenProgressStore,
        .showWindow = &tavro_progress_window,
        .exportCsv = &tavro::progress::ExportCountedCsv,
    };
    return &module;
}
