// Whatever is at a path, a link not followed: kind and mode, owner and, for
// a regular file, its bytes. Tests take one before and after a program meets
// a hostile place, to show that nothing of anybody's changed.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <sys/stat.h>

#include <ostream>

namespace tavro::test {

struct Snapshot {
    bool exists = false;
    mode_t mode = 0;
    uid_t owner = 0;
    QByteArray bytes;
    bool operator==(const Snapshot&) const = default;
};

inline void PrintTo(const Snapshot& snapshot, std::ostream* out) {
    *out << (snapshot.exists ? "" : "missing ") << std::oct << snapshot.mode << std::dec
         << " owner " << snapshot.owner << ", " << snapshot.bytes.size() << " bytes";
}

inline Snapshot Take(const QString& path) {
    struct stat info {};
    Snapshot snapshot;
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0) {
        return snapshot;
    }
    snapshot.exists = true;
    snapshot.mode = info.st_mode;
    snapshot.owner = info.st_uid;
    if (S_ISREG(info.st_mode)) {
        QFile file(path);
        snapshot.bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("?");
    }
    return snapshot;
}

} // namespace tavro::test
