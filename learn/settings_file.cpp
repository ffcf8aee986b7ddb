#include "learn/settings_file.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryFile>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>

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

bool EnvironmentEmpty(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr || *value == '\0';
}

// Without HOME (and no XDG_CONFIG_HOME) Qt falls back on the root folder,
// which is no place of the user's.
bool NoHomeFolder() {
    return EnvironmentEmpty("HOME") && EnvironmentEmpty("XDG_CONFIG_HOME");
}

void SayIgnoredOnce(const std::string& path) {
    static bool said = false;
    if (!said) {
        said = true;
        std::fprintf(stderr, "tavro: %s is larger than 64 KiB and is ignored.\n", path.c_str());
    }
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

std::optional<bool> Strictly(const QVariant& stored) {
    // What this process stored is kept as it was given.
    if (stored.typeId() == QMetaType::Bool) {
        return stored.toBool();
    }
    if (stored.typeId() != QMetaType::QString) {
        return std::nullopt;
    }
    const QString text = stored.toString();
    if (text == QLatin1String("true") || text == QLatin1String("1")) {
        return true;
    }
    if (text == QLatin1String("false") || text == QLatin1String("0")) {
        return false;
    }
    return std::nullopt;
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
                   const std::function<bool(const QVariant&)>& holdsValue, bool isAbsentValue) {
    if (!Readable(path)) {
        return !Exists(path) && isAbsentValue;
    }
    const QSettings settings = SettingsAt(path);
    if (!settings.contains(name)) {
        return isAbsentValue;
    }
    return holdsValue(settings.value(name));
}

// The folder is made here rather than by QSettings, so that its checks come
// first; it must be a folder the user can write in.
StoreProblem FolderProblem(const std::string& folder) {
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0) {
        if (errno != ENOENT || !QDir().mkpath(QString::fromStdString(folder))) {
            return "the folder " + folder + " cannot be made";
        }
        if (::stat(folder.c_str(), &info) != 0) {
            return "the folder " + folder + " cannot be made";
        }
    }
    if (!S_ISDIR(info.st_mode)) {
        return folder + " is not a folder";
    }
    if (!Writable(folder, info)) {
        return "the folder " + folder + " is read-only";
    }
    return std::nullopt;
}

// Only a regular file of the user's own is written; QSettings would write
// through a symbolic link and give another user's file to this one.
StoreProblem FileProblem(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
        return errno == ENOENT ? StoreProblem() : path + " cannot be examined";
    }
    if (S_ISLNK(info.st_mode)) {
        return path + " is a symbolic link";
    }
    if (S_ISDIR(info.st_mode)) {
        return path + " is a folder";
    }
    if (!S_ISREG(info.st_mode)) {
        return path + " is not a regular file";
    }
    if (info.st_uid != ::geteuid()) {
        return path + " belongs to another user";
    }
    if (!Writable(path, info)) {
        return path + " is read-only";
    }
    if (info.st_size > kLargestSettingsFile) {
        SayIgnoredOnce(path);
        return path + " is larger than 64 KiB";
    }
    return std::nullopt;
}

// QSettings waits up to half a minute for a lock that a killed writer left;
// such a lock is cleared here first, and a live one waited for a second.
StoreProblem LockProblem(const std::string& path) {
    QLockFile lock(QString::fromStdString(path) + QStringLiteral(".lock"));
    lock.setStaleLockTime(kStaleLock);
    if (!lock.tryLock(kLockWait)) {
        return path + " is being written by another program";
    }
    lock.unlock();
    return std::nullopt;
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
bool TrialRewriteFails(const QByteArray& content, const QString& name, const QVariant& value) {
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
StoreProblem ContentProblem(const std::string& path, const QString& name, const QVariant& value) {
    QFile file(QString::fromStdString(path));
    if (!file.exists()) {
        return std::nullopt;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        return path + " cannot be read";
    }
    const QByteArray content = file.read(kLargestSettingsFile + 1);
    for (const QByteArray& line : content.split('\n')) {
        if (!KeptOnRewrite(line)) {
            return path + " holds lines that are not settings, which storing would lose";
        }
    }
    if (TrialRewriteFails(content, name, value)) {
        return path + " holds lines that are not settings, which storing would lose";
    }
    return std::nullopt;
}

StoreProblem WriteProblem(const std::string& path, const QString& name, const QVariant& value) {
    if (NoHomeFolder()) {
        return "no home folder is set (HOME is empty)";
    }
    const std::string folder = QFileInfo(QString::fromStdString(path)).path().toStdString();
    if (StoreProblem problem = FolderProblem(folder)) {
        return problem;
    }
    if (StoreProblem problem = FileProblem(path)) {
        return problem;
    }
    if (StoreProblem problem = ContentProblem(path, name, value)) {
        return problem;
    }
    return LockProblem(path);
}

} // namespace

// QSettings' own place for the program's settings, read afresh each time
// (it changes with XDG_CONFIG_HOME). No other file is read: QSettings' own
// fallback on an organisation-wide file would read one more.
std::string SettingsPath() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return (folder + QStringLiteral("/tavro/tavro.conf")).toStdString();
}

bool ReadSetting(std::string_view key, bool fallback) {
    const std::string path = SettingsPath();
    if (!Readable(path)) {
        return fallback;
    }
    return Strictly(SettingsAt(path).value(FromView(key))).value_or(fallback);
}

namespace {

// Stores one value after every check; `holdsValue` tells whether the file
// already holds it.
StoreProblem Store(std::string_view key, const QVariant& value,
                   const std::function<bool(const QVariant&)>& holdsValue, bool isAbsentValue) {
    const std::string path = SettingsPath();
    const QString name = FromView(key);
    if (AlreadyStored(path, name, holdsValue, isAbsentValue)) {
        return std::nullopt;
    }
    if (StoreProblem problem = WriteProblem(path, name, value)) {
        return problem;
    }
    QSettings settings = SettingsAt(path);
    settings.setValue(name, value);
    settings.sync();
    if (settings.status() == QSettings::AccessError) {
        return path + " could not be written";
    }
    if (settings.status() == QSettings::FormatError) {
        return path + " was stored, but without lines that could not be read";
    }
    return std::nullopt;
}

} // namespace

StoreProblem StoreSetting(std::string_view key, bool value, bool fallback) {
    return Store(
        key, value, [value](const QVariant& stored) { return Strictly(stored) == value; },
        value == fallback);
}

std::optional<std::string> ReadSettingText(std::string_view key) {
    const std::string path = SettingsPath();
    if (!Readable(path)) {
        return std::nullopt;
    }
    const QVariant stored = SettingsAt(path).value(FromView(key));
    if (!stored.isValid()) {
        return std::nullopt;
    }
    return stored.toString().toStdString();
}

StoreProblem StoreSettingText(std::string_view key, std::string_view value,
                              std::string_view absent) {
    const QString text = FromView(value);
    return Store(
        key, text, [&text](const QVariant& stored) { return stored.toString() == text; },
        value == absent);
}

} // namespace tavro::learn
