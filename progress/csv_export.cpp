#include "engine/adaptive_draw.h"
#include "engine/answer_check.h"
#include "engine/kind_answer.h"
#include "engine/patterns.h"
#include "progress/csv_lines.h"
#include "progress/export_file.h"
#include "progress/pattern_states.h"
#include "progress/plain_export.h"
#include "progress/progress_log.h"
#include "progress/salvage.h"
#include "progress/sqlite_connection.h"
#include "progress/sqlite_progress.h"
#include "progress/store_failures.h"
#include "speller/languages.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tavro::progress {
namespace {

// The moment as the export writes it; a year beyond four digits as
// QDateTime writes it.
void AppendMoment(std::string& line, std::int64_t milliseconds) {
    if (!AppendAnsweredAt(line, milliseconds)) {
        line += QDateTime::fromMSecsSinceEpoch(milliseconds, Qt::UTC)
                    .toString(Qt::ISODateWithMs)
                    .toStdString();
    }
}

void AppendCsvText(std::string& line, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    AppendCsvCell(line, std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

// One stored answer as a line of the CSV file; the rare moment or seconds
// that csv_lines.h leaves are written as QDateTime and QString::number write
// them.
void AppendCsvLine(std::string& line, const QSqlQuery& answer) {
    const QByteArray typed = answer.value(3).toString().toUtf8();
    AnswerRow row{.answeredAtMs = answer.value(0).toLongLong(),
                  .language = answer.value(1).toInt(),
                  .number = answer.value(2).toInt(),
                  .typed =
                      std::string_view(typed.constData(), static_cast<std::size_t>(typed.size())),
                  .right = answer.value(4).toInt(),
                  .seconds = answer.value(5).toDouble(),
                  .upTo = answer.value(6).toLongLong(),
                  .steady = answer.value(7).toLongLong(),
                  .review = answer.value(8).toLongLong(),
                  .kind = answer.value(9).toInt(),
                  .answeredAtText = {},
                  .secondsText = {}};
    if (AppendCsvLine(line, row)) {
        return;
    }
    std::string moment;
    AppendMoment(moment, row.answeredAtMs);
    std::string seconds;
    if (!AppendSeconds(seconds, row.seconds)) {
        seconds = QString::number(row.seconds, 'f', 3).toStdString();
    }
    row.answeredAtText = moment;
    row.secondsText = seconds;
    AppendCsvLine(line, row);
}

// Every readable answer under the header line: past a damaged page the
// answers after it are still written, and the count of those lost is
// returned. The lines go out in pieces, not one write each; each piece
// fits the file's buffer, which reports a full disk as a full disk.
Result<SalvageCount> WriteAnswers(SqlConnection& connection, ExportSink& csv) {
    constexpr std::size_t kPiece = 1 << 13;
    std::string lines(kCsvHeader);
    lines.reserve(kPiece + 512);
    Result<SalvageCount> written = EachReadableAnswer(connection, QString::fromLatin1(kCsvColumns),
                                                      [&csv, &lines](const QSqlQuery& answer) {
                                                          AppendCsvLine(lines, answer);
                                                          if (lines.size() >= kPiece) {
                                                              csv.Write(lines);
                                                              lines.clear();
                                                          }
                                                      });
    csv.Write(lines);
    return written;
}

// A damaged file's export holds what could be read and says so: a part is
// never passed for the whole.
Failure PartlyExported(const QString& databasePath, const QString& csvPath,
                       const SalvageCount& count) {
    const QString lost = count.lost > 0 ? QStringLiteral("%1 answers could not be read")
                                              .arg(QLocale(QLocale::English).toString(count.lost))
                                        : QStringLiteral("some answers may not have been read");
    return {.message = Text(QStringLiteral("%1 is damaged: %2; the %3 that could were written "
                                           "to %4.")
                                .arg(QDir::toNativeSeparators(databasePath), lost,
                                     QLocale(QLocale::English).toString(count.kept),
                                     QDir::toNativeSeparators(csvPath))),
            .detail = {}};
}

// Where an export goes, checked before the progress is read so that a
// refused one leaves every file as it was (nor is the file read ever
// written over, whoever gave the places), and the progress opened to read.
struct OpenExport {
    ExportTarget target;
    std::unique_ptr<SqlConnection> connection;
};

Result<OpenExport> OpenedForExport(const QString& databasePath, const std::string& csvPath,
                                   const NeverWritten& never) {
    Result<ExportTarget> target =
        FindExportTarget(csvPath, GuardedFor(QFile::encodeName(databasePath).toStdString(), never));
    if (!target) {
        return target.Error();
    }
    Result<std::unique_ptr<SqlConnection>> connection = OpenToRead(databasePath);
    if (!connection) {
        return connection.Error();
    }
    return OpenExport{std::move(*target), std::move(*connection)};
}

Result<std::int64_t> ExportCsv(const QString& databasePath, const std::string& csvPath,
                               const NeverWritten& never) {
    Result<OpenExport> opened = OpenedForExport(databasePath, csvPath, never);
    if (!opened) {
        return opened.Error();
    }
    ExportTarget& target = opened->target;
    SqlConnection& connection = *opened->connection;
    SalvageCount count;
    // A file is written aside and put in place only when whole: a failed
    // export leaves no file, and a file that was there as it was.
    const Status exported = WriteExport(std::move(target), [&](ExportSink& csv) -> Status {
        Result<SalvageCount> written = WriteAnswers(connection, csv);
        if (!written) {
            return CannotRead(databasePath, written.Error().detail);
        }
        count = *written;
        return {};
    });
    if (!exported) {
        return exported.Error();
    }
    if (count.damaged) {
        return PartlyExported(databasePath, QFile::decodeName(QByteArray::fromStdString(csvPath)),
                              count);
    }
    return count.kept;
}

// A figure to four decimals, as the patterns' file writes its states.
void AppendFourDecimals(std::string& line, double figure) {
    line += QString::number(figure, 'f', 4).toStdString();
}

// The patterns' memory, one line a pattern, under its header line.
void WritePatterns(const PatternMemory& memory, std::int64_t nowMs, ExportSink& csv) {
    csv.Write("language,kind,pattern,name,stability_days,difficulty,recall_now,due,"
              "last_answered,reviews\n");
    std::string line;
    for (const auto& [key, state] : memory.States()) {
        const std::optional<PatternRef> pattern = PatternById(key.id);
        const double recall = memory.Retrievability(state, nowMs);
        line.clear();
        line += LanguageName(key.language);
        line += ',';
        line += KindOfCode(StoredCodeOf(key.kind));
        line += ',';
        line += key.id;
        line += ',';
        AppendCsvText(line, pattern
                                ? QString::fromLatin1(pattern->name.data(),
                                                      static_cast<qsizetype>(pattern->name.size()))
                                : QString());
        line += ',';
        AppendFourDecimals(line, state.memory.stability);
        line += ',';
        AppendFourDecimals(line, state.memory.difficulty);
        line += ',';
        AppendFourDecimals(line, recall);
        line += recall < kDueBelow ? ",due," : ",known,";
        AppendMoment(line, state.lastMs);
        line += ',';
        AppendNumber(line, state.reviews);
        line += '\n';
        csv.Write(line);
    }
}

Status ExportPatterns(const QString& databasePath, const std::string& csvPath,
                      const NeverWritten& never, std::int64_t nowMs) {
    Result<OpenExport> opened = OpenedForExport(databasePath, csvPath, never);
    if (!opened) {
        return opened.Error();
    }
    ExportTarget& target = opened->target;
    SqlConnection& connection = *opened->connection;
    const Result<DerivedPatterns> derived = DerivedForReading(connection);
    if (!derived) {
        return CannotRead(databasePath, derived.Error().detail);
    }
    return WriteExport(std::move(target), [&](ExportSink& csv) -> Status {
        WritePatterns(derived->memory, nowMs, csv);
        return {};
    });
}

} // namespace

Result<std::int64_t> ExportCountedCsv(const QString& databasePath, const std::string& csvPath,
                                      const NeverWritten& never) {
    return Logged(ExportCsv(databasePath, csvPath, never));
}

Status ExportPatternsCsv(const QString& databasePath, const std::string& csvPath,
                         const NeverWritten& never, std::int64_t nowMs) {
    return Logged(ExportPatterns(databasePath, csvPath, never, nowMs));
}

Status ExportPatternsCsv(const QString& databasePath, const std::string& csvPath,
                         const NeverWritten& never) {
    return ExportPatternsCsv(databasePath, csvPath, never, QDateTime::currentMSecsSinceEpoch());
}

Status ExportProgressCsv(const QString& databasePath, const std::string& csvPath,
                         const NeverWritten& never) {
    const Result<std::int64_t> exported = ExportCountedCsv(databasePath, csvPath, never);
    if (!exported) {
        return exported.Error();
    }
    return {};
}

Status ExportProgressCsv(const QString& databasePath, const QString& csvPath) {
    return ExportProgressCsv(databasePath, QFile::encodeName(csvPath).toStdString(), {});
}

} // namespace tavro::progress
