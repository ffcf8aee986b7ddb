// The rule for a file the program writes in the learner's name: only the
// learner's own regular file (or folder), looked at without following a
// symbolic link, so that nothing is written into another program's or
// another user's file through a name that points there. The settings file
// and the progress store both go by it.
//
// A name can be changed between a look at it and its opening, so what is
// written is opened through descriptors: the folder with O_NOFOLLOW, the
// file relative to that folder with O_NOFOLLOW, and the rule applied to
// what was opened (fstat), never again to the name.
#pragma once

#include "engine/result.h"

#include <sys/types.h>

#include <string>

struct stat;

namespace tavro {

// Nothing where `path` is missing or is a regular file of the learner's own;
// otherwise why it is not, naming the path: "<path> is a symbolic link",
// "... is a folder", "... is not a regular file", "... belongs to another
// user", "... cannot be examined".
Status OwnRegularFileOrNone(const std::string& path);

// Nothing where `path` is a folder of the learner's own (not a link to one);
// otherwise why it is not, naming the path.
Status OwnFolder(const std::string& path);

// One open descriptor, closed with the object.
class UniqueFd {
  public:
    UniqueFd() = default;
    explicit UniqueFd(int fd) : fd_(fd) {}
    ~UniqueFd();
    UniqueFd(UniqueFd&& other) noexcept : fd_(other.Release()) {}
    UniqueFd& operator=(UniqueFd&& other) noexcept;
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;

    [[nodiscard]] int Get() const { return fd_; }
    [[nodiscard]] bool Valid() const { return fd_ >= 0; }
    int Release();

  private:
    int fd_ = -1;
};

// Which file a descriptor or a name stands for.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

// Makes the folder at `path` where it is missing, 0700 whatever the umask
// (the folders above it, made where they are missing too, as the umask
// has them): 0, or the errno of the step that failed.
int MakePrivateFolder(const std::string& path);

// The folder at `path` opened without following a link at its last step
// (O_DIRECTORY|O_NOFOLLOW), where it is the learner's own; otherwise why
// not, naming the path, as OwnFolder says it.
Result<UniqueFd> OpenOwnFolder(const std::string& path);

// The file `name` in the opened folder, opened with `flags` (O_NOFOLLOW
// and O_CLOEXEC are always added) and `mode` where it is made, kept only
// where what was opened is a regular file of the learner's own. `shown`
// names the file in the failure. With O_PATH the descriptor only names the
// file: closing it lets go of none of the process's locks on it. A missing file without O_CREAT is
// the failure "<shown> is missing", with errno left at ENOENT.
Result<UniqueFd> OpenOwnFileAt(int folder, const std::string& name, int flags, mode_t mode,
                               const std::string& shown);

// Nothing where the opened descriptor is a regular file (or, with
// `wantFolder`, a folder) of the learner's own; otherwise why not, naming
// `shown`.
Status OwnOpened(int fd, const std::string& shown, bool wantFolder);

// The identity of what the descriptor has open; a zero identity where it
// cannot be examined.
FileIdentity IdentityOf(int fd);
FileIdentity IdentityOf(const struct stat& info);
// The identity of what stands at `name` in the opened folder (AT_FDCWD: a
// path), a link itself and not what it points at; a zero identity where
// nothing is there.
FileIdentity IdentityAt(int folder, const std::string& name);

// The name through which the kernel reaches exactly what the descriptor has
// open, whatever has become of the path it was opened by:
// "/proc/self/fd/<fd>".
std::string DescriptorPath(int fd);

} // namespace tavro
