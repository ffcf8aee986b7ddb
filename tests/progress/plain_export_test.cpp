// The export on SQLite's own interface (progress/plain_export.h) beside the
// one through Qt SQL, over real progress files: where it takes the file, the
// same bytes and count; where it declines (values not of their columns'
// types, text that is not UTF-8, a moment past the year 9999, a file of
// another schema, a pipe or standard output as the target), nothing written
// or made, the target as it was. And the names shown in messages as Qt
// shows the system's 8-bit text.
#include "progress/local_text.h"
#include "progress/plain_export.h"
#include "progress/sqlite_progress.h"
#include "tests/progress/test_sql.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace tavro::progress {
namespace {

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Answers as SQL values: language, number, typed, right, answered_at_ms,
// local_day, seconds, up_to, steady, review, kind.
struct FileCase {
    const char* name;
    std::vector<const char*> answers;
};

class PlainExportTest : public testing::TestWithParam<FileCase> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(OpenProgressStore(Path()));
        test::Sql sql(Path(), QStringLiteral("plain-export-test"));
        for (const char* values : GetParam().answers) {
            ASSERT_TRUE(sql.Exec(QStringLiteral("INSERT INTO answers(language, number, typed,"
                                                " right, answered_at_ms, local_day, seconds,"
                                                " up_to, steady, review, kind) VALUES (%1)")
                                     .arg(QString::fromUtf8(values))))
                << values;
        }
    }

    [[nodiscard]] QString Path() const {
        return folder.filePath(QStringLiteral("data/tavro/progress.sqlite"));
    }
    [[nodiscard]] static std::string Name(const QString& path) {
        return QFile::encodeName(path).toStdString();
    }
    [[nodiscard]] std::optional<std::int64_t> Plainly(const QString& csv) const {
        return ExportAnswersPlainly(Name(Path()), Name(csv), {});
    }

    QTemporaryDir folder;
};

// Files the plain export takes: every kind, text to quote or keep from
// formulas, letters beyond ASCII, seconds stored as whole numbers, the
// earliest and a late moment, a language and a kind no row has.
const FileCase kTaken[] = {
    {"none", {}},
    {"numbers",
     {"0, 47, '47', 1, 1785000000000, '2026-07-25', 2.5, 0, 0, 0, 0",
      "1, 21, 'ein und zwanzig', 0, 1785000001234, '2026-07-25', 12, 100, 1, 0, 0",
      "6, 9, 'negen', 1, 1785000002000, '2026-07-25', 0.5, 20, 0, 1, 0"}},
    {"phrase kinds",
     {"3, 945, '15:45', 1, 1785000000000, '2026-07-25', 3.25, 0, 0, 0, 4",
      "4, 1439, '23.59', 0, 1785000000000, '2026-07-25', 3.0005, 0, 0, 0, 5",
      "2, -3, '-3 °C', 1, 1785000000000, '2026-07-25', 1, 0, 0, 0, 6",
      "7, 20240321, '21/03/2024', 1, 1785000000000, '2026-07-25', 1, 0, 0, 0, 7",
      "1, 1999, '19,99 €', 1, 1785000000000, '2026-07-25', 1, 0, 0, 0, 8",
      "5, 12345678, '08-123 45 678', 0, 1785000000000, '2026-07-25', 1, 0, 0, 0, 9"}},
    {"cells to quote",
     {"0, 1, 'say \"one\"', 0, 0, '1970-01-01', 0.0004, 0, 0, 0, 0",
      "0, 2, '=2+2', 0, 1, '1970-01-01', 0, 0, 0, 0, 0",
      "0, 3, '@SUM(A1)', 0, 2, '1970-01-01', 0, 0, 0, 0, 0",
      "0, 4, 'zwölf, dreißig', 0, 253402300799999, '9999-12-31', 0, 0, 0, 0, 0",
      "0, 5, '', 0, 3, '1970-01-01', 0, 0, 0, 0, 0"}},
    {"codes no row has",
     {"42, 7, '7', 1, 1785000000000, '2026-07-25', 1, 0, 0, 0, 0",
      "0, 7, '7', 1, 1785000000000, '2026-07-25', 1, 0, 0, 0, 99"}},
};

TEST_P(PlainExportTest, WritesWhatTheExportThroughQtSqlWrites) {
    const QString plain = folder.filePath(QStringLiteral("plain.csv"));
    const QString throughQt = folder.filePath(QStringLiteral("qt.csv"));
    const std::optional<std::int64_t> written = Plainly(plain);
    ASSERT_TRUE(written) << "declined";
    const Result<std::int64_t> reference = ExportCountedCsv(Path(), Name(throughQt), {});
    ASSERT_TRUE(reference) << reference.Error().message;
    EXPECT_EQ(*written, *reference);
    EXPECT_EQ(*written, static_cast<std::int64_t>(GetParam().answers.size()));
    EXPECT_EQ(Bytes(plain).toStdString(), Bytes(throughQt).toStdString());
}

INSTANTIATE_TEST_SUITE_P(Files, PlainExportTest, testing::ValuesIn(kTaken), [](const auto& info) {
    std::string name = info.param.name;
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
});

// The lines themselves, as a spreadsheet is to read them: written out here
// from the file's rules (RFC 4180 quoting, a formula's first sign kept as
// text, ISO 8601 moments in UTC, values as people write them).
TEST(PlainExportLinesTest, QuoteKeepFormulasAsTextAndWriteValuesAsPeopleDo) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("data/tavro/progress.sqlite"));
    ASSERT_TRUE(OpenProgressStore(path));
    {
        test::Sql sql(path, QStringLiteral("plain-export-lines"));
        ASSERT_TRUE(sql.Exec(QStringLiteral(
            "INSERT INTO answers(language, number, typed, right, answered_at_ms, local_day,"
            " seconds, up_to, steady, review, kind) VALUES"
            " (0, 1, 'say \"one\"', 0, 0, '1970-01-01', 0.0004, 0, 0, 1, 0),"
            " (1, 2, '=2+2', 1, 1785000001234, '2026-07-25', 2.5, 100, 1, 0, 0),"
            " (2, -3, '-3 °C', 1, 86399999, '1970-01-01', 12, 0, 0, 0, 6),"
            " (3, 945, '+15h45', 0, 951782400000, '2000-02-29', 1.0005, 0, 0, 0, 5)")));
    }
    const QString csv = folder.filePath(QStringLiteral("out.csv"));
    ASSERT_TRUE(ExportAnswersPlainly(QFile::encodeName(path).toStdString(),
                                     QFile::encodeName(csv).toStdString(), {}));
    EXPECT_EQ(Bytes(csv).toStdString(),
              "answered_at,language,number,typed,verdict,seconds,up_to,steady,review,kind\n"
              "1970-01-01T00:00:00.000Z,English,1,\"say \"\"one\"\"\",wrong,0.000,all,0,1,"
              "numbers\n"
              "2026-07-25T17:20:01.234Z,German,2,\"'=2+2\",right,2.500,100,1,0,numbers\n"
              "1970-01-01T23:59:59.999Z,Spanish,-3,\"'-3 °C\",right,12.000,all,0,0,"
              "temperature\n"
              "2000-02-29T00:00:00.000Z,French,15:45,\"'+15h45\",wrong,1.000,all,0,0,time24\n");
}

// Files it leaves to the export through Qt SQL: a value of another type
// than its column's, or one Qt reads otherwise than as stored.
const FileCase kDeclined[] = {
    {"typed as a blob", {"0, 1, X'31', 1, 0, '1970-01-01', 1, 0, 0, 0, 0"}},
    {"typed not in UTF8", {"0, 1, CAST(X'C328' AS TEXT), 1, 0, '1970-01-01', 1, 0, 0, 0, 0"}},
    {"language as text", {"'en', 1, '1', 1, 0, '1970-01-01', 1, 0, 0, 0, 0"}},
    {"number beyond an int", {"0, 4294967297, '1', 1, 0, '1970-01-01', 1, 0, 0, 0, 0"}},
    {"seconds as text", {"0, 1, '1', 1, 0, '1970-01-01', 'slow', 0, 0, 0, 0"}},
    {"a moment past 9999", {"0, 1, '1', 1, 253402300800000, '1970-01-01', 1, 0, 0, 0, 0"}},
    {"a moment before 1 BC", {"0, 1, '1', 1, -62167219200001, '1970-01-01', 1, 0, 0, 0, 0"}},
    {"the second of good and bad",
     {"0, 1, '1', 1, 0, '1970-01-01', 1, 0, 0, 0, 0",
      "0, 2, '2', 1, 0, '1970-01-01', 1, 0, 0, 0, 'numbers'"}},
};

class DeclinedTest : public PlainExportTest {};

TEST_P(DeclinedTest, LeavesTheTargetAsItWas) {
    const QString kept = folder.filePath(QStringLiteral("kept.csv"));
    {
        QFile file(kept);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("what was there\n");
    }
    const QString fresh = folder.filePath(QStringLiteral("fresh.csv"));
    EXPECT_FALSE(Plainly(kept));
    EXPECT_FALSE(Plainly(fresh));
    EXPECT_EQ(Bytes(kept), QByteArray("what was there\n"));
    EXPECT_FALSE(QFileInfo::exists(fresh));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    // The export through Qt SQL writes them, as it always has.
    EXPECT_TRUE(ExportCountedCsv(Path(), Name(fresh), {}));
}

INSTANTIATE_TEST_SUITE_P(Files, DeclinedTest, testing::ValuesIn(kDeclined), [](const auto& info) {
    std::string name = info.param.name;
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
});

class DeclinedPlaceTest : public PlainExportTest {};

TEST_P(DeclinedPlaceTest, LeavesPipesStandardOutputAndOtherFilesToQtSql) {
    const QString pipe = folder.filePath(QStringLiteral("pipe"));
    ASSERT_EQ(::mkfifo(Name(pipe).c_str(), 0600), 0);
    EXPECT_FALSE(ExportAnswersPlainly(Name(Path()), Name(pipe), {}));
    EXPECT_FALSE(ExportAnswersPlainly(Name(Path()), "-", {}));
    // No file of this name; a name Qt would take apart otherwise; the file
    // itself as the target.
    const QString csv = folder.filePath(QStringLiteral("out.csv"));
    EXPECT_FALSE(ExportAnswersPlainly(Name(Path()) + "-missing", Name(csv), {}));
    EXPECT_FALSE(ExportAnswersPlainly(
        Name(folder.filePath(QStringLiteral("data/tavro/../tavro/progress.sqlite"))), Name(csv),
        {}));
    EXPECT_FALSE(ExportAnswersPlainly(Name(Path()), Name(Path()), {}));
    EXPECT_FALSE(QFileInfo::exists(csv));
    // A file of an older schema is brought up in a private copy by the
    // export through Qt SQL, never here.
    {
        test::Sql sql(Path(), QStringLiteral("plain-export-older"));
        ASSERT_TRUE(sql.Exec(QStringLiteral("PRAGMA user_version = 2")));
    }
    EXPECT_FALSE(ExportAnswersPlainly(Name(Path()), Name(csv), {}));
    EXPECT_FALSE(QFileInfo::exists(csv));
}

INSTANTIATE_TEST_SUITE_P(Files, DeclinedPlaceTest, testing::Values(kTaken[1]),
                         [](const auto&) { return std::string("numbers"); });

// Byte strings as Qt shows the system's 8-bit text; compared with Qt itself.
TEST(LocalTextTest, ShowsBytesAsQtDoes) {
    const char* const kBytes[] = {"plain",
                                  "zwölf.csv",
                                  "\xC3",
                                  "\xC3(",
                                  "\x80\x81",
                                  "\xC0\xAF",
                                  "\xE0\x80\xAF",
                                  "\xED\xA0\x80",
                                  "\xF4\x90\x80\x80",
                                  "\xF0\x9F\x98",
                                  "\xF0\x9F\x98\x80",
                                  "a\xFF"
                                  "b",
                                  "\xE2\x82",
                                  "\xF5\x80",
                                  "\xEF\xBF\xBF",
                                  "\xC2\xA0\xE2\x82\xAC"};
    for (const char* bytes : kBytes) {
        EXPECT_EQ(LocalTextAsUtf8(bytes), QString::fromLocal8Bit(bytes).toUtf8().toStdString())
            << bytes;
        EXPECT_EQ(IsUtf8(bytes), QString::fromLocal8Bit(bytes).toUtf8() == QByteArray(bytes))
            << bytes;
    }
}

} // namespace
} // namespace tavro::progress
