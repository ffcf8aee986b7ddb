// What the program takes from the progress module, libtavro-progress.so: the
// store on Qt SQL, and the window, which the module loads from a module of
// its own, libtavro-progress-window.so, with Qt Charts, when it is first
// shown. The program loads the first only when the learner asks for the
// progress, so that a run without that option loads neither, and a run that
// only keeps its answers never loads Qt Charts.
#pragma once

#include "engine/result.h"
#include "progress/export_file.h"
#include "progress/number_words.h"
#include "progress/pattern_states.h"
#include "progress/progress_store.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <string>

class QWidget;

namespace tavro::progress {

using FollowDesktop = void (*)(QWidget& window);

struct ProgressModule {
    // `rebuilt` hears how far a rebuild of the patterns' memory has come,
    // where the file needs one (the program shows it; this module has no
    // window of its own).
    Result<std::unique_ptr<ProgressStore>> (*open)(const QString& path,
                                                   const RebuildProgress& rebuilt);
    // `never`: where an export must never write (export_file.h), which the
    // program knows and the module does not.
    // `words`: how the missed numbers are written (number_words.h);
    // `followDesktop`: what the program does to its own boxes to look as
    // the desktop's dialogs, done to the window before it shows (or nothing).
    // A failure where the window's module cannot be loaded.
    Status (*showWindow)(QWidget* parent, const QString& databasePath, const NeverWritten& never,
                         const NumberWords& words, FollowDesktop followDesktop);
    // The number of answers written, or why none were.
    Result<std::int64_t> (*exportCsv)(const QString& databasePath, const std::string& csvPath,
                                      const NeverWritten& never);
    // The patterns' memory, derived from every answer, one line a pattern.
    Status (*exportPatternsCsv)(const QString& databasePath, const std::string& csvPath,
                                const NeverWritten& never);
};

// The name the program looks the module's table up by.
inline constexpr char kProgressModuleEntry[] = "tavro_progress_module";

// The window module's one function, by which the store module shows it.
using ShowWindow = Status (*)(QWidget* parent, const QString& databasePath,
                              const NeverWritten& never, const NumberWords& words,
                              FollowDesktop followDesktop);
inline constexpr char kProgressWindowEntry[] = "tavro_progress_window";

} // namespace tavro::progress

extern "C" __attribute__((visibility("default"))) const tavro::progress::ProgressModule*
tavro_progress_module();

extern "C" __attribute__((visibility("default"))) tavro::Status tavro_progress_window(
    QWidget* parent, const QString& databasePath, const tavro::progress::NeverWritten& never,
    const tavro::progress::NumberWords& words, tavro::progress::FollowDesktop followDesktop);
