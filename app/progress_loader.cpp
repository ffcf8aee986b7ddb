#include "app/progress_loader.h"

#include "engine/xdg_home.h"
#include "progress/progress_log.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibrary>

namespace tavro {

Result<QString> ProgressPath() {
    const Result<std::string> dataHome = XdgHomeFolder(XdgHome::kData);
    if (!dataHome) {
        return progress::Logged(Result<QString>(dataHome.Error()));
    }
    return QFile::decodeName(QByteArray::fromStdString(*dataHome)) +
           QStringLiteral("/tavro/progress.sqlite");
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
