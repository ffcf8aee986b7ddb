#include "engine/adaptive_draw.h"
#include "engine/answer_check.h"
#include "engine/kind_answer.h"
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

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tavro::progress {
namespace {

// The name of the language stored under `code`, or an empty name.
std::string_view NameOfStoredCode(int code) {
    const std::optional<Language> language = LanguageOfStoredCode(code);
    return language ? std::string_view(LanguageName(*language)) : std::string_view();
}

// The option of the kind stored under `code`, or an empty name.
std::string_view KindOfCode(int code) {
    const std::optional<Kind> kind = KindOfStoredCode(code);
    return kind ? FactsOf(*kind).option : std::string_view();
}

template <class Number> void AppendNumber(std::string& line, Number number) {
    std::array<char, 24> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), number);
    line.append(digits.data(), written.ptr);
}

// `value` in at least `width` digits, zeros in front.
void AppendPadded(std::string& line, std::int64_t value, int width) {
    std::array<char, 24> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    const auto count = static_cast<int>(written.ptr - digits.data());
    line.append(static_cast<std::size_t>(std::max(0, width - count)), '0');
    line.append(digits.data(), written.ptr);
}

// The moment as ISO 8601 in UTC with milliseconds, "2026-07-25T17:20:01.000Z",
// the calendar date found from the days since 1970 by H. Hinnant's
// civil_from_days ("chrono-Compatible Low-Level Date Algorithms"), which
// formats a million answers in a fraction of what QDateTime takes. Years
// beyond four digits are left to QDateTime, which writes them as it will.
void AppendAnsweredAt(std::string& line, std::int64_t milliseconds) {
    constexpr std::int64_t kDay = 86'400'000;
    const std::int64_t days =
        milliseconds >= 0 ? milliseconds / kDay : -((-milliseconds + kDay - 1) / kDay);
    const std::int64_t inDay = milliseconds - days * kDay;
    const std::int64_t z = days + 719'468;
    const std::int64_t era = (z >= 0 ? z : z - 146'096) / 146'097;
    const std::int64_t dayOfEra = z - era * 146'097;
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
    const std::int64_t day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
    const std::int64_t month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    const std::int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    if (year < 0 || year > 9999) {
        line += QDateTime::fromMSecsSinceEpoch(milliseconds, Qt::UTC)
                    .toString(Qt::ISODateWithMs)
                    .toStdString();
        return;
    }
    AppendPadded(line, year, 4);
    line += '-';
    AppendPadded(line, month, 2);
    line += '-';
    AppendPadded(line, day, 2);
    line += 'T';
    AppendPadded(line, inDay / 3'600'000, 2);
    line += ':';
    AppendPadded(line, inDay / 60'000 % 60, 2);
    line += ':';
    AppendPadded(line, inDay / 1000 % 60, 2);
    line += '.';
    AppendPadded(line, inDay % 1000, 3);
    line += 'Z';
}

// The answer's value as people write it: a time "15:45", a temperature
// "-3", not the minutes or degrees it is stored as; a number, or a kind no
// row has, as stored.
void AppendValue(std::string& line, int value, int kindCode) {
    const std::optional<Kind> kind = KindOfStoredCode(kindCode);
    if (kind && FactsOf(*kind).phrase != nullptr) {
        line += ValueText(*kind, value);
    } else {
        AppendNumber(line, value);
    }
}

// A cell as CSV quotes it; a cell that a spreadsheet would take for a
// formula is kept as text.
void AppendCsvCell(std::string& line, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    line += '"';
    if (!utf8.isEmpty() &&
        std::string_view("=+-@\t\r").find(utf8.front()) != std::string_view::npos) {
        line += '\'';
    }
    for (const char c : utf8) {
        line += c;
        if (c == '"') {
            line += '"';
        }
    }
    line += '"';
}

// The seconds as QString::number(seconds, 'f', 3) writes them: exactly
// rounded to three decimals.
void AppendSeconds(std::string& line, double seconds) {
    std::array<char, 64> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), seconds,
                                       std::chars_format::fixed, 3);
    if (written.ec != std::errc()) {
        line += QString::number(seconds, 'f', 3).toStdString();
        return;
    }
    line.append(digits.data(), written.ptr);
}

// One stored answer as a line of the CSV file.
void AppendCsvLine(std::string& line, const QSqlQuery& answer) {
    AppendAnsweredAt(line, answer.value(0).toLongLong());
    line += ',';
    line += NameOfStoredCode(answer.value(1).toInt());
    line += ',';
    AppendValue(line, answer.value(2).toInt(), answer.value(9).toInt());
    line += ',';
    AppendCsvCell(line, answer.value(3).toString());
    line += answer.value(4).toInt() != 0 ? ",right," : ",wrong,";
    AppendSeconds(line, answer.value(5).toDouble());
    line += ',';
    if (const qlonglong upTo = answer.value(6).toLongLong(); upTo == 0) {
        line += "all";
    } else {
        AppendNumber(line, upTo);
    }
    line += ',';
    AppendNumber(line, answer.value(7).toLongLong());
    line += ',';
    AppendNumber(line, answer.value(8).toLongLong());
    line += ',';
    line += KindOfCode(answer.value(9).toInt());
    line += '\n';
}

// Every readable answer under the header line: past a damaged page the
// answers after it are still written, and the count of those lost is
// returned. The lines go out in pieces, not one write each; each piece
// fits the file's buffer, which reports a full disk as a full disk.
Result<SalvageCount> WriteAnswers(SqlConnection& connection, QIODevice& csv) {
    constexpr std::size_t kPiece = 1 << 13;
    // The kind comes last, so that a reader of the columns before it reads
    // them where they always were.
    std::string lines =
        "answered_at,language,number,typed,verdict,seconds,up_to,steady,review,kind\n";
    lines.reserve(kPiece + 512);
    Result<SalvageCount> written = EachReadableAnswer(
        connection,
        QStringLiteral("answered_at_ms, language, number, typed, right, seconds, up_to, steady,"
                       " review, kind"),
        [&csv, &lines](const QSqlQuery& answer) {
            AppendCsvLine(lines, answer);
            if (lines.size() >= kPiece) {
                csv.write(lines.data(), static_cast<qint64>(lines.size()));
                lines.clear();
            }
        });
    csv.write(lines.data(), static_cast<qint64>(lines.size()));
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
    NeverWritten guarded = never;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        guarded.files.push_back(QFile::encodeName(databasePath).toStdString() + suffix);
    }
    Result<ExportTarget> target = FindExportTarget(csvPath, guarded);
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
    const Status exported = WriteExport(std::move(target), [&](QIODevice& csv) -> Status {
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
void WritePatterns(const PatternMemory& memory, std::int64_t nowMs, QIODevice& csv) {
    csv.write("language,kind,pattern,name,stability_days,difficulty,recall_now,due,"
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
        AppendCsvCell(line, pattern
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
        AppendAnsweredAt(line, state.lastMs);
        line += ',';
        AppendNumber(line, state.reviews);
        line += '\n';
        csv.write(line.data(), static_cast<qint64>(line.size()));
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
    return WriteExport(std::move(target), [&](QIODevice& csv) -> Status {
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
