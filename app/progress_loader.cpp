#include "app/progress_loader.h"

#include "engine/xdg_home.h"
#include "learn/settings_file.h"
#include "progress/progress_log.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QProgressDialog>

#include <algorithm>
#include <cstdint>
#include <memory>

namespace tavro {

Result<QString> ProgressPath() {
    const Result<std::string> dataHome = XdgHomeFolder(XdgHome::kData);
    if (!dataHome) {
        return progress::Logged(Result<QString>(dataHome.Error()));
    }
    return QFile::decodeName(QByteArray::fromStdString(*dataHome + kProgressFileInData));
}

progress::NeverWritten NeverWrittenPlaces() {
    progress::NeverWritten never;
    const auto add = [&never](const QString& file, std::initializer_list<const char*> suffixes) {
        for (const char* suffix : suffixes) {
            never.files.push_back(
                QFile::encodeName(file + QString::fromLatin1(suffix)).toStdString());
        }
        never.folders.push_back(QFile::encodeName(QFileInfo(file).absolutePath()).toStdString());
    };
    // Without a home folder neither file has a place to be protected.
    if (const Result<QString> progress = ProgressPath(); progress) {
        add(*progress, {"", "-wal", "-shm", "-journal"});
    }
    if (const std::string settings = learn::SettingsPath(); !settings.empty()) {
        add(QFile::decodeName(QByteArray::fromStdString(settings)), {""});
    }
    return never;
}

namespace {

// A rebuild of more answers than this shows its progress: fewer are done
// before a box could be seen.
constexpr std::int64_t kShownRebuildFrom = 20'000;

} // namespace

progress::RebuildProgress RebuildShownInABox() {
    auto shown = std::make_shared<std::unique_ptr<QProgressDialog>>();
    return [shown](std::int64_t applied, std::int64_t total) {
        if (total < kShownRebuildFrom || qobject_cast<QApplication*>(qApp) == nullptr) {
            return;
        }
        if (*shown == nullptr) {
            *shown = std::make_unique<QProgressDialog>(
                QStringLiteral("Bringing your progress up to date..."), QString(), 0, 1000);
            (*shown)->setWindowTitle(QStringLiteral("Tavro"));
            (*shown)->setMinimumDuration(0);
            (*shown)->setWindowModality(Qt::ApplicationModal);
        }
        (*shown)->setValue(static_cast<int>(applied * 1000 / std::max<std::int64_t>(total, 1)));
        QCoreApplication::processEvents();
        if (applied >= total) {
            shown->reset();
        }
    };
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
