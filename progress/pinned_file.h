// The progress file as SQLite opens it: through the descriptor of its folder
// and only as the file that was checked. A name can be changed between a
// look at it and its opening (a link or another file swapped in), and
// SQLite on its own resolves every link in a name before it opens it; so the
// folder is opened once, without following a link, SQLite is handed a name
// through that descriptor (/proc/self/fd/N/<file>) that it takes as it is,
// and each file SQLite opens there, the journal files included, is opened
// without following a link and kept only where it is the learner's own
// regular file, and, for the progress file itself, the very file checked.
#pragma once

#include "engine/own_file.h"
#include "engine/result.h"

#include <memory>
#include <string>

namespace tavro::progress {

class PinnedFile {
  public:
    // Opens `folderPath` (absolute) and checks the file `name` in it, which
    // must be there: the failure's message names the file as `shown` and
    // says why not. All three as the system spells them.
    static Result<std::unique_ptr<PinnedFile>>
    Pin(const std::string& folderPath, const std::string& name, const std::string& shown);
    ~PinnedFile();
    PinnedFile(const PinnedFile&) = delete;
    PinnedFile& operator=(const PinnedFile&) = delete;

    // The name to give SQLite, opened as a URI (SQLITE_OPEN_URI, or
    // QSQLITE_OPEN_URI among Qt SQL's options).
    [[nodiscard]] std::string SqliteUri() const;
    // The folder's descriptor, for reading the files beside the progress file.
    [[nodiscard]] int Folder() const { return folder_.Get(); }
    [[nodiscard]] const std::string& FileName() const { return name_; }
    // Whether the folder and the file are still at the path they were
    // pinned for: another window may have put a fresh file in the place of
    // a damaged one, or the learner removed or moved the file meanwhile.
    [[nodiscard]] bool StillInPlace() const;
    // Why the last file SQLite opened here was refused, in the learner's
    // words; empty where none was.
    [[nodiscard]] std::string Refusal() const;

  private:
    PinnedFile(std::string folderPath, UniqueFd folder, UniqueFd file, std::string name);

    std::string folderPath_;
    UniqueFd folder_;
    UniqueFd file_; // names the checked file, O_PATH
    std::string name_;
};

} // namespace tavro::progress
