#include "progress/progress_files.h"

#include "engine/own_file.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace tavro::progress {
namespace {

std::string Native(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

QString Shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

Status Refused(const QString& why) {
    return Failure{.message = why.toStdString(), .detail = {}};
}

QString Folder(const QString& path) {
    return QFileInfo(path).absolutePath();
}

// Why `what` could not be made: a full disk (no block or no inode left) is
// named as such.
Status NotMade(const QString& what, int error) {
    return Refused(error == ENOSPC || error == EDQUOT
                       ? QStringLiteral("%1 cannot be made: the disk is full").arg(what)
                       : QStringLiteral("%1 cannot be made").arg(what));
}

// The folder and only it is made 0700: the folders above it are the
// learner's as they are.
Status MakeFolder(const QString& folder) {
    struct stat info {};
    if (::lstat(Native(folder).c_str(), &info) == 0) {
        return {};
    }
    if (errno != ENOENT) {
        return NotMade(QStringLiteral("the folder %1").arg(Shown(folder)), errno);
    }
    if (const int error = MakePrivateFolder(Native(folder)); error != 0) {
        return NotMade(QStringLiteral("the folder %1").arg(Shown(folder)), error);
    }
    return {};
}

// A new file is made here rather than by SQLite, so that it is never
// another's through a link and never readable by others, whatever the umask.
Status MakeFile(const QString& path) {
    const int made =
        ::open(Native(path).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (made < 0) {
        return errno == EEXIST ? Status() : NotMade(Shown(path), errno);
    }
    ::fchmod(made, 0600);
    ::close(made);
    return {};
}

// Takes the group's and others' access away, through the file itself (a
// descriptor that only names it, O_PATH), so that a link put in its place
// meanwhile is not followed, and so that closing it lets go of none of the
// locks SQLite holds on the file in this process.
void Tighten(const QString& path, bool folder) {
    const UniqueFd opened(
        ::open(Native(path).c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC | (folder ? O_DIRECTORY : 0)));
    if (!opened.Valid()) {
        return;
    }
    struct stat info {};
    if (::fstat(opened.Get(), &info) != 0 || info.st_uid != ::geteuid() ||
        (info.st_mode & 077) == 0 || (!folder && !S_ISREG(info.st_mode))) {
        return;
    }
    ::chmod(DescriptorPath(opened.Get()).c_str(), info.st_mode & 0700);
}

bool Exists(const QString& path) {
    struct stat info {};
    return ::lstat(Native(path).c_str(), &info) == 0;
}

// A file or folder its owner made read-only stays so, also for root, whom
// access() would let write.
bool Writable(const QString& path) {
    struct stat info {};
    const std::string native = Native(path);
    return ::lstat(native.c_str(), &info) == 0 && ::access(native.c_str(), W_OK) == 0 &&
           (info.st_mode & S_IWUSR) != 0;
}

Status WritableProblem(const QString& path) {
    if (!Writable(Folder(path))) {
        return Refused(
            QStringLiteral("%1 cannot be written: its folder is read-only").arg(Shown(path)));
    }
    if (Exists(path) && !Writable(path)) {
        return Refused(
            QStringLiteral("%1 cannot be written: the file is read-only").arg(Shown(path)));
    }
    return {};
}

// Renames without ever replacing what is at `to`.
bool RenameNoReplace(const QString& from, const QString& to) {
    const std::string source = Native(from), target = Native(to);
    if (::renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return false;
    }
    // A file system without the flag: a hard link cannot replace either.
    return ::link(source.c_str(), target.c_str()) == 0 && ::unlink(source.c_str()) == 0;
}

// Copies what is left of `in` to `out`, failing on any short write.
bool CopyWhole(QFile& in, QFile& out) {
    constexpr qint64 kChunk = 1 << 16;
    for (;;) {
        const QByteArray chunk = in.read(kChunk);
        if (chunk.isEmpty()) {
            return in.error() == QFileDevice::NoError && out.flush();
        }
        if (out.write(chunk) != chunk.size()) {
            return false;
        }
    }
}

} // namespace

Status OwnFiles(const QString& path) {
    if (Status folder = OwnFolder(Native(Folder(path))); !folder) {
        return folder;
    }
    for (const QString& file : {path, path + QString::fromLatin1(kCompanionSuffixes[0]),
                                path + QString::fromLatin1(kCompanionSuffixes[1])}) {
        if (Status own = OwnRegularFileOrNone(Native(file)); !own) {
            return own;
        }
    }
    return {};
}

Status MakePrivate(const QString& path) {
    const QString folder = Folder(path);
    if (Status made = MakeFolder(folder); !made) {
        return made;
    }
    if (Status own = OwnFiles(path); !own) {
        return own;
    }
    if (Status writable = WritableProblem(path); !writable) {
        return writable;
    }
    Tighten(folder, true);
    if (Status made = MakeFile(path); !made) {
        return made;
    }
    Tighten(path, false);
    for (const char* suffix : kCompanionSuffixes) {
        Tighten(path + QString::fromLatin1(suffix), false);
    }
    return {};
}

QString KeepAside(const QString& path) {
    const QString stem =
        path + QStringLiteral(".damaged-") +
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = stem;
    for (int taken = 2; !RenameNoReplace(path, aside); ++taken) {
        if (errno != EEXIST || taken > 1000) {
            return {};
        }
        aside = stem + QStringLiteral("-%1").arg(taken);
    }
    for (const char* suffix : kCompanionSuffixes) {
        if (Exists(path + QString::fromLatin1(suffix))) {
            RenameNoReplace(path + QString::fromLatin1(suffix),
                            aside + QString::fromLatin1(suffix));
        }
    }
    return aside;
}

std::unique_ptr<QTemporaryDir> PrivateCopy(const QString& path) {
    auto copy = std::make_unique<QTemporaryDir>();
    Result<UniqueFd> folder = OpenOwnFolder(Native(Folder(path)));
    if (!copy->isValid() || !folder) {
        return nullptr;
    }
    const std::string name = Native(QFileInfo(path).fileName());
    // Read through the folder as it was checked, never through a link; the
    // copy is written to where its journal is taken in, so it is made
    // writable whatever the original's mode.
    const auto copied = [&](const std::string& from, const QString& to) {
        const Result<UniqueFd> source =
            OpenOwnFileAt(folder->Get(), from, O_RDONLY, 0, Native(path));
        if (!source) {
            return false;
        }
        QFile in;
        QFile out(copy->filePath(to));
        return in.open(source->Get(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle) &&
               out.open(QIODevice::WriteOnly) &&
               out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) &&
               CopyWhole(in, out);
    };
    if (!copied(name, QStringLiteral("progress.sqlite"))) {
        return nullptr;
    }
    const std::string journal = name + kCompanionSuffixes[0];
    struct stat info {};
    if (::fstatat(folder->Get(), journal.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
        !copied(journal, QStringLiteral("progress.sqlite-wal"))) {
        return nullptr;
    }
    return copy;
}

} // namespace tavro::progress
