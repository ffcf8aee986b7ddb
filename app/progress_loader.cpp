#include "app/progress_loader.h"

#include <QCoreApplication>
#include <QLibrary>

namespace tavro {

const progress::ProgressModule* LoadProgressModule(std::string* problem) {
    static QLibrary library;
    static const progress::ProgressModule* module = nullptr;
    if (module != nullptr) {
        return module;
    }
    library.setFileName(QCoreApplication::applicationDirPath() +
                        QStringLiteral("/../lib/tavro/libtavro-progress.so"));
    using Entry = const progress::ProgressModule* (*)();
    const auto entry = reinterpret_cast<Entry>(library.resolve(progress::kProgressModuleEntry));
    if (entry == nullptr) {
        *problem =
            "Your progress cannot be kept or shown: " + library.errorString().toStdString() + ".";
        return nullptr;
    }
    module = entry();
    return module;
}

} // namespace tavro
