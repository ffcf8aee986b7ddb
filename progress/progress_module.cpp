#include "progress/progress_module.h"

#include "progress/progress_window.h"
#include "progress/sqlite_progress.h"

extern "C" const tavro::progress::ProgressModule* tavro_progress_module() {
    static const tavro::progress::ProgressModule module = {
        .open = &tavro::progress::OpenProgressStore,
        .showWindow = &tavro::progress::ShowProgressWindow,
        .exportCsv = &tavro::progress::ExportCountedCsv,
    };
    return &module;
}
