#include "learn/settings_file.h"

#include "engine/own_file.h"
#include "engine/xdg_home.h"
#include "learn/log.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QString>
#include <QTemporaryFile>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <utility>

namespace tavro::learn {
namespace {

// A lock older than this, or of a process that is gone, was left behind.
constexpr std::chrono::seconds kStaleLock{2};
// The longest a store waits for a writer that is still at work; a lock
// left behind is cleared at once.
constexpr std::chrono::seconds kLockWait{5};

// Opening reads the whole file: only after the checks.
QSettings SettingsAt(const std::string& path) {
    return {QString::fromStdString(path), QSettings::IniFormat};
}

QString FromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void SayIgnoredOnce(const std::string& path) {
    static bool said = false;
    if (!said) {
        said = true;
        qCWarning(learnLog, "%s is larger than 64 KiB and is ignored.", path.c_str());
    }
}

// Why a value was not stored, in the learner's words.
Status Problem(std::string why) {
    return Failure{std::move(why), {}};
}

// Without an absolute HOME or XDG_CONFIG_HOME there is no place of the
// user's (engine/xdg_home.h): nothing is written.
Status HomeProblem() {
    const Result<std::string> home = XdgHomeFolder(XdgHome::kConfig);
    return home ? Status() : Problem(home.Error().message);
}

// The text of a stored value: what this process stored is kept as it was
// given, a flag among it; a list or a byte array is no text of ours.
std::optional<std::string> TextOf(const QVariant& stored) {
    if (stored.typeId() != QMetaType::QString && stored.typeId() != QMetaType::Bool) {
        return std::nullopt;
    }
    return stored.toString().toStdString();
}

bool Exists(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

// Whether the file is one to read: a regular file (a pipe or a device would
// never end) of a sensible size. A missing file holds nothing.
bool Readable(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return false;
    }
    if (info.st_size > kLargestSettingsFile) {
        SayIgnoredOnce(path);
        return false;
    }
    return true;
}

// A file or folder its owner made read-only stays so, also for root, whom
// access() would let write.
bool Writable(const std::string& path, const struct stat& info) {
    const bool ownersWriteBit = (info.st_mode & S_IWUSR) != 0;
    return ::access(path.c_str(), W_OK) == 0 && (info.st_uid != ::geteuid() || ownersWriteBit);
}

// What is already there needs no write, nor a place to write; a misspelt
// value is there to be repaired. `isAbsentValue`: the value is what a
// missing key stands for.
bool AlreadyStored(const std::string& path, const QString& name,
                   const std::function<bool(std::string_view)>& holdsValue, bool isAbsentValue) {
    if (!Readable(path)) {
        return !Exists(path) && isAbsentValue;
    }
    const QSettings settings = SettingsAt(path);
    if (!settings.contains(name)) {
        return isAbsentValue;
    }
    const std::optional<std::string> text = TextOf(settings.value(name));
    return text && holdsValue(*text);
}

// The folder is made here rather than by QSettings, so that its checks come
// first; it must be a folder the user can write in.
Status FolderProblem(const std::string& folder) {
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0) {
        if (errno != ENOENT || !QDir().mkpath(QString::fromStdString(folder))) {
            return Problem("the folder " + folder + " cannot be made");
        }
        if (::stat(folder.c_str(), &info) != 0) {
            return Problem("the folder " + folder + " cannot be made");
        }
    }
    if (!S_ISDIR(info.st_mode)) {
        return Problem(folder + " is not a folder");
    }
    if (!Writable(folder, info)) {
        return Problem("the folder " + folder + " is read-only");
    }
    return {};
}

// Only a regular file of the user's own is written; QSettings would write
// through a symbolic link and give another user's file to this one.
Status FileProblem(const std::string& path) {
    if (Status own = OwnRegularFileOrNone(path); !own) {
        return own;
    }
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
        return errno == ENOENT ? Status() : Problem(path + " cannot be examined");
    }
    if (!Writable(path, info)) {
        return Problem(path + " is read-only");
    }
    if (info.st_size > kLargestSettingsFile) {
        SayIgnoredOnce(path);
        return Problem(path + " is larger than 64 KiB");
    }
    return {};
}

// QSettings waits up to half a minute for a lock that a killed writer left;
// such a lock (or one older than kStaleLock) is cleared here first, and a
// live writer's younger lock is waited for kLockWait at most.
Status LockProblem(const std::string& path) {
    QLockFile lock(QString::fromStdString(path) + QStringLiteral(".lock"));
    lock.setStaleLockTime(kStaleLock);
    if (!lock.tryLock(kLockWait)) {
        return Problem(path + " is being written by another program");
    }
    lock.unlock();
    return {};
}

// Whether a ';' outside double quotes starts a comment in the line, which a
// rewrite drops; a backslash escapes the next character.
bool HoldsComment(const QByteArray& line) {
    bool quoted = false;
    for (qsizetype index = 0; index < line.size(); ++index) {
        const char byte = line[index];
        if (byte == '\\') {
            ++index;
        } else if (byte == '"') {
            quoted = !quoted;
        } else if (byte == ';' && !quoted) {
            return true;
        }
    }
    return false;
}

// A line QSettings writes back, if in its own spelling: blank, a [group],
// or key=value with no control character and no comment in it.
bool KeptOnRewrite(const QByteArray& line) {
    for (const char byte : line) {
        if (static_cast<unsigned char>(byte) < 0x20 && byte != '\t' && byte != '\r') {
            return false;
        }
    }
    const QByteArray trimmed = line.trimmed();
    if (trimmed.isEmpty()) {
        return true;
    }
    if (trimmed.startsWith('#') || HoldsComment(trimmed)) {
        return false;
    }
    if (trimmed.startsWith('[')) {
        return trimmed.endsWith(']');
    }
    return trimmed.indexOf('=') > 0;
}

// QSettings drops some lines only when it writes, and says so only then: the
// store is tried first on a copy of the bytes.
bool TrialRewriteFails(const QByteArray& content, const QString& name, const QString& value) {
    QTemporaryFile copy(QDir::tempPath() + QStringLiteral("/tavro-settings-XXXXXX.conf"));
    if (!copy.open() || copy.write(content) != content.size()) {
        return true;
    }
    copy.close();
    QSettings trial(copy.fileName(), QSettings::IniFormat);
    trial.setValue(name, value);
    trial.sync();
    return trial.status() != QSettings::NoError;
}

// QSettings rewrites the whole file and drops what it cannot read (comments,
// broken groups, stray bytes): such a file is left as it is.
Status ContentProblem(const std::string& path, const QString& name, const QString& value) {
    QFile file(QString::fromStdString(path));
    if (!file.exists()) {
        return {};
    }
    if (!file.open(QIODevice::ReadOnly)) {
        return Problem(path + " cannot be read");
    }
    const QByteArray content = file.read(kLargestSettingsFile + 1);
    for (const QByteArray& line : content.split('\n')) {
        if (!KeptOnRewrite(line)) {
            return Problem(path + " holds lines that are not settings, which storing would lose");
        }
    }
    if (TrialRewriteFails(content, name, value)) {
        return Problem(path + " holds lines that are not settings, which storing would lose");
    }
    return {};
}

Status WriteProblem(const std::string& path, const QString& name, const QString& value) {
    if (Status home = HomeProblem(); !home) {
        return home;
    }
    const std::string folder = QFileInfo(QString::fromStdString(path)).path().toStdString();
    if (Status place = FolderProblem(folder); !place) {
        return place;
    }
    if (Status file = FileProblem(path); !file) {
        return file;
    }
    if (Status content = ContentProblem(path, name, value); !content) {
        return content;
    }
    return LockProblem(path);
}

} // namespace

// The XDG place of the program's settings, read afresh each time (it
// changes with XDG_CONFIG_HOME); empty without a home folder. No other file
// is read: QSettings' own fallback on an organisation-wide file would read
// one more.
std::string SettingsPath() {
    const Result<std::string> folder = XdgHomeFolder(XdgHome::kConfig);
    return folder ? *folder + "/tavro/tavro.conf" : std::string();
}

std::optional<std::string> ReadSettingText(std::string_view key) {
    const std::string path = SettingsPath();
    if (!Readable(path)) {
        return std::nullopt;
    }
    return TextOf(SettingsAt(path).value(FromView(key)));
}

Status StoreSettingText(std::string_view key, std::string_view value, std::string_view absent,
                        const std::function<bool(std::string_view stored)>& holdsValue) {
    const std::string path = SettingsPath();
    const QString name = FromView(key);
    const auto holds = [&](std::string_view stored) {
        return holdsValue ? holdsValue(stored) : stored == value;
    };
    if (AlreadyStored(path, name, holds, value == absent)) {
        return {};
    }
    const QString text = FromView(value);
    if (Status writable = WriteProblem(path, name, text); !writable) {
        return writable;
    }
    QSettings settings = SettingsAt(path);
    settings.setValue(name, text);
    settings.sync();
    if (settings.status() == QSettings::AccessError) {
        return Problem(path + " could not be written");
    }
    if (settings.status() == QSettings::FormatError) {
        return Problem(path + " was stored, but without lines that could not be read");
    }
    return {};
}

} // namespace tavro::learn
