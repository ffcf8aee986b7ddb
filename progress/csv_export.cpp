#include "engine/adaptive_draw.h"
#include "engine/answer_check.h"
#include "engine/patterns.h"
#include "progress/export_file.h"
#include "progress/pattern_states.h"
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

#include <optional>

namespace tavro::progress {
namespace {

// The name of the language stored under `code`, or an empty name.
QString NameOfStoredCode(int code) {
    const std::optional<Language> language = LanguageOfStoredCode(code);
    return language ? QString::fromUtf8(LanguageName(*language)) : QString();
}

// The option of the kind stored under `code`, or an empty name.
QString KindOfCode(int code) {
    const std::optional<Kind> kind = KindOfStoredCode(code);
    return kind ? QString::fromLatin1(FactsOf(*kind).option.data(),
                                      static_cast<qsizetype>(FactsOf(*kind).option.size()))
                : QString();
}

// A cell as CSV quotes it; a cell that a spreadsheet would take for a
// formula is kept as text.
QString CsvCell(QString text) {
    if (!text.isEmpty() && QStringLiteral("=+-@\t\r").contains(text.front())) {
        text.prepend(QLatin1Char('\''));
    }
    text.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// One stored answer as a line of the CSV file.
QByteArray CsvLine(const QSqlQuery& answer) {
    const QString answeredAt = QDateTime::fromMSecsSinceEpoch(answer.value(0).toLongLong(), Qt::UTC)
                                   .toString(Qt::ISODateWithMs);
    const QStringList cells = {
        answeredAt,
        NameOfStoredCode(answer.value(1).toInt()),
        answer.value(2).toString(),
        CsvCell(answer.value(3).toString()),
        answer.value(4).toInt() != 0 ? QStringLiteral("right") : QStringLiteral("wrong"),
        QString::number(answer.value(5).toDouble(), 'f', 3),
        answer.value(6).toInt() == 0 ? QStringLiteral("all") : answer.value(6).toString(),
        answer.value(7).toString(),
        answer.value(8).toString(),
        KindOfCode(answer.value(9).toInt()),
    };
    return (cells.join(QLatin1Char(',')) + QLatin1Char('\n')).toUtf8();
}

// Every readable answer under the header line: past a damaged page the
// answers after it are still written, and the count of those lost is
// returned.
Result<SalvageCount> WriteAnswers(SqlConnection& connection, QIODevice& csv) {
    // The kind comes last, so that a reader of the columns before it reads
    // them where they always were.
    csv.write("answered_at,language,number,typed,verdict,seconds,up_to,steady,review,kind\n");
    return EachReadableAnswer(
        connection,
        QStringLiteral("answered_at_ms, language, number, typed, right, seconds, up_to, steady,"
                       " review, kind"),
        [&csv](const QSqlQuery& answer) { csv.write(CsvLine(answer)); });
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

Status ExportCsv(const QString& databasePath, const std::string& csvPath,
                 const NeverWritten& never) {
    // The target is checked before the progress is read, so that a refused
    // one leaves every file as it was; nor is the file read ever written
    // over, whoever gave the places.
    NeverWritten guarded = never;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        guarded.files.push_back(QFile::encodeName(databasePath).toStdString() + suffix);
    }
    Result<ExportTarget> target = FindExportTarget(csvPath, guarded);
    if (!target) {
        return target.Error();
    }
    const Result<std::unique_ptr<SqlConnection>> connection = OpenToRead(databasePath);
    if (!connection) {
        return connection.Error();
    }
    SalvageCount count;
    // A file is written aside and put in place only when whole: a failed
    // export leaves no file, and a file that was there as it was.
    const Status exported = WriteExport(std::move(*target), [&](QIODevice& csv) -> Status {
        Result<SalvageCount> written = WriteAnswers(**connection, csv);
        if (!written) {
            return CannotRead(databasePath, written.Error().detail);
        }
        count = *written;
        return {};
    });
    if (exported && count.damaged) {
        return PartlyExported(databasePath, QFile::decodeName(QByteArray::fromStdString(csvPath)),
                              count);
    }
    return exported;
}

// The patterns' memory, one line a pattern, under its header line.
void WritePatterns(const PatternMemory& memory, std::int64_t nowMs, QIODevice& csv) {
    csv.write("language,kind,pattern,name,stability_days,difficulty,recall_now,due,"
              "last_answered,reviews\n");
    for (const auto& [key, state] : memory.States()) {
        const std::optional<PatternRef> pattern = PatternById(key.id);
        const double recall = memory.Retrievability(state, nowMs);
        const QStringList cells = {
            QString::fromUtf8(LanguageName(key.language)),
            KindOfCode(StoredCodeOf(key.kind)),
            QString::fromLatin1(key.id.data(), static_cast<qsizetype>(key.id.size())),
            CsvCell(pattern ? QString::fromLatin1(pattern->name.data(),
                                                  static_cast<qsizetype>(pattern->name.size()))
                            : QString()),
            QString::number(state.memory.stability, 'f', 4),
            QString::number(state.memory.difficulty, 'f', 4),
            QString::number(recall, 'f', 4),
            recall < kDueBelow ? QStringLiteral("due") : QStringLiteral("known"),
            QDateTime::fromMSecsSinceEpoch(state.lastMs, Qt::UTC).toString(Qt::ISODateWithMs),
            QString::number(state.reviews),
        };
        csv.write((cells.join(QLatin1Char(',')) + QLatin1Char('\n')).toUtf8());
    }
}

Status ExportPatterns(const QString& databasePath, const std::string& csvPath,
                      const NeverWritten& never, std::int64_t nowMs) {
    NeverWritten guarded = never;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        guarded.files.push_back(QFile::encodeName(databasePath).toStdString() + suffix);
    }
    Result<ExportTarget> target = FindExportTarget(csvPath, guarded);
    if (!target) {
        return target.Error();
    }
    const Result<std::unique_ptr<SqlConnection>> connection = OpenToRead(databasePath);
    if (!connection) {
        return connection.Error();
    }
    const Result<DerivedPatterns> derived = DerivedForReading(**connection);
    if (!derived) {
        return CannotRead(databasePath, derived.Error().detail);
    }
    return WriteExport(std::move(*target), [&](QIODevice& csv) -> Status {
        WritePatterns(derived->memory, nowMs, csv);
        return {};
    });
}

} // namespace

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
    return Logged(ExportCsv(databasePath, csvPath, never));
}

Status ExportProgressCsv(const QString& databasePath, const QString& csvPath) {
    return ExportProgressCsv(databasePath, QFile::encodeName(csvPath).toStdString(), {});
}

} // namespace tavro::progress
