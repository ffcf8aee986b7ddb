// The entry of libtavro-progress-window.so: My progress, with Qt Charts.
#include "progress/progress_module.h"
#include "progress/progress_window.h"

extern "C" tavro::Status tavro_progress_window(QWidget* parent, const QString& databasePath,
                                               const tavro::progress::NeverWritten& never,
                                               const tavro::progress::NumberWords& words,
                                               tavro::progress::FollowDesktop followDesktop) {
    tavro::progress::ShowProgressWindow(parent, databasePath, never, words, followDesktop);
    return {};
}
