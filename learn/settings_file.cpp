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

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tavro::learn {
namespace {

// A lock older than this, or of a process that is gone, was left behind.
constexpr std::chrono::seconds kStaleLock{2};
// The longest a store waits for a writer that is still at work; a lock
// left behind is cleared at once.
constexpr std::chrono::seconds kLockWait{5};

// How often a store starts afresh on a file replaced while it was written,
// and how often it gives a stranger found in the file's place its place back.
constexpr int kFreshStarts = 20;
constexpr int kExchanges = 100;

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
Failure Why(std::string why) {
    return Failure{std::move(why), {}};
}

Status Problem(std::string why) {
    return Why(std::move(why));
}

// Without an absolute HOME or XDG_CONFIG_HOME there is no place of the
// user's (engine/xdg_home.h): nothing is written.
Status HomeProblem() {
    const Result<std::string> home = XdgHomeFolder(XdgHome::kConfig);
    return home ? Status() : Problem(home.Error().message);
}

// Where the settings file is: its folder, and its name in that folder.
struct Place {
    std::string path;
    std::string folder;
    std::string name;
};

Place PlaceOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return {path, ".", path};
    }
    return {path, slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

// The file as it was read through its checked descriptor; a missing file
// holds nothing.
struct Held {
    bool exists = false;
    FileIdentity identity;
    mode_t mode = 0;
    QByteArray bytes;
};

bool TooLarge(long long size) {
    return size > kLargestSettingsFile;
}

Failure TooLargeFailure(const std::string& path) {
    SayIgnoredOnce(path);
    return Why(path + " is larger than 64 KiB");
}

// Up to a byte more than a settings file may hold, so that a file that grew
// after its size was looked at is still seen to be too large.
bool ReadUpToLimit(int fd, QByteArray& bytes) {
    bytes.resize(static_cast<qsizetype>(kLargestSettingsFile + 1));
    qsizetype filled = 0;
    while (filled < bytes.size()) {
        const ssize_t got =
            ::read(fd, bytes.data() + filled, static_cast<std::size_t>(bytes.size() - filled));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            bytes.resize(filled);
            return got == 0;
        }
        filled += got;
    }
    return true;
}

// The file in the opened folder, opened without following a link, and only
// where it is a regular file of the learner's own (a pipe or a device would
// never end) of at most 64 KiB.
Result<Held> ReadHeld(int folder, const Place& place) {
    // Only a missing file leaves ENOENT: a refused one leaves errno as it was.
    errno = 0;
    Result<UniqueFd> file = OpenOwnFileAt(folder, place.name, O_RDONLY, 0, place.path);
    if (!file) {
        if (errno == ENOENT) {
            return Held{};
        }
        return file.Error();
    }
    struct stat info {};
    if (::fstat(file->Get(), &info) != 0) {
        return Why(place.path + " cannot be examined");
    }
    if (TooLarge(info.st_size)) {
        return TooLargeFailure(place.path);
    }
    Held held{.exists = true,
              .identity = IdentityOf(info),
              .mode = static_cast<mode_t>(info.st_mode & 07777),
              .bytes = {}};
    if (!ReadUpToLimit(file->Get(), held.bytes)) {
        return Why(place.path + " cannot be read");
    }
    if (TooLarge(held.bytes.size())) {
        return TooLargeFailure(place.path);
    }
    return held;
}

// The settings as they are now, read through the folder opened without
// following a link; a missing folder holds nothing.
Result<Held> ReadSettings(const Place& place) {
    Result<UniqueFd> folder = OpenOwnFolder(place.folder);
    if (!folder) {
        struct stat info {};
        if (::lstat(place.folder.c_str(), &info) != 0 && errno == ENOENT) {
            return Held{};
        }
        return folder.Error();
    }
    return ReadHeld(folder->Get(), place);
}

// The file's lines as QSettings' INI format reads them: a line ends at
// "\n", "\r" or "\r\n", and keeps its end so that it is written back as it
// was.
struct Line {
    std::string_view text;
    std::string_view end;
};

std::vector<Line> LinesOf(std::string_view bytes) {
    std::vector<Line> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t stop = bytes.find_first_of("\r\n", start);
        if (stop == std::string_view::npos) {
            lines.push_back({bytes.substr(start), {}});
            break;
        }
        std::size_t after = stop + 1;
        if (bytes[stop] == '\r' && after < bytes.size() && bytes[after] == '\n') {
            ++after;
        }
        lines.push_back({bytes.substr(start, stop - start), bytes.substr(stop, after - stop)});
        start = after;
    }
    return lines;
}

std::string_view View(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\v\f";
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// Whether a line opens a group, and which: a line that starts with '[' but
// is not "[group]" ends the group before it all the same, as for QSettings.
struct Opened {
    bool opens = false;
    std::optional<std::string_view> group;
};

Opened GroupOf(std::string_view line) {
    const std::string_view text = Trimmed(line);
    if (text.empty() || text.front() != '[') {
        return {};
    }
    if (text.size() < 2 || text.back() != ']') {
        return {.opens = true, .group = std::nullopt};
    }
    return {.opens = true, .group = Trimmed(text.substr(1, text.size() - 2))};
}

struct Entry {
    std::string_view name;
    std::string_view value;
};

// The name and value of a "name=value" line.
std::optional<Entry> EntryOf(std::string_view line) {
    const std::string_view text = Trimmed(line);
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos || equals == 0 || text.front() == ';' ||
        text.front() == '#') {
        return std::nullopt;
    }
    return Entry{Trimmed(text.substr(0, equals)), Trimmed(text.substr(equals + 1))};
}

// The text of a value that QSettings reads as one plain text: as written or
// inside double quotes, up to a ';' comment. A list, an escape or a typed
// value ("@...") is no text of ours.
std::optional<std::string> TextOfValue(std::string_view value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
        const std::string_view inner = value.substr(1, value.size() - 2);
        if (inner.find_first_of("\"\\") != std::string_view::npos) {
            return std::nullopt;
        }
        return std::string(inner);
    }
    value = Trimmed(value.substr(0, value.find(';')));
    if (value.find_first_of("\"\\,") != std::string_view::npos ||
        (!value.empty() && value.front() == '@')) {
        return std::nullopt;
    }
    return std::string(value);
}

// A key "group/name", as QSettings keeps it: `name` under "[group]".
struct Key {
    std::string_view group;
    std::string_view name;
};

std::optional<Key> KeyOf(std::string_view key) {
    const std::size_t slash = key.find('/');
    if (slash == std::string_view::npos || slash == 0 || slash + 1 == key.size()) {
        return std::nullopt;
    }
    return Key{key.substr(0, slash), key.substr(slash + 1)};
}

struct Found {
    bool present = false;
    std::optional<std::string> text;
};

// The key's last line in any part of its group, as QSettings reads it.
Found Find(const QByteArray& bytes, const Key& key) {
    Found found;
    bool inGroup = false;
    for (const Line& line : LinesOf(View(bytes))) {
        if (const Opened opened = GroupOf(line.text); opened.opens) {
            inGroup = opened.group == key.group;
        } else if (const std::optional<Entry> entry = EntryOf(line.text);
                   inGroup && entry && entry->name == key.name) {
            found = {.present = true, .text = TextOfValue(entry->value)};
        }
    }
    return found;
}

// A group's or a key's name, or a value, that reads back as it is written.
bool WrittenAsIs(std::string_view text, std::string_view alsoRefused) {
    if (text != Trimmed(text) || (!text.empty() && text.front() == '@')) {
        return false;
    }
    for (const char byte : text) {
        if (static_cast<unsigned char>(byte) < 0x20 || byte == '\x7f' ||
            std::string_view("\"\\;,").find(byte) != std::string_view::npos ||
            alsoRefused.find(byte) != std::string_view::npos) {
            return false;
        }
    }
    return true;
}

// The bytes with the key holding `value`: each of its lines rewritten, or
// the key added after the last line of its group's last part, or the group
// added at the end. Every other line is kept byte for byte.
QByteArray WithValue(const QByteArray& bytes, const Key& key, std::string_view value) {
    const std::string entry = std::string(key.name) + "=" + std::string(value);
    std::string out;
    bool inGroup = false;
    bool rewritten = false;
    std::size_t groupEnd = std::string::npos;
    bool groupEndUnended = false;
    for (const Line& line : LinesOf(View(bytes))) {
        if (const Opened opened = GroupOf(line.text); opened.opens) {
            inGroup = opened.group == key.group;
        }
        const std::optional<Entry> own = inGroup ? EntryOf(line.text) : std::nullopt;
        if (own && own->name == key.name) {
            out += entry;
            rewritten = true;
        } else {
            out += line.text;
        }
        out += line.end;
        if (inGroup && !Trimmed(line.text).empty()) {
            groupEnd = out.size();
            groupEndUnended = line.end.empty();
        }
    }
    if (rewritten) {
        return QByteArray::fromStdString(out);
    }
    if (groupEnd != std::string::npos) {
        out.insert(groupEnd, (groupEndUnended ? "\n" : "") + entry + "\n");
        return QByteArray::fromStdString(out);
    }
    if (!out.empty() && out.back() != '\n' && out.back() != '\r') {
        out += "\n";
    }
    // A blank line between groups, as QSettings writes them.
    if (!Trimmed(LinesOf(out).empty() ? std::string_view() : LinesOf(out).back().text).empty()) {
        out += "\n";
    }
    out += "[" + std::string(key.group) + "]\n" + entry + "\n";
    return QByteArray::fromStdString(out);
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

// What is to be stored, and what counts as stored already.
struct Wanted {
    std::string_view key;
    Key parts;
    std::string_view value;
    bool isAbsentValue; // the value is what a missing key stands for
    std::function<bool(std::string_view)> holds;
};

// What is already there needs no write, nor a place to write; a misspelt
// value is there to be repaired.
bool AlreadyHeld(const Held& held, const Wanted& wanted) {
    const Found found = held.exists ? Find(held.bytes, wanted.parts) : Found{};
    if (!found.present) {
        return wanted.isAbsentValue;
    }
    return found.text && wanted.holds(*found.text);
}

// A file its owner made read-only stays so, also for root; and a file that
// holds what QSettings would drop (comments, broken groups, stray bytes) is
// left as it is, so that a program that rewrites it through QSettings loses
// nothing either.
Status FileProblem(const Place& place, const Held& held, const Wanted& wanted) {
    if (!held.exists) {
        return {};
    }
    if ((held.mode & S_IWUSR) == 0) {
        return Problem(place.path + " is read-only");
    }
    for (const QByteArray& line : held.bytes.split('\n')) {
        if (!KeptOnRewrite(line)) {
            return Problem(place.path +
                           " holds lines that are not settings, which storing would lose");
        }
    }
    if (TrialRewriteFails(held.bytes, FromView(wanted.key), FromView(wanted.value))) {
        return Problem(place.path + " holds lines that are not settings, which storing would lose");
    }
    return {};
}

Status WriteProblem() {
    if (Status home = HomeProblem(); !home) {
        return home;
    }
    return {};
}

// The folder, made here where it is missing (private, as the progress
// store's is; its parents, such as ~/.config, may be links of the
// learner's), and opened without following a link.
Result<UniqueFd> MadeFolder(const Place& place) {
    if (MakePrivateFolder(place.folder) != 0) {
        return Why("the folder " + place.folder + " cannot be made");
    }
    return OpenOwnFolder(place.folder);
}

// The learner's own folder (OpenOwnFolder saw to that) is writable where its
// owner's bit says so, on a medium that is not read-only.
bool FolderWritable(int folder) {
    struct stat info {};
    struct statvfs medium {};
    return ::fstat(folder, &info) == 0 && (info.st_mode & S_IWUSR) != 0 &&
           ::fstatvfs(folder, &medium) == 0 && (medium.f_flag & ST_RDONLY) == 0;
}

// A name inside the opened folder, naming that folder whatever is at its
// path by then.
QString InsideFolder(int folder, const std::string& name) {
    return QFile::decodeName((DescriptorPath(folder) + "/" + name).c_str());
}

// The lock that QSettings takes too (<file>.lock), made in the opened
// folder. QSettings waits up to half a minute for a lock that a killed
// writer left; such a lock (or one older than kStaleLock) is cleared here,
// and a live writer's younger lock is waited for kLockWait at most.
Result<std::unique_ptr<QLockFile>> Locked(int folder, const Place& place) {
    auto lock = std::make_unique<QLockFile>(InsideFolder(folder, place.name + ".lock"));
    lock->setStaleLockTime(kStaleLock);
    if (!lock->tryLock(kLockWait)) {
        if (lock->error() == QLockFile::LockFailedError) {
            return Why(place.path + " is being written by another program");
        }
        return Why(place.path + ".lock cannot be made");
    }
    return lock;
}

// The name the new bytes have before they take the file's place; only a
// holder of the lock makes it.
std::string TemporaryName(const Place& place) {
    return place.name + ".new";
}

// What a writer killed between linking and renaming left: removed where it
// is a regular file of the learner's own, and otherwise left in the way.
Status ClearLeftover(int folder, const Place& place) {
    const std::string temporary = TemporaryName(place);
    struct stat info {};
    if (::fstatat(folder, temporary.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
        return {};
    }
    if (!S_ISREG(info.st_mode) || info.st_uid != ::geteuid() ||
        ::unlinkat(folder, temporary.c_str(), 0) != 0) {
        return Problem(place.folder + "/" + temporary + " is in the way");
    }
    return {};
}

std::string WriteFailure(const std::string& path) {
    return path + (errno == ENOSPC || errno == EDQUOT ? " could not be written: the disk is full"
                                                      : " could not be written");
}

bool WriteAll(int fd, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote =
            ::write(fd, bytes.constData() + done, static_cast<std::size_t>(bytes.size() - done));
        if (wrote < 0 && errno == EINTR) {
            continue;
        }
        if (wrote <= 0) {
            return false;
        }
        done += wrote;
    }
    return true;
}

// The new bytes in a file of their own, on disk, under the temporary name:
// made unnamed (O_TMPFILE) and linked in only once whole, where the file
// system can, so that a writer killed while writing leaves nothing behind.
Result<FileIdentity> WriteTemporary(int folder, const Place& place, const QByteArray& bytes,
                                    mode_t mode) {
    const std::string temporary = TemporaryName(place);
    UniqueFd file(::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode));
    const bool unnamed = file.Valid();
    if (!unnamed) {
        file = UniqueFd(::openat(folder, temporary.c_str(),
                                 O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
    }
    if (!file.Valid()) {
        return Why(WriteFailure(place.path));
    }
    bool written =
        ::fchmod(file.Get(), mode) == 0 && WriteAll(file.Get(), bytes) && ::fsync(file.Get()) == 0;
    if (written && unnamed) {
        written = ::linkat(AT_FDCWD, DescriptorPath(file.Get()).c_str(), folder, temporary.c_str(),
                           AT_SYMLINK_FOLLOW) == 0;
    }
    if (!written) {
        const std::string why = WriteFailure(place.path);
        if (!unnamed) {
            ::unlinkat(folder, temporary.c_str(), 0);
        }
        return Why(why);
    }
    return IdentityOf(file.Get());
}

// Where there was no file, the new one takes the name only while it is
// still free.
Result<bool> PutInEmptyPlace(int folder, const Place& place) {
    const std::string temporary = TemporaryName(place);
    if (::renameat2(folder, temporary.c_str(), folder, place.name.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    // A file system without RENAME_NOREPLACE: a link is never made over a name.
    if (errno == EINVAL &&
        ::linkat(folder, temporary.c_str(), folder, place.name.c_str(), 0) == 0) {
        ::unlinkat(folder, temporary.c_str(), 0);
        return true;
    }
    if (errno == EEXIST) {
        ::unlinkat(folder, temporary.c_str(), 0);
        return false;
    }
    return Why(WriteFailure(place.path));
}

// The new file takes the place of the one read. RENAME_EXCHANGE leaves what
// was in the file's place at the temporary name, never removed unseen as a
// plain rename would remove it: the file read is removed; anything else
// (the file was replaced meanwhile, by a link or another file) is given its
// place back, and the store starts again on a fresh read (false).
Result<bool> PutInPlace(int folder, const Place& place, const Held& read, FileIdentity written) {
    if (!read.exists) {
        return PutInEmptyPlace(folder, place);
    }
    const std::string temporary = TemporaryName(place);
    for (int exchange = 0; exchange < kExchanges; ++exchange) {
        if (::renameat2(folder, temporary.c_str(), folder, place.name.c_str(), RENAME_EXCHANGE) !=
            0) {
            if (errno == ENOENT) {
                return false; // the file was removed meanwhile
            }
            if (errno == EINVAL &&
                ::renameat(folder, temporary.c_str(), folder, place.name.c_str()) == 0) {
                return true; // a file system that cannot exchange
            }
            return Why(WriteFailure(place.path));
        }
        const FileIdentity displaced = IdentityAt(folder, temporary);
        if (displaced == read.identity || displaced == written) {
            ::unlinkat(folder, temporary.c_str(), 0);
            return displaced == read.identity;
        }
    }
    return Why(place.path + " is being changed by another program");
}

// One store on a fresh read, under the lock: true where the value is now
// stored, false where the file was replaced while it was written.
Result<bool> StoreOnce(int folder, const Place& place, const Wanted& wanted) {
    Result<Held> held = ReadHeld(folder, place);
    if (!held) {
        return held.Error();
    }
    if (AlreadyHeld(*held, wanted)) {
        return true;
    }
    if (Status file = FileProblem(place, *held, wanted); !file) {
        return file.Error();
    }
    const QByteArray bytes = WithValue(held->bytes, wanted.parts, wanted.value);
    if (TooLarge(bytes.size())) {
        return Why(place.path + " would grow larger than 64 KiB");
    }
    if (Status leftover = ClearLeftover(folder, place); !leftover) {
        return leftover.Error();
    }
    const Result<FileIdentity> written =
        WriteTemporary(folder, place, bytes, held->exists ? held->mode : 0600);
    if (!written) {
        return written.Error();
    }
    return PutInPlace(folder, place, *held, *written);
}

// The checks that need no lock come first, so that a place that cannot be
// written is left without a lock file in it.
Result<UniqueFd> WritableFolder(const Place& place, const Wanted& wanted) {
    if (Status home = WriteProblem(); !home) {
        return home.Error();
    }
    Result<UniqueFd> folder = MadeFolder(place);
    if (!folder) {
        return folder;
    }
    if (!FolderWritable(folder->Get())) {
        return Why("the folder " + place.folder + " is read-only");
    }
    Result<Held> held = ReadHeld(folder->Get(), place);
    if (!held) {
        return held.Error();
    }
    if (Status file = FileProblem(place, *held, wanted); !file) {
        return file.Error();
    }
    return folder;
}

} // namespace

// The XDG place of the program's settings, read afresh each time (it
// changes with XDG_CONFIG_HOME); empty without a home folder. No other file
// is read: QSettings' own fallback on an organisation-wide file would read
// one more.
std::string SettingsPath() {
    const Result<std::string> folder = XdgHomeFolder(XdgHome::kConfig);
    return folder ? *folder + kSettingsFileInConfig : std::string();
}

std::optional<std::string> ReadSettingText(std::string_view key) {
    const std::optional<Key> parts = KeyOf(key);
    const Result<Held> held = ReadSettings(PlaceOf(SettingsPath()));
    if (!parts || !held) {
        return std::nullopt;
    }
    return Find(held->bytes, *parts).text;
}

Status SettingsFileUsable() {
    const Place place = PlaceOf(SettingsPath());
    const Result<UniqueFd> folder = OpenOwnFolder(place.folder);
    if (!folder) {
        return {};
    }
    const Result<UniqueFd> file = OpenOwnFileAt(folder->Get(), place.name, O_RDONLY, 0, place.path);
    struct stat info {};
    if (file && ::fstat(file->Get(), &info) == 0 && TooLarge(info.st_size)) {
        return TooLargeFailure(place.path);
    }
    return {};
}

Status StoreSettingText(std::string_view key, std::string_view value, std::string_view absent,
                        const std::function<bool(std::string_view stored)>& holdsValue) {
    const Place place = PlaceOf(SettingsPath());
    const std::optional<Key> parts = KeyOf(key);
    if (!parts || !WrittenAsIs(parts->group, "[]=/%") || !WrittenAsIs(parts->name, "[]=/%") ||
        !WrittenAsIs(value, "")) {
        return Problem(std::string(key) + " cannot be stored in " + place.path);
    }
    const Wanted wanted{.key = key,
                        .parts = *parts,
                        .value = value,
                        .isAbsentValue = value == absent,
                        .holds = [&](std::string_view stored) {
                            return holdsValue ? holdsValue(stored) : stored == value;
                        }};
    if (const Result<Held> held = ReadSettings(place); held && AlreadyHeld(*held, wanted)) {
        return {};
    }
    Result<UniqueFd> folder = WritableFolder(place, wanted);
    if (!folder) {
        return folder.Error();
    }
    const Result<std::unique_ptr<QLockFile>> lock = Locked(folder->Get(), place);
    if (!lock) {
        return lock.Error();
    }
    for (int start = 0; start < kFreshStarts; ++start) {
        const Result<bool> stored = StoreOnce(folder->Get(), place, wanted);
        if (!stored) {
            return stored.Error();
        }
        if (*stored) {
            ::fsync(folder->Get());
            return {};
        }
    }
    return Problem(place.path + " is being changed by another program");
}

} // namespace tavro::learn
