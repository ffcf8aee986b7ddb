#include "engine/own_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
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

} // namespace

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

} // namespace tavro
