#include "progress/progress_files.h"
#include "progress/salvage.h"
#include "progress/schema.h"
#include "progress/sqlite_connection.h"
#include "progress/sqlite_progress.h"
#include "progress/store_failures.h"

#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <optional>
#include <string>
#include <utility>

namespace tavro::progress {
namespace {

Failure NoProgressYet() {
    return {.message = Text(QStringLiteral("No progress has been kept yet.")), .detail = {}};
}

// A connection opened, and the schema version of the file it opened.
struct Connected {
    std::unique_ptr<SqlConnection> connection;
    Result<int> version;
};

Connected Opened(std::unique_ptr<SqlConnection> connection) {
    const Status opened = connection->Open();
    Result<int> version = opened ? SchemaVersion(*connection) : Result<int>(opened.Error());
    return {.connection = std::move(connection), .version = std::move(version)};
}

// A connection to a private copy of the file and its journal; nothing where
// the copy could not be made.
std::optional<Connected> OfPrivateCopy(const QString& path) {
    std::unique_ptr<QTemporaryDir> copy = PrivateCopy(path);
    if (copy == nullptr) {
        return std::nullopt;
    }
    const QString copied = copy->filePath(QStringLiteral("progress.sqlite"));
    return Opened(std::make_unique<SqlConnection>(copied, false, std::move(copy)));
}

// A read-only connection of a file of this program's schema. A file in a
// folder that cannot take the journal's index (a read-only folder or
// medium) is read through a private copy, journal and all; so is a file of
// an older schema, brought up to this one in the copy: the reader never
// writes the learner's file, which the quiz brings up when it next keeps
// an answer.
Result<std::unique_ptr<SqlConnection>> ReadOnlyConnection(const QString& path) {
    Connected file = Opened(std::make_unique<SqlConnection>(path, true));
    const bool older = file.version && *file.version >= 1 && *file.version < kSchemaVersion;
    if (older || (!file.version && TroubleIn(file.version.Error()) == Trouble::CannotWrite)) {
        const std::string why =
            older ? "schema version " + std::to_string(*file.version) : file.version.Error().detail;
        file.connection.reset();
        std::optional<Connected> copy = OfPrivateCopy(path);
        if (!copy) {
            return CannotRead(path, why);
        }
        file = std::move(*copy);
        if (older && file.version) {
            const Status migrated = Migrate(*file.connection);
            file.version =
                migrated ? SchemaVersion(*file.connection) : Result<int>(migrated.Error());
        }
    }
    if (!file.version) {
        return CannotRead(path, file.version.Error().detail);
    }
    if (*file.version != kSchemaVersion) {
        return CannotRead(path, "schema version " + std::to_string(*file.version));
    }
    return std::move(file.connection);
}

} // namespace

// Only a regular file is read, never through a link.
Result<std::unique_ptr<SqlConnection>> OpenToRead(const QString& path) {
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0) {
        return NoProgressYet();
    }
    if (!S_ISREG(info.st_mode)) {
        return CannotRead(path, "not a regular file");
    }
    if (info.st_size == 0) {
        return NoProgressYet();
    }
    return ReadOnlyConnection(path);
}

Result<ReadableCopy> CopyOfReadable(SqlConnection& damaged) {
    auto folder = std::make_unique<QTemporaryDir>();
    if (!folder->isValid()) {
        return Failure{.message = {}, .detail = "no private folder for a copy"};
    }
    const QString path = folder->filePath(QStringLiteral("progress.sqlite"));
    // SQLite opens only a file that is there and was checked.
    if (Status mine = MakePrivate(path); !mine) {
        return Failure{.message = {}, .detail = mine.Error().message};
    }
    auto copy = std::make_unique<SqlConnection>(path, false, std::move(folder));
    Status made = copy->Open();
    if (made) {
        made = Migrate(*copy);
    }
    if (!made) {
        return made.Error();
    }
    Result<SalvageCount> copied = CopyReadable(damaged, *copy);
    if (!copied) {
        return copied.Error();
    }
    return ReadableCopy{.connection = std::move(copy), .count = *copied};
}

} // namespace tavro::progress
