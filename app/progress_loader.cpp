#include "app/progress_loader.h"

#include "learn/settings_file.h"
#include "progress/progress_log.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QStandardPaths>

namespace tavro {

QString ProgressPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/tavro/progress.sqlite");
}

progress::NeverWritten NeverWrittenPlaces() {
    const QString progress = ProgressPath();
    const QString settings = QString::fromStdString(learn::SettingsPath());
    progress::NeverWritten never;
    for (const QString& file :
         {progress, progress + QStringLiteral("-wal"), progress + QStringLiteral("-shm"),
          progress + QStringLiteral("-journal"), settings}) {
        never.files.push_back(QFile::encodeName(file).toStdString());
    }
    for (const QString& file : {progress, settings}) {
        never.folders.push_back(QFile::encodeName(QFileInfo(file).absolutePath()).toStdString());
    }
    return never;
}

Result<const progress::ProgressModule*> LoadProgressModule() {
    static QLibrary library;
    static const progress::ProgressModule* module = nullptr;
    if (module != nullptr) {
        return module;
    }
    library.setFileName(QCoreApplication::applicationDirPath() +
                        QStringLiteral("/" TAVRO_PRIVATE_LIB_FROM_BINDIR "/libtavro-progress.so"));
    using Entry = const progress::ProgressModule* (*)();
    const auto entry = reinterpret_cast<Entry>(library.resolve(progress::kProgressModuleEntry));
    if (entry == nullptr) {
        const std::string reason = library.errorString().toStdString();
        return progress::Logged<const progress::ProgressModule*>(Failure{
            .message = "Your progress cannot be kept or shown: " + reason + ".", .detail = reason});
    }
    module = entry();
    return module;
}

} // namespace tavro
