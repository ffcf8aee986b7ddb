// Where an export goes, as a file: the name the learner gave, every link in
// it followed by the program itself, never onto one of the program's own
// files or into its own folders, and a file put in place only once whole.
#pragma once

#include "engine/result.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tavro::progress {

// The places an export must never write, as the system names them (bytes,
// not text): files (the progress file and its journals, the settings file)
// and folders (the progress folder and the settings folder), every file in
// them included. They are compared by device and inode, so that no other
// name of them (a link, a hard link, "..") gets through. The program, which
// knows where both are kept, gives them.
struct NeverWritten {
    std::vector<std::string> files;
    std::vector<std::string> folders;
};

// What an export's lines are written into: each piece straight to the
// file, so that a full disk is seen as a full disk; after the first
// failure nothing more is written, and the failure is kept.
class ExportSink {
  public:
    explicit ExportSink(int file) : file_(file) {}
    void Write(std::string_view bytes);
    // errno of the first failed write, or 0.
    [[nodiscard]] int Error() const { return error_; }

  private:
    int file_;
    int error_ = 0;
};

// Where an export goes, checked and held open (the folder it goes into and
// what is there), so that what is written is what was checked, whatever
// names change meanwhile.
class ExportTarget {
  public:
    struct Found;
    explicit ExportTarget(std::unique_ptr<Found> found);
    ExportTarget(ExportTarget&&) noexcept;
    ExportTarget& operator=(ExportTarget&&) noexcept;
    ~ExportTarget();

    // Whether the export makes a file (new, or in the place of one), which
    // takes its name only once whole; not standard output, a pipe or a
    // device, which take each piece as it is written.
    [[nodiscard]] bool MakesAFile() const;

  private:
    friend Status WriteExport(ExportTarget target, const std::function<Status(ExportSink&)>& write);
    std::unique_ptr<Found> found_;
};

// Finds `target`, a name as the system spells it, used byte for byte, every
// link in it followed by the program itself: "-" is standard output; a named
// pipe or a character device is written into as it is; a regular file,
// there or not, is written as a new file; a folder or anything else is
// refused. A name that is or leads to one of the places of `never`, or that
// goes through another user's link in a world-writable sticky folder, is
// refused. Nothing is written or made; a refusal is one line naming the
// target and why.
Result<ExportTarget> FindExportTarget(const std::string& target, const NeverWritten& never);

// Writes what `write` gives to the target. A new file is written with no
// name in the target's folder (O_TMPFILE; where the file system has none,
// under a hidden name that every failure and every signal that can be
// caught removes) and takes the name only once whole, replacing a file that
// is there and keeping its mode. A failure of `write` leaves no file; any
// failure is one line naming the target and why.
Status WriteExport(ExportTarget target, const std::function<Status(ExportSink&)>& write);

} // namespace tavro::progress
