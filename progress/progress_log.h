// The progress's diagnostics: the driver's or the system's words behind a
// failure that the learner is told of in plain words. They are kept out of
// the program's output (a failed export says one line); ask for them with
// QT_LOGGING_RULES="tavro.progress.info=true".
#pragma once

#include "engine/result.h"

#include <QLoggingCategory>
#include <QString>

namespace tavro::progress {

// Defined here, so that the program and the progress module each log
// through a category of this name without linking one another.
inline const QLoggingCategory& ProgressLog() {
    static const QLoggingCategory category("tavro.progress", QtWarningMsg);
    return category;
}

// The result as it is, its failure's detail logged where there is one.
template <class T> Result<T> Logged(Result<T> result) {
    if (!result.Ok() && !result.Error().detail.empty()) {
        qCInfo(ProgressLog).noquote() << QString::fromStdString(result.Error().detail);
    }
    return result;
}

} // namespace tavro::progress
