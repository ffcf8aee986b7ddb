#include "progress/progress_files.h"

#include "engine/own_file.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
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

// Whether a failure to make something at `path` came from a full disk: the
// system said so, or the nearest folder that is there has no block or no
// inode left (a folder's parents are made by Qt, which keeps no errno).
bool DiskFull(const QString& path, int error) {
    if (error == ENOSPC || error == EDQUOT) {
        return true;
    }
    QString existing = QFileInfo(path).absolutePath();
    struct statvfs disk {};
    while (::statvfs(Native(existing).c_str(), &disk) != 0) {
        if (errno != ENOENT || existing == QStringLiteral("/")) {
            return false;
        }
        existing = QFileInfo(existing).absolutePath();
    }
    return disk.f_bavail == 0 || (disk.f_files != 0 && disk.f_favail == 0);
}

// Why `what` could not be made: a full disk is named as such.
Status NotMade(const QString& what, const QString& path, int error) {
    return Refused(DiskFull(path, error)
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
    if (errno != ENOENT || !QDir().mkpath(QFileInfo(folder).absolutePath()) ||
        (::mkdir(Native(folder).c_str(), 0700) != 0 && errno != EEXIST)) {
        return NotMade(QStringLiteral("the folder %1").arg(Shown(folder)), folder, errno);
    }
    return {};
}

// A new file is made here rather than by SQLite, so that it is never
// another's through a link and never readable by others, whatever the umask.
Status MakeFile(const QString& path) {
    const int made =
        ::open(Native(path).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (made < 0) {
        return errno == EEXIST ? Status() : NotMade(Shown(path), path, errno);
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
    const std::string self = "/proc/self/fd/" + std::to_string(opened.Get());
    ::chmod(self.c_str(), info.st_mode & 0700);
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

mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// What an export writes into: standard output, a pipe or device as it is,
// or a temporary file beside the target that replaces it once whole.
struct ExportDestination {
    int descriptor = -1;
    QString temporary; // empty but for a file to be put in place
    QString target;    // the file the temporary one replaces
    mode_t mode = 0;
};

// An export's failure is the command's whole line: a sentence of its own.
Status ExportRefused(const QString& why) {
    return Refused(why + QLatin1Char('.'));
}

Status CannotWrite(const QString& target, int error) {
    return ExportRefused(QStringLiteral("%1 cannot be written: %2")
                             .arg(Shown(target), QString::fromLocal8Bit(std::strerror(error))));
}

Result<ExportDestination> OpenDestination(const QString& target) {
    if (target == QStringLiteral("-")) {
        return ExportDestination{
            .descriptor = ::dup(STDOUT_FILENO), .temporary = {}, .target = {}, .mode = 0};
    }
    const std::string native = Native(target);
    struct stat info {};
    const bool exists = ::stat(native.c_str(), &info) == 0;
    if (!exists && Exists(target)) {
        return ExportRefused(QStringLiteral("%1 is a symbolic link to nothing").arg(Shown(target)))
            .Error();
    }
    if (exists && S_ISDIR(info.st_mode)) {
        return ExportRefused(QStringLiteral("%1 is a folder").arg(Shown(target))).Error();
    }
    if (exists && (S_ISFIFO(info.st_mode) || S_ISCHR(info.st_mode))) {
        const int opened = ::open(native.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
        if (opened < 0) {
            return CannotWrite(target, errno).Error();
        }
        return ExportDestination{.descriptor = opened, .temporary = {}, .target = {}, .mode = 0};
    }
    if (exists && !S_ISREG(info.st_mode)) {
        return ExportRefused(QStringLiteral("%1 is not a regular file").arg(Shown(target))).Error();
    }
    // A link to a regular file: the file it names is replaced, not the link.
    const QString real = exists ? QFileInfo(target).canonicalFilePath() : target;
    QByteArray pattern = QFile::encodeName(Folder(real) + QStringLiteral("/.") +
                                           QFileInfo(real).fileName() + QStringLiteral(".XXXXXX"));
    const int made = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (made < 0) {
        return CannotWrite(target, errno).Error();
    }
    return ExportDestination{.descriptor = made,
                             .temporary = QFile::decodeName(pattern),
                             .target = real,
                             .mode = exists ? static_cast<mode_t>(info.st_mode & 07777)
                                            : NewFileMode()};
}

// The written file takes the target's place: its mode first, its bytes on
// the disk, then the rename.
Status PutInPlace(const ExportDestination& destination, const QString& target) {
    if (::fchmod(destination.descriptor, destination.mode) != 0 ||
        ::fsync(destination.descriptor) != 0) {
        return CannotWrite(target, errno);
    }
    if (::rename(Native(destination.temporary).c_str(), Native(destination.target).c_str()) != 0) {
        return CannotWrite(target, errno);
    }
    return {};
}

Status WriteInto(const ExportDestination& destination, const QString& target,
                 const std::function<Status(QIODevice&)>& write) {
    QFile out;
    if (!out.open(destination.descriptor, QIODevice::WriteOnly, QFileDevice::DontCloseHandle)) {
        return CannotWrite(target, EBADF);
    }
    if (Status written = write(out); !written) {
        return written;
    }
    errno = 0;
    if (!out.flush() || out.error() != QFileDevice::NoError) {
        return CannotWrite(target, errno != 0 ? errno : EIO);
    }
    return destination.temporary.isEmpty() ? Status() : PutInPlace(destination, target);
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

Status WriteExport(const QString& target, const std::function<Status(QIODevice&)>& write) {
    Result<ExportDestination> destination = OpenDestination(target);
    if (!destination) {
        return destination.Error();
    }
    const QString shown =
        target == QStringLiteral("-") ? QStringLiteral("standard output") : target;
    const Status written = WriteInto(*destination, shown, write);
    ::close(destination->descriptor);
    if (!written && !destination->temporary.isEmpty()) {
        ::unlink(Native(destination->temporary).c_str());
    }
    return written;
}

} // namespace tavro::progress
