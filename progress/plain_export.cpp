#include "progress/plain_export.h"

#include "progress/csv_lines.h"
#include "progress/local_text.h"
#include "progress/pinned_file.h"
#include "progress/schema_version.h"

#include <sqlite3.h>

#include <climits>
#include <memory>
#include <string_view>

namespace tavro::progress {
namespace {

struct CloseDatabase {
    void operator()(sqlite3* database) const { sqlite3_close_v2(database); }
};
struct FinishStatement {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Database = std::unique_ptr<sqlite3, CloseDatabase>;
using Statement = std::unique_ptr<sqlite3_stmt, FinishStatement>;

Statement Prepared(sqlite3* database, const std::string& text) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(database, text.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        return nullptr;
    }
    return Statement(statement);
}

// The file opened to read, through its pinned folder, where it is of this
// program's schema.
struct Opened {
    std::unique_ptr<PinnedFile> pinned; // outlives the database's files being open
    Database database;
};

std::optional<Opened> OpenedToRead(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    Result<std::unique_ptr<PinnedFile>> pinned = PinnedFile::Pin(
        slash == 0 ? std::string("/") : path.substr(0, slash), path.substr(slash + 1), path);
    if (!pinned) {
        return std::nullopt;
    }
    Opened opened{.pinned = std::move(*pinned), .database = nullptr};
    sqlite3* database = nullptr;
    const int result = sqlite3_open_v2(opened.pinned->SqliteUri().c_str(), &database,
                                       SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    opened.database.reset(database);
    if (result != SQLITE_OK) {
        return std::nullopt;
    }
    sqlite3_busy_timeout(database, 2000);
    const Statement version = Prepared(database, "PRAGMA user_version");
    if (version == nullptr || sqlite3_step(version.get()) != SQLITE_ROW ||
        sqlite3_column_int64(version.get(), 0) != kSchemaVersion) {
        return std::nullopt;
    }
    return opened;
}

bool IsInt(sqlite3_stmt* row, int column) {
    if (sqlite3_column_type(row, column) != SQLITE_INTEGER) {
        return false;
    }
    const sqlite3_int64 value = sqlite3_column_int64(row, column);
    return value >= INT_MIN && value <= INT_MAX;
}

// The row as the export through Qt SQL reads it, where its values are of
// the types that export reads them as, unchanged.
std::optional<AnswerRow> PlainRow(sqlite3_stmt* row) {
    const int secondsType = sqlite3_column_type(row, 5);
    if (sqlite3_column_type(row, 0) != SQLITE_INTEGER || !IsInt(row, 1) || !IsInt(row, 2) ||
        sqlite3_column_type(row, 3) != SQLITE_TEXT || !IsInt(row, 4) ||
        (secondsType != SQLITE_FLOAT && secondsType != SQLITE_INTEGER) ||
        sqlite3_column_type(row, 6) != SQLITE_INTEGER ||
        sqlite3_column_type(row, 7) != SQLITE_INTEGER ||
        sqlite3_column_type(row, 8) != SQLITE_INTEGER || !IsInt(row, 9)) {
        return std::nullopt;
    }
    const auto* typed = reinterpret_cast<const char*>(sqlite3_column_text(row, 3));
    const std::string_view typedText(typed != nullptr ? typed : "",
                                     static_cast<std::size_t>(sqlite3_column_bytes(row, 3)));
    // Qt SQL reads text as UTF-16: only UTF-8 comes back from it unchanged.
    if (!IsUtf8(typedText)) {
        return std::nullopt;
    }
    return AnswerRow{.answeredAtMs = sqlite3_column_int64(row, 0),
                     .language = sqlite3_column_int(row, 1),
                     .number = sqlite3_column_int(row, 2),
                     .typed = typedText,
                     .right = sqlite3_column_int(row, 4),
                     .seconds = sqlite3_column_double(row, 5),
                     .upTo = sqlite3_column_int64(row, 6),
                     .steady = sqlite3_column_int64(row, 7),
                     .review = sqlite3_column_int64(row, 8),
                     .kind = sqlite3_column_int(row, 9),
                     .answeredAtText = {},
                     .secondsText = {}};
}

// Every answer under the header line, or nothing where one is not plain
// or a page cannot be read.
std::optional<std::int64_t> WriteAnswers(sqlite3* database, ExportSink& csv) {
    constexpr std::size_t kPiece = 1 << 13;
    // In the order, and of the rows, that the salvaging reader reads.
    const Statement answers = Prepared(database, std::string("SELECT ") + kCsvColumns +
                                                     " FROM answers WHERE id > 0 ORDER BY id");
    if (answers == nullptr) {
        return std::nullopt;
    }
    std::string lines(kCsvHeader);
    lines.reserve(kPiece + 512);
    std::int64_t count = 0;
    int stepped = SQLITE_ROW;
    while ((stepped = sqlite3_step(answers.get())) == SQLITE_ROW) {
        const std::optional<AnswerRow> row = PlainRow(answers.get());
        if (!row || !AppendCsvLine(lines, *row)) {
            return std::nullopt;
        }
        ++count;
        if (lines.size() >= kPiece) {
            csv.Write(lines);
            lines.clear();
        }
    }
    if (stepped != SQLITE_DONE) {
        return std::nullopt;
    }
    csv.Write(lines);
    return count;
}

} // namespace

bool IsPlainPath(std::string_view path) {
    return path.starts_with('/') && !path.ends_with('/') && IsUtf8(path) &&
           path.find("//") == std::string_view::npos &&
           path.find("/./") == std::string_view::npos &&
           path.find("/../") == std::string_view::npos && !path.ends_with("/.") &&
           !path.ends_with("/..");
}

NeverWritten GuardedFor(const std::string& databasePath, NeverWritten never) {
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        never.files.push_back(databasePath + suffix);
    }
    return never;
}

std::optional<std::int64_t> ExportAnswersPlainly(const std::string& databasePath,
                                                 const std::string& csvPath,
                                                 const NeverWritten& never) {
    if (!IsPlainPath(databasePath)) {
        return std::nullopt;
    }
    Result<ExportTarget> target = FindExportTarget(csvPath, GuardedFor(databasePath, never));
    // A pipe or standard output cannot take back what was written before a
    // row that is not plain: those are left to the other export whole.
    if (!target || !target->MakesAFile()) {
        return std::nullopt;
    }
    const std::optional<Opened> opened = OpenedToRead(databasePath);
    if (!opened) {
        return std::nullopt;
    }
    std::optional<std::int64_t> count;
    const Status written = WriteExport(std::move(*target), [&](ExportSink& csv) -> Status {
        count = WriteAnswers(opened->database.get(), csv);
        if (!count) {
            return Failure{.message = {}, .detail = "left to the export through Qt SQL"};
        }
        return {};
    });
    if (!written) {
        return std::nullopt;
    }
    return count;
}

} // namespace tavro::progress
