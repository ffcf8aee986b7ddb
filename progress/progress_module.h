// What the program takes from the progress module, libtavro-progress.so: the
// store and the window with Qt SQL and Qt Charts behind them. The program
// loads it only when the learner asks for the progress, so that a run
// without that option loads neither.
#pragma once

#include "engine/result.h"
#include "progress/export_file.h"
#include "progress/progress_store.h"

#include <QString>

#include <memory>
#include <string>

class QWidget;

namespace tavro::progress {

struct ProgressModule {
    Result<std::unique_ptr<ProgressStore>> (*open)(const QString& path);
    // `never`: where an export must never write (export_file.h), which the
    // program knows and the module does not.
    void (*showWindow)(QWidget* parent, const QString& databasePath, const NeverWritten& never);
    Status (*exportCsv)(const QString& databasePath, const std::string& csvPath,
                        const NeverWritten& never);
    // The patterns' memory, derived from every answer, one line a pattern.
    Status (*exportPatternsCsv)(const QString& databasePath, const std::string& csvPath,
                                const NeverWritten& never);
};

// The name the program looks the module's table up by.
inline constexpr char kProgressModuleEntry[] = "tavro_progress_module";

} // namespace tavro::progress

extern "C" __attribute__((visibility("default"))) const tavro::progress::ProgressModule*
tavro_progress_module();
