// The settings reader and writer under arbitrary input: any bytes as the
// settings file. Reading gives a value and ends; storing either stores, and
// then the value reads back and nothing else of the file is lost, or refuses
// and leaves the file byte for byte as it was.
#include "learn/choices.h"
#include "learn/learner_options.h"
#include "learn/settings_file.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using namespace tavro::learn;

void Require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "property broken: %s\n", what);
        std::abort();
    }
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // In memory where there is such a folder: each store syncs to disk.
    static QTemporaryDir home((QDir(QStringLiteral("/dev/shm")).exists()
                                   ? QStringLiteral("/dev/shm")
                                   : QDir::tempPath()) +
                              QStringLiteral("/tavro-settings-fuzz-XXXXXX"));
    // A folder of its own for each input: QSettings keeps what it read of a
    // file for as long as the file looks unchanged.
    static int count = 0;
    const QString config = home.path() + QStringLiteral("/%1").arg(++count);
    qputenv("XDG_CONFIG_HOME", config.toLocal8Bit());
    const QString path = config + QStringLiteral("/tavro/tavro.conf");

    FuzzedDataProvider input(data, size);
    const int key = input.ConsumeIntegralInRange(0, 2);
    const bool value = input.ConsumeBool();
    const std::string bytes = input.ConsumeRemainingBytesAsString();
    QDir().mkpath(config + QStringLiteral("/tavro"));
    {
        QFile file(path);
        Require(file.open(QIODevice::WriteOnly), "the fixture is written");
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }

    const LearnerOptions before = StoredLearnerOptions();
    Require(StoredLearnerOptions() == before, "reading twice gives the same");
    const char* const keys[] = {"learner/speak", "learner/standardSpelling", "learner/listenOnly"};
    const tavro::Status stored = StoreSetting(keys[key], value);
    const QByteArray after = Contents(path);
    if (!stored) {
        Require(after == QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())),
                "a refused store leaves the file as it was");
    } else {
        Require(ReadSetting(keys[key], false) == value, "a stored value reads back");
        LearnerOptions expected = before;
        bool LearnerOptions::*const fields[] = {
            &LearnerOptions::speak, &LearnerOptions::standardSpelling, &LearnerOptions::listenOnly};
        expected.*fields[key] = value;
        Require(StoredLearnerOptions() == expected, "the other keys keep their values");
    }
    QDir(config).removeRecursively();
    return 0;
}
