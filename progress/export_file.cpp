#include "progress/export_file.h"

#include "engine/own_file.h"
#include "progress/local_text.h"

#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <deque>
#include <string_view>

namespace tavro::progress {
namespace {

// As many links as the kernel follows in one name.
constexpr int kMostLinks = 40;

// The target as the learner's line names it.
std::string Shown(const std::string& target) {
    if (target == "-") {
        return "standard output";
    }
    return LocalTextAsUtf8(target.c_str());
}

// An export's failure is the command's whole line: a sentence of its own.
Status Refused(const std::string& shown, const std::string& why) {
    return Failure{.message = shown + " " + why + ".", .detail = {}};
}

Status CannotWrite(const std::string& shown, int error) {
    return Refused(shown, "cannot be written: " + LocalTextAsUtf8(std::strerror(error)));
}

// One of the program's own places, and the name that says which.
struct OwnPlace {
    FileIdentity identity;
    std::string path;
    bool folder = false;
};

void AddIfThere(std::vector<OwnPlace>& places, const std::string& path, bool folder) {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0) {
        places.push_back({.identity = IdentityOf(info), .path = path, .folder = folder});
    }
}

// Every file in the folder, as it is at the moment of the export: the
// store's journals, a file kept aside, the settings file's lock.
void AddFilesIn(std::vector<OwnPlace>& places, const std::string& folder) {
    DIR* listing = ::opendir(folder.c_str());
    if (listing == nullptr) {
        return;
    }
    while (const dirent* entry = ::readdir(listing)) {
        struct stat info {};
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0 &&
            ::fstatat(::dirfd(listing), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0) {
            places.push_back({.identity = IdentityOf(info),
                              .path = folder + "/" + entry->d_name,
                              .folder = false});
        }
    }
    ::closedir(listing);
}

std::vector<OwnPlace> OwnPlaces(const NeverWritten& never) {
    std::vector<OwnPlace> places;
    for (const std::string& file : never.files) {
        AddIfThere(places, file, false);
    }
    for (const std::string& folder : never.folders) {
        AddIfThere(places, folder, true);
        AddFilesIn(places, folder);
    }
    return places;
}

const OwnPlace* Among(const std::vector<OwnPlace>& places, FileIdentity identity, bool folder) {
    for (const OwnPlace& place : places) {
        if (place.identity == identity && (place.folder || !folder)) {
            return &place;
        }
    }
    return nullptr;
}

std::deque<std::string> StepsOf(std::string_view path) {
    std::deque<std::string> steps;
    while (!path.empty()) {
        const std::size_t end = std::min(path.find('/'), path.size());
        const std::string_view step = path.substr(0, end);
        if (!step.empty() && step != ".") {
            steps.emplace_back(step);
        }
        path.remove_prefix(std::min(end + 1, path.size()));
    }
    return steps;
}

UniqueFd OpenStart(std::string_view path) {
    return UniqueFd(::open(path.starts_with('/') ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
}

// The kernel's protected_symlinks rule, kept whatever the kernel's own
// setting: in a world-writable sticky folder (the system's temporary one),
// a link is followed only where it is the learner's or the folder owner's.
bool OthersLinkInSharedFolder(int folder, const struct stat& link) {
    struct stat shared {};
    return ::fstat(folder, &shared) == 0 && (shared.st_mode & S_ISVTX) != 0 &&
           (shared.st_mode & S_IWOTH) != 0 && link.st_uid != ::geteuid() &&
           shared.st_uid != link.st_uid;
}

Result<std::string> LinkText(int link, const std::string& shown) {
    std::array<char, PATH_MAX> text{};
    const ssize_t length = ::readlinkat(link, "", text.data(), text.size());
    if (length < 0 || static_cast<std::size_t>(length) >= text.size()) {
        return CannotWrite(shown, length < 0 ? errno : ENAMETOOLONG).Error();
    }
    return std::string(text.data(), static_cast<std::size_t>(length));
}

// Where the target's name leads: the folder that holds its last step (open,
// so that nothing renamed meanwhile moves it) and what is there, if anything.
struct Place {
    UniqueFd folder;
    std::string name;
    UniqueFd entry; // O_PATH, never a link; not valid where nothing is there
    struct stat info {};
    bool lastStepWasALink = false;
};

// Follows the name one step at a time, each step opened without following
// a link, each link read and checked here, so that what is checked is what
// is then written.
Result<Place> Resolve(const std::string& target, const std::string& shown) {
    Place place{.folder = OpenStart(target), .name = {}, .entry = {}, .lastStepWasALink = false};
    std::deque<std::string> steps = StepsOf(target);
    for (int links = 0; place.folder.Valid() && !steps.empty();) {
        const std::string step = std::move(steps.front());
        steps.pop_front();
        const bool last = steps.empty();
        UniqueFd entry(::openat(place.folder.Get(), step.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        struct stat info {};
        if (!entry.Valid() || ::fstat(entry.Get(), &info) != 0) {
            if (errno == ENOENT && last && step != "..") {
                place.name = step;
                return place;
            }
            return CannotWrite(shown, errno).Error();
        }
        if (S_ISLNK(info.st_mode)) {
            if (++links > kMostLinks) {
                return CannotWrite(shown, ELOOP).Error();
            }
            if (OthersLinkInSharedFolder(place.folder.Get(), info)) {
                return Refused(shown, "leads through another user's symbolic link in a shared "
                                      "folder, which is not followed")
                    .Error();
            }
            const Result<std::string> text = LinkText(entry.Get(), shown);
            if (!text) {
                return text.Error();
            }
            const std::deque<std::string> more = StepsOf(*text);
            steps.insert(steps.begin(), more.begin(), more.end());
            place.lastStepWasALink = place.lastStepWasALink || last;
            if (text->starts_with('/')) {
                place.folder = OpenStart(*text);
            }
            continue;
        }
        if (last) {
            place.name = step;
            place.entry = std::move(entry);
            place.info = info;
            return place;
        }
        if (!S_ISDIR(info.st_mode)) {
            return CannotWrite(shown, ENOTDIR).Error();
        }
        place.folder = std::move(entry);
    }
    if (!place.folder.Valid()) {
        return CannotWrite(shown, errno).Error();
    }
    return Refused(shown, "is a folder").Error();
}

// Refuses a place that is, or is in, one of the program's own.
Status NotOwn(const Place& place, const std::vector<OwnPlace>& own, const std::string& shown) {
    if (place.entry.Valid()) {
        if (const OwnPlace* hit = Among(own, IdentityOf(place.info), false)) {
            return Refused(shown, std::string("is Tavro's own ") +
                                      (hit->folder ? "folder " : "file ") + Shown(hit->path) +
                                      ", which an export never replaces");
        }
    }
    struct stat folder {};
    if (::fstat(place.folder.Get(), &folder) != 0) {
        return CannotWrite(shown, errno);
    }
    if (const OwnPlace* hit = Among(own, IdentityOf(folder), true)) {
        return Refused(shown, "is in Tavro's own folder " + Shown(hit->path) +
                                  ", where an export is never written");
    }
    return {};
}

mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// What an export writes into: standard output, a pipe or device as it is,
// or a new file in the target's folder that takes the target's name once
// whole.
struct Destination {
    UniqueFd file;
    UniqueFd folder;       // for a new file: the target's folder
    std::string name;      // the target's name in it
    std::string visible;   // a copy of the new file under a temporary name
    bool unnamed = false;  // the new file has no name yet (O_TMPFILE)
    bool replaces = false; // a file is there to be replaced
    mode_t mode = 0;
};

// Names for a copy on its way into place: hidden, short whatever the
// target's length, and not guessable.
std::string HiddenName() {
    std::array<unsigned char, 6> random{};
    if (::getrandom(random.data(), random.size(), 0) != static_cast<ssize_t>(random.size())) {
        random.fill(0);
        random[0] = static_cast<unsigned char>(::getpid());
    }
    std::string name = ".tavro-export-";
    for (const unsigned char byte : random) {
        std::array<char, 3> hex{};
        std::snprintf(hex.data(), hex.size(), "%02x", byte);
        name += hex.data();
    }
    return name;
}

// Removes the copy of an export that has a name but not yet the target's
// when the program is stopped by a signal it may catch (Ctrl+C, a hang-up,
// a terminate), then stops as the signal would have stopped it. Installed
// only where the signal was left to its default; the earlier handling comes
// back with the end of the scope.
class RemovedOnSignal {
  public:
    RemovedOnSignal() {
        for (std::size_t at = 0; at < kSignals.size(); ++at) {
            struct sigaction earlier {};
            if (::sigaction(kSignals[at], nullptr, &earlier) == 0 &&
                earlier.sa_handler == SIG_DFL) {
                struct sigaction removing {};
                removing.sa_handler = &Remove;
                sigemptyset(&removing.sa_mask);
                installed_[at] = ::sigaction(kSignals[at], &removing, nullptr) == 0;
            }
        }
    }
    ~RemovedOnSignal() {
        Forget();
        for (std::size_t at = 0; at < kSignals.size(); ++at) {
            if (installed_[at]) {
                ::signal(kSignals[at], SIG_DFL);
            }
        }
    }
    RemovedOnSignal(const RemovedOnSignal&) = delete;
    RemovedOnSignal& operator=(const RemovedOnSignal&) = delete;

    // The copy to remove from now on: `name` in the open `folder`.
    static void Name(int folder, const std::string& name) {
        named_ = 0;
        if (name.size() < name_.size()) {
            std::memcpy(name_.data(), name.c_str(), name.size() + 1);
            folder_ = folder;
            named_ = 1;
        }
    }
    static void Forget() { named_ = 0; }

  private:
    static constexpr std::array<int, 4> kSignals = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

    static void Remove(int signal) {
        if (named_ != 0) {
            ::unlinkat(folder_, name_.data(), 0);
        }
        ::signal(signal, SIG_DFL);
        ::raise(signal);
    }

    // Read by the handler, which looks at the name only while `named_` says
    // it is whole.
    static inline volatile sig_atomic_t named_ = 0;
    static inline volatile sig_atomic_t folder_ = -1;
    static inline std::array<char, NAME_MAX + 1> name_{};
    std::array<bool, kSignals.size()> installed_{};
};

// The signals that remove a copy wait while a copy is made and named for
// removal, so that none comes between the two: a copy made and not yet
// named would be left, and one named and not yet made may be another's.
class SignalsHeld {
  public:
    SignalsHeld() {
        sigset_t held;
        sigemptyset(&held);
        for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
            sigaddset(&held, signal);
        }
        ::pthread_sigmask(SIG_BLOCK, &held, &before_);
    }
    ~SignalsHeld() { ::pthread_sigmask(SIG_SETMASK, &before_, nullptr); }
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

  private:
    sigset_t before_{};
};

// A file system without O_TMPFILE: a visible copy under a hidden name,
// which every failure and every signal that can be caught removes.
Status OpenVisibleCopy(Destination& destination, const std::string& shown) {
    const SignalsHeld held;
    for (int tried = 0; tried < 100; ++tried) {
        destination.visible = HiddenName();
        destination.file =
            UniqueFd(::openat(destination.folder.Get(), destination.visible.c_str(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (destination.file.Valid() || errno != EEXIST) {
            break;
        }
    }
    if (!destination.file.Valid()) {
        destination.visible.clear();
        return CannotWrite(shown, errno);
    }
    RemovedOnSignal::Name(destination.folder.Get(), destination.visible);
    return {};
}

Status OpenNewFile(Destination& destination, const std::string& shown) {
    destination.file =
        UniqueFd(::openat(destination.folder.Get(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600));
    if (destination.file.Valid()) {
        destination.unnamed = true;
        return {};
    }
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL && errno != ENOENT) {
        return CannotWrite(shown, errno);
    }
    return OpenVisibleCopy(destination, shown);
}

// Gives the unnamed file a temporary name beside the target.
Status LinkUnderHiddenName(Destination& destination, const std::string& shown) {
    const SignalsHeld held;
    for (int tried = 0; tried < 100; ++tried) {
        const std::string name = HiddenName();
        RemovedOnSignal::Name(destination.folder.Get(), name);
        if (::linkat(AT_FDCWD, DescriptorPath(destination.file.Get()).c_str(),
                     destination.folder.Get(), name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            destination.visible = name;
            return {};
        }
        RemovedOnSignal::Forget();
        if (errno != EEXIST) {
            return CannotWrite(shown, errno);
        }
    }
    return CannotWrite(shown, EEXIST);
}

// The unnamed file takes the target's name where there is none.
bool LinkedAsTarget(const Destination& destination) {
    return ::linkat(AT_FDCWD, DescriptorPath(destination.file.Get()).c_str(),
                    destination.folder.Get(), destination.name.c_str(), AT_SYMLINK_FOLLOW) == 0;
}

// The written file takes the target's place: its mode first, its bytes on
// the disk, then its name, replacing what is there in one step.
Status PutInPlace(Destination& destination, const std::string& shown) {
    if (::fchmod(destination.file.Get(), destination.mode) != 0 ||
        ::fsync(destination.file.Get()) != 0) {
        return CannotWrite(shown, errno);
    }
    if (destination.unnamed) {
        if (!destination.replaces && LinkedAsTarget(destination)) {
            return {};
        }
        if (errno != EEXIST && !destination.replaces) {
            return CannotWrite(shown, errno);
        }
        if (Status linked = LinkUnderHiddenName(destination, shown); !linked) {
            return linked;
        }
    }
    if (::renameat(destination.folder.Get(), destination.visible.c_str(), destination.folder.Get(),
                   destination.name.c_str()) != 0) {
        return CannotWrite(shown, errno);
    }
    RemovedOnSignal::Forget();
    destination.visible.clear();
    return {};
}

Status WriteInto(Destination& destination, const std::string& shown,
                 const std::function<Status(ExportSink&)>& write) {
    ExportSink out(destination.file.Get());
    if (Status written = write(out); !written) {
        return written;
    }
    if (const int failed = out.Error(); failed != 0) {
        return CannotWrite(shown, failed);
    }
    return destination.folder.Valid() ? PutInPlace(destination, shown) : Status();
}

// Checks what kind of thing the place holds: an export goes into a regular
// file (there or not), a named pipe or a character device.
Status Writable(const Place& place, const std::string& shown) {
    if (!place.entry.Valid()) {
        return place.lastStepWasALink ? Refused(shown, "is a symbolic link to nothing") : Status();
    }
    const mode_t kind = place.info.st_mode & S_IFMT;
    if (kind == S_IFDIR) {
        return Refused(shown, "is a folder");
    }
    if (kind != S_IFREG && kind != S_IFIFO && kind != S_IFCHR) {
        return Refused(shown, "is not a regular file");
    }
    return {};
}

Result<Destination> OpenDestination(Place& place, UniqueFd& output, const std::string& shown) {
    Destination destination;
    if (output.Valid()) {
        destination.file = std::move(output);
        return destination;
    }
    const mode_t kind = place.info.st_mode & S_IFMT;
    if (place.entry.Valid() && kind != S_IFREG) {
        // Opened through what was checked, never again by name; a pipe
        // waits here for its reader.
        destination.file = UniqueFd(
            ::open(DescriptorPath(place.entry.Get()).c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
        if (!destination.file.Valid()) {
            return CannotWrite(shown, errno).Error();
        }
        return destination;
    }
    destination.folder = std::move(place.folder);
    destination.name = place.name;
    destination.replaces = place.entry.Valid();
    destination.mode =
        destination.replaces ? static_cast<mode_t>(place.info.st_mode & 07777) : NewFileMode();
    if (Status opened = OpenNewFile(destination, shown); !opened) {
        return opened.Error();
    }
    return destination;
}

} // namespace

struct ExportTarget::Found {
    std::string shown;
    UniqueFd output; // standard output, for "-"
    Place place;
};

ExportTarget::ExportTarget(std::unique_ptr<Found> found) : found_(std::move(found)) {}
ExportTarget::ExportTarget(ExportTarget&&) noexcept = default;
ExportTarget& ExportTarget::operator=(ExportTarget&&) noexcept = default;
ExportTarget::~ExportTarget() = default;

bool ExportTarget::MakesAFile() const {
    return !found_->output.Valid() &&
           (!found_->place.entry.Valid() || S_ISREG(found_->place.info.st_mode));
}

Result<ExportTarget> FindExportTarget(const std::string& target, const NeverWritten& never) {
    auto found = std::make_unique<ExportTarget::Found>();
    found->shown = Shown(target);
    const std::vector<OwnPlace> own = OwnPlaces(never);
    if (target == "-") {
        found->output = UniqueFd(::dup(STDOUT_FILENO));
        struct stat info {};
        if (!found->output.Valid() || ::fstat(found->output.Get(), &info) != 0) {
            return CannotWrite(found->shown, errno).Error();
        }
        if (const OwnPlace* hit = Among(own, IdentityOf(info), false)) {
            return Refused(found->shown, "is Tavro's own file " + Shown(hit->path) +
                                             ", which an export never writes")
                .Error();
        }
        return ExportTarget(std::move(found));
    }
    Result<Place> place = Resolve(target, found->shown);
    if (!place) {
        return place.Error();
    }
    if (Status refused = NotOwn(*place, own, found->shown); !refused) {
        return refused.Error();
    }
    if (Status writable = Writable(*place, found->shown); !writable) {
        return writable.Error();
    }
    // "name/" names a folder, which an export never is.
    if (target.ends_with('/')) {
        return CannotWrite(found->shown, place->entry.Valid() ? ENOTDIR : EISDIR).Error();
    }
    found->place = std::move(*place);
    return ExportTarget(std::move(found));
}

void ExportSink::Write(std::string_view bytes) {
    while (error_ == 0 && !bytes.empty()) {
        const ssize_t written = ::write(file_, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            error_ = written < 0 ? errno : EIO;
            return;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

Status WriteExport(ExportTarget target, const std::function<Status(ExportSink&)>& write) {
    ExportTarget::Found& found = *target.found_;
    const RemovedOnSignal removed;
    Result<Destination> destination = OpenDestination(found.place, found.output, found.shown);
    if (!destination) {
        return destination.Error();
    }
    const Status written = WriteInto(*destination, found.shown, write);
    if (!destination->visible.empty()) {
        RemovedOnSignal::Forget();
        ::unlinkat(destination->folder.Get(), destination->visible.c_str(), 0);
    }
    return written;
}

} // namespace tavro::progress
