#include "progress/pinned_file.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <string_view>

namespace tavro::progress {
namespace {

constexpr const char* kVfsName = "tavro-pinned";
constexpr std::string_view kFdFolder = "/proc/self/fd/";
constexpr const char* kJournalSuffixes[] = {"-wal", "-shm", "-journal"};

// What SQLite may open in a pinned folder.
struct PinnedEntry {
    std::string name;
    FileIdentity identity;
    std::string shown;   // the file's own path, for the learner
    std::string refusal; // why SQLite's last open there was refused
    // The journal files this connection opened, by name: only those are
    // removed when it closes.
    std::map<std::string, FileIdentity, std::less<>> journals;
};

// The pinned folders by descriptor; SQLite may open from any thread.
std::mutex registryLock;
std::map<int, PinnedEntry>& Registry() {
    static std::map<int, PinnedEntry> registry;
    return registry;
}

using OpenCall = int (*)(const char*, int, int);
using UnlinkCall = int (*)(const char*);
OpenCall systemOpen = nullptr;
UnlinkCall systemUnlink = nullptr;
sqlite3_vfs* unixVfs = nullptr;

// "/proc/self/fd/N/name" as N and name; N is -1 for any other path.
std::pair<int, std::string_view> InPinnedFolder(std::string_view path) {
    if (path.substr(0, kFdFolder.size()) != kFdFolder) {
        return {-1, {}};
    }
    path.remove_prefix(kFdFolder.size());
    const std::size_t slash = path.find('/');
    if (slash == std::string_view::npos || slash == 0) {
        return {-1, {}};
    }
    int folder = 0;
    for (const char digit : path.substr(0, slash)) {
        if (digit < '0' || digit > '9' || folder > 100'000'000) {
            return {-1, {}};
        }
        folder = folder * 10 + (digit - '0');
    }
    return {folder, path.substr(slash + 1)};
}

bool IsJournalOf(std::string_view name, const std::string& file) {
    for (const char* suffix : kJournalSuffixes) {
        if (name == file + suffix) {
            return true;
        }
    }
    return false;
}

int Refuse(PinnedEntry& entry, std::string why, int fd) {
    entry.refusal = std::move(why);
    if (fd >= 0) {
        ::close(fd);
    }
    errno = EACCES;
    return -1;
}

// The open SQLite makes in a pinned folder: through the folder's descriptor,
// never following a link, and kept only where it is what was checked. The
// progress file itself is never made here: it was made and checked before.
int PinnedOpenAt(PinnedEntry& entry, int folder, std::string_view name, int flags, int mode) {
    const bool isFile = name == entry.name;
    if (!isFile && !IsJournalOf(name, entry.name)) {
        return Refuse(entry, entry.shown + " has no file " + std::string(name), -1);
    }
    const int opened = ::openat(folder, std::string(name).c_str(),
                                (isFile ? flags & ~O_CREAT : flags) | O_NOFOLLOW | O_CLOEXEC,
                                static_cast<mode_t>(mode));
    if (opened < 0) {
        const int error = errno;
        if (error == ELOOP) {
            Refuse(entry,
                   entry.shown + std::string(name.substr(entry.name.size())) +
                       " is a symbolic link",
                   -1);
        }
        errno = error;
        return -1;
    }
    const std::string shown = entry.shown + std::string(name.substr(entry.name.size()));
    if (Status own = OwnOpened(opened, shown, false); !own) {
        return Refuse(entry, own.Error().message, opened);
    }
    if (isFile && IdentityOf(opened) != entry.identity) {
        return Refuse(entry, entry.shown + " was replaced by another file", opened);
    }
    if (!isFile) {
        entry.journals[std::string(name)] = IdentityOf(opened);
    }
    return opened;
}

int PinnedOpen(const char* path, int flags, int mode) {
    const auto [folder, name] = InPinnedFolder(path);
    if (folder >= 0) {
        const std::lock_guard<std::mutex> held(registryLock);
        const auto entry = Registry().find(folder);
        if (entry != Registry().end()) {
            return PinnedOpenAt(entry->second, folder, name, flags, mode);
        }
    }
    return systemOpen(path, flags, mode);
}

// SQLite removes a journal file by its name when it closes. Where the file
// at that name is no longer the one this connection opened (the progress
// file and its journals were set aside and a fresh file made, which another
// connection now writes), the other's journal stays.
int PinnedUnlink(const char* path) {
    const auto [folder, name] = InPinnedFolder(path);
    if (folder >= 0) {
        const std::lock_guard<std::mutex> held(registryLock);
        const auto entry = Registry().find(folder);
        if (entry != Registry().end()) {
            const auto opened = entry->second.journals.find(name);
            const std::string inFolder(name);
            const FileIdentity there = IdentityAt(folder, inFolder);
            if (there == FileIdentity{}) {
                return systemUnlink(path);
            }
            if (opened == entry->second.journals.end() || opened->second != there) {
                return 0;
            }
            return ::unlinkat(folder, inFolder.c_str(), 0);
        }
    }
    return systemUnlink(path);
}

// A name in a pinned folder is taken as it is: resolving its links, as the
// unix VFS does, would turn the folder's descriptor back into a name.
int KeepFullName(sqlite3_vfs* vfs, const char* name, int size, char* out) {
    if (InPinnedFolder(name).first < 0) {
        return unixVfs->xFullPathname(vfs, name, size, out);
    }
    if (static_cast<int>(std::strlen(name)) >= size) {
        return SQLITE_CANTOPEN;
    }
    sqlite3_snprintf(size, out, "%s", name);
    return SQLITE_OK;
}

// The unix VFS under another name with the name kept, and the unix VFS's
// open, which every unix VFS shares, taking the pinned folders' files
// through their descriptors (and every other path as before).
bool RegisterVfs() {
    static sqlite3_vfs pinned{};
    sqlite3_vfs* unix = sqlite3_vfs_find("unix");
    if (unix == nullptr || unix->iVersion < 3 || unix->xGetSystemCall == nullptr) {
        return false;
    }
    systemOpen = reinterpret_cast<OpenCall>(unix->xGetSystemCall(unix, "open"));
    systemUnlink = reinterpret_cast<UnlinkCall>(unix->xGetSystemCall(unix, "unlink"));
    if (systemOpen == nullptr || systemUnlink == nullptr ||
        unix->xSetSystemCall(unix, "open", reinterpret_cast<sqlite3_syscall_ptr>(PinnedOpen)) !=
            SQLITE_OK ||
        unix->xSetSystemCall(unix, "unlink", reinterpret_cast<sqlite3_syscall_ptr>(PinnedUnlink)) !=
            SQLITE_OK) {
        return false;
    }
    unixVfs = unix;
    pinned = *unix;
    pinned.pNext = nullptr;
    pinned.zName = kVfsName;
    pinned.xFullPathname = KeepFullName;
    return sqlite3_vfs_register(&pinned, 0) == SQLITE_OK;
}

bool VfsReady() {
    static const bool ready = RegisterVfs();
    return ready;
}

Failure Refused(std::string message) {
    return {.message = std::move(message), .detail = {}};
}

// Percent-encodes all but the letters, digits and "-._~", for SQLite's URI.
std::string UriEscaped(const std::string& name) {
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string escaped;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
            (byte >= '0' && byte <= '9') ||
            std::string_view("-._~").find(c) != std::string_view::npos) {
            escaped += c;
        } else {
            escaped += '%';
            escaped += kHex[byte >> 4];
            escaped += kHex[byte & 0x0F];
        }
    }
    return escaped;
}

} // namespace

PinnedFile::PinnedFile(std::string folderPath, UniqueFd folder, UniqueFd file, std::string name)
    : folderPath_(std::move(folderPath)), folder_(std::move(folder)), file_(std::move(file)),
      name_(std::move(name)) {}

Result<std::unique_ptr<PinnedFile>>
PinnedFile::Pin(const std::string& folderPath, const std::string& name, const std::string& shown) {
    if (!VfsReady()) {
        return Refused(shown + " cannot be opened safely: SQLite has no unix file system layer");
    }
    Result<UniqueFd> folder = OpenOwnFolder(folderPath);
    if (!folder) {
        return folder.Error();
    }
    // Held open (only named, O_PATH, whose closing lets go of no lock) so
    // that its inode cannot be freed and given to a file put in its place.
    Result<UniqueFd> file = OpenOwnFileAt(folder->Get(), name, O_PATH, 0, shown);
    if (!file) {
        return file.Error();
    }
    const FileIdentity identity = IdentityOf(file->Get());
    const int descriptor = folder->Get();
    if (::access(DescriptorPath(descriptor).c_str(), X_OK) != 0) {
        return Refused(shown + " cannot be opened safely: /proc is not mounted");
    }
    {
        const std::lock_guard<std::mutex> held(registryLock);
        Registry()[descriptor] = PinnedEntry{
            .name = name, .identity = identity, .shown = shown, .refusal = {}, .journals = {}};
    }
    return std::unique_ptr<PinnedFile>(
        new PinnedFile(folderPath, std::move(*folder), std::move(*file), name));
}

PinnedFile::~PinnedFile() {
    const std::lock_guard<std::mutex> held(registryLock);
    Registry().erase(folder_.Get());
}

std::string PinnedFile::SqliteUri() const {
    return "file:" + DescriptorPath(folder_.Get()) + "/" + UriEscaped(name_) + "?vfs=" + kVfsName;
}

bool PinnedFile::StillInPlace() const {
    const FileIdentity folder = IdentityAt(AT_FDCWD, folderPath_);
    return folder != FileIdentity{} && folder == IdentityOf(folder_.Get()) &&
           IdentityAt(folder_.Get(), name_) == IdentityOf(file_.Get());
}

std::string PinnedFile::Refusal() const {
    const std::lock_guard<std::mutex> held(registryLock);
    const auto entry = Registry().find(folder_.Get());
    return entry == Registry().end() ? std::string() : entry->second.refusal;
}

} // namespace tavro::progress
