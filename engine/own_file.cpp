#include "engine/own_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>
#include <utility>

namespace tavro {
namespace {

Status Refused(const std::string& path, const char* why) {
    return Failure{.message = path + why, .detail = {}};
}

// The kind of thing at `path` itself, never what a link points at.
Status Standing(const std::string& path, const struct stat& info, bool wantFolder) {
    if (S_ISLNK(info.st_mode)) {
        return Refused(path, " is a symbolic link");
    }
    if (wantFolder && !S_ISDIR(info.st_mode)) {
        return Refused(path, " is not a folder");
    }
    if (!wantFolder && S_ISDIR(info.st_mode)) {
        return Refused(path, " is a folder");
    }
    if (!wantFolder && !S_ISREG(info.st_mode)) {
        return Refused(path, " is not a regular file");
    }
    if (info.st_uid != ::geteuid()) {
        return Refused(path, " belongs to another user");
    }
    return {};
}

// Why an open with O_NOFOLLOW failed, in the words of Standing.
Status OpenRefused(const std::string& path, int error, bool wantFolder) {
    if (error == ELOOP) {
        return Refused(path, " is a symbolic link");
    }
    if (error == ENOTDIR && wantFolder) {
        return Refused(path, " is not a folder");
    }
    if (error == EISDIR && !wantFolder) {
        return Refused(path, " is a folder");
    }
    if (error == ENOENT) {
        return Refused(path, " is missing");
    }
    return Refused(path, " cannot be examined");
}

} // namespace

UniqueFd::~UniqueFd() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

UniqueFd& UniqueFd::operator=(UniqueFd&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        fd_ = other.Release();
    }
    return *this;
}

int UniqueFd::Release() {
    return std::exchange(fd_, -1);
}

Status OwnRegularFileOrNone(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
        return errno == ENOENT ? Status() : Refused(path, " cannot be examined");
    }
    return Standing(path, info, false);
}

Status OwnFolder(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
        return Refused(path, " cannot be examined");
    }
    return Standing(path, info, true);
}

Status OwnOpened(int fd, const std::string& shown, bool wantFolder) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        return Refused(shown, " cannot be examined");
    }
    return Standing(shown, info, wantFolder);
}

FileIdentity IdentityOf(int fd) {
    struct stat info {};
    return ::fstat(fd, &info) == 0 ? IdentityOf(info) : FileIdentity{};
}

FileIdentity IdentityOf(const struct stat& info) {
    return {.device = info.st_dev, .inode = info.st_ino};
}

FileIdentity IdentityAt(int folder, const std::string& name) {
    struct stat info {};
    return ::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 ? IdentityOf(info)
                                                                            : FileIdentity{};
}

std::string DescriptorPath(int fd) {
    return "/proc/self/fd/" + std::to_string(fd);
}

int MakePrivateFolder(const std::string& path) {
    if (::mkdir(path.c_str(), 0700) == 0 || errno == EEXIST) {
        return 0;
    }
    if (errno != ENOENT) {
        return errno;
    }
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    if (error) {
        return error.value();
    }
    return ::mkdir(path.c_str(), 0700) == 0 || errno == EEXIST ? 0 : errno;
}

Result<UniqueFd> OpenOwnFolder(const std::string& path) {
    UniqueFd folder(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!folder.Valid()) {
        // A link to a folder or to nothing fails O_DIRECTORY|O_NOFOLLOW
        // with ENOTDIR or ELOOP; lstat names which.
        const int error = errno;
        struct stat info {};
        if (::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
            return Refused(path, " is a symbolic link").Error();
        }
        return OpenRefused(path, error, true).Error();
    }
    if (Status own = OwnOpened(folder.Get(), path, true); !own) {
        return own.Error();
    }
    return folder;
}

Result<UniqueFd> OpenOwnFileAt(int folder, const std::string& name, int flags, mode_t mode,
                               const std::string& shown) {
    // O_NONBLOCK: a named pipe put in the file's place is not waited on.
    UniqueFd file(
        ::openat(folder, name.c_str(), flags | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, mode));
    if (!file.Valid()) {
        const int error = errno;
        Status refused = OpenRefused(shown, error, false);
        errno = error;
        return refused.Error();
    }
    if (Status own = OwnOpened(file.Get(), shown, false); !own) {
        return own.Error();
    }
    // Back to blocking writes, as the file was asked for.
    if ((flags & (O_NONBLOCK | O_PATH)) == 0) {
        ::fcntl(file.Get(), F_SETFL, ::fcntl(file.Get(), F_GETFL) & ~O_NONBLOCK);
    }
    return file;
}

} // namespace tavro
