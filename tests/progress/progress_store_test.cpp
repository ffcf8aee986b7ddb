// The progress store on real SQLite files: what a new file holds, an older
// schema brought up, files it must not write (newer, damaged, read-only),
// committed answers surviving kill -9, the figures and the CSV export.
#include "progress/progress_queries.h"
#include "progress/sqlite_progress.h"
#include "tests/progress/test_sql.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <random>
#include <string>
#include <vector>

namespace tavro::progress {
namespace {

// Without a typed text the answer is the number itself when right and the number plus one when
// wrong, so Answer(kDutch, 17, false) types 18. The day is given apart from answeredAtMs, which is
// the same for every answer, so tests can put answers on different days without changing the time.
AnswerRecord Answer(Language language, int number, bool right, std::string day = "2026-12-16",
                    std::string typed = "") {
    return {.language = language,
            .number = number,
            .typed = typed.empty() ? std::to_string(right ? number : number + 1) : typed,
            .right = right,
            .answeredAtMs = 1'765'843'200'000,
            .localDay = std::move(day),
            .seconds = 2.25,
            .upTo = 100,
            .steady = true,
            .review = true};
}

// Reads and changes the file through a connection of the test's own.
class Sql : public test::Sql {
  public:
    explicit Sql(const QString& path) : test::Sql(path, QStringLiteral("test")) {}
};

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class ProgressStoreTest : public testing::Test {
  protected:
    // The tavro folder does not exist at first: OpenProgressStore makes it, while a test that
    // writes the file by itself has to call mkpath before.
    [[nodiscard]] QString Path() const {
        return folder.filePath(QStringLiteral("tavro/progress.sqlite"));
    }

    QTemporaryDir folder;
};

TEST_F(ProgressStoreTest, ANewFileHoldsEachAnswerAndTheQueueInTheCurrentSchema) {
    {
        auto opened = OpenProgressStore(Path());
        ASSERT_TRUE(opened) << opened.Error().message;
        EXPECT_FALSE((*opened)->HasAnswers().Value());
        // The same one-item queue goes with both answers, and one item is read back at the end:
        // Record replaces the stored queue and does not add to it.
        const std::vector<ReviewItem> queue = {
            {.language = kDutch, .number = 17, .questionsToWait = 2, .rightInARow = 1}};
        ASSERT_TRUE((*opened)->Record(Answer(kDutch, 17, false, "2026-12-16", "=1+1"), queue));
        ASSERT_TRUE((*opened)->Record(Answer(kDutch, 18, true), queue));
        EXPECT_TRUE((*opened)->HasAnswers().Value());
    }
    Sql sql(Path());
    EXPECT_EQ(sql.Value(QStringLiteral("PRAGMA user_version")).toInt(), kSchemaVersion);
    EXPECT_EQ(sql.Value(QStringLiteral("PRAGMA journal_mode")).toString(), "wal");
    EXPECT_EQ(sql.Value(QStringLiteral("SELECT COUNT(*) FROM answers")).toInt(), 2);
    EXPECT_EQ(sql.Value(QStringLiteral("SELECT typed FROM answers WHERE number = 17")).toString(),
              "=1+1");
    auto again = OpenProgressStore(Path());
    ASSERT_TRUE(again) << again.Error().message;
    const std::vector<ReviewItem> queue = (*again)->StoredReviewQueue().Value();
    ASSERT_EQ(queue.size(), 1U);
    EXPECT_EQ(queue[0].language, kDutch);
    EXPECT_EQ(queue[0].number, 17);
    EXPECT_EQ(queue[0].questionsToWait, 2);
    EXPECT_EQ(queue[0].rightInARow, 1);
}

// A file of schema version 0 (an SQLite file with other tables) is brought
// up and keeps what it held.
TEST_F(ProgressStoreTest, AnOlderFileIsMigratedAndKeepsItsData) {
    QDir().mkpath(QFileInfo(Path()).absolutePath());
    {
        Sql sql(Path());
        ASSERT_TRUE(sql.Exec(QStringLiteral("CREATE TABLE notes(text TEXT)")));
        ASSERT_TRUE(sql.Exec(QStringLiteral("INSERT INTO notes VALUES ('kept')")));
    }
    auto opened = OpenProgressStore(Path());
    ASSERT_TRUE(opened) << opened.Error().message;
    // Recording shows that the tables were added to the old file; reset() then closes the store
    // before the test's own connection reads it.
    ASSERT_TRUE((*opened)->Record(Answer(kEnglish, 5, true), {}));
    opened->reset();
    Sql sql(Path());
    EXPECT_EQ(sql.Value(QStringLiteral("PRAGMA user_version")).toInt(), kSchemaVersion);
    EXPECT_EQ(sql.Value(QStringLiteral("SELECT text FROM notes")).toString(), "kept");
}

// One file the store must refuse. name becomes part of the test's name, so it may hold only
// letters, digits and underscores; says is a piece of the message expected; keptAside tells
// whether the file is to be moved away or left in place.
struct UnusableFile {
    const char* name;
    QByteArray bytes; // empty: an SQLite file of a newer schema
    const char* says;
    bool keptAside;
};

class UnusableFiles : public ProgressStoreTest, public testing::WithParamInterface<UnusableFile> {};

// Nothing is written into such a file: a newer one stays as it is where it
// is; a damaged one is moved aside whole, so the next run starts afresh.
TEST_P(UnusableFiles, AreReportedAndNeverWritten) {
    const UnusableFile& unusable = GetParam();
    QDir().mkpath(QFileInfo(Path()).absolutePath());
    if (unusable.bytes.isEmpty()) {
        Sql sql(Path());
        ASSERT_TRUE(sql.Exec(QStringLiteral("CREATE TABLE answers(id INTEGER PRIMARY KEY)")));
        ASSERT_TRUE(sql.Exec(QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion + 1)));
    } else {
        Write(Path(), unusable.bytes);
    }
    const QByteArray before = Bytes(Path());
    auto opened = OpenProgressStore(Path());
    ASSERT_FALSE(opened);
    EXPECT_NE(opened.Error().message.find(unusable.says), std::string::npos)
        << opened.Error().message;
    EXPECT_NE(opened.Error().message.find("goes on without storing"), std::string::npos);
    const QStringList aside = QDir(QFileInfo(Path()).absolutePath())
                                  .entryList({QStringLiteral("progress.sqlite.damaged-*")});
    if (unusable.keptAside) {
        EXPECT_FALSE(QFile::exists(Path()));
        ASSERT_EQ(aside.size(), 1);
        EXPECT_EQ(Bytes(QFileInfo(Path()).absolutePath() + "/" + aside.front()), before);
        EXPECT_NE(opened.Error().message.find(aside.front().toStdString()), std::string::npos);
        // With the damaged file out of the way the same path opens again as a new file.
        EXPECT_TRUE(OpenProgressStore(Path()));
    } else {
        EXPECT_EQ(Bytes(Path()), before);
        EXPECT_TRUE(aside.isEmpty());
    }
}

// Builds a store with 200 answers and spoils its pages. It runs while gtest collects the
// parameters, before any fixture exists, so it has a folder of its own and reads the bytes before
// that folder is deleted.
QByteArray DamagedDatabase() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("whole.sqlite"));
    {
        auto opened = OpenProgressStore(path);
        for (int number = 0; number < 200; ++number) {
            EXPECT_TRUE((*opened)->Record(Answer(kItalian, number, number % 2 == 0), {}));
        }
    }
    {
        // Written back into the file itself, so that the damage is in it.
        Sql sql(path);
        // The checkpoint moves the last changes out of the WAL, and DELETE mode ends the file's
        // need for one: the bytes are later written alone under another path, without side files.
        sql.Exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        sql.Exec(QStringLiteral("PRAGMA journal_mode = DELETE"));
    }
    QByteArray bytes = Bytes(path);
    // Past the header: the pages of the tables and their index.
    for (qsizetype at = 4096; at < bytes.size(); at += 7) {
        // SQLite's default page is 4096 bytes, so the first page, with the file header and the
        // list of tables, stays intact and the file still looks like a database. From there each
        // seventh byte is overwritten: 4096, 4103, 4110 and on.
        bytes[at] = static_cast<char>(0xA5);
    }
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnusableFiles,
    testing::Values(UnusableFile{"newer", {}, "newer Tavro", false},
                    UnusableFile{"notSqlite", QByteArray("Tavro progress, not a database\n"),
                                 "is damaged", true}),
    [](const testing::TestParamInfo<UnusableFile>& info) { return info.param.name; });

// A file whose schema reads but none of whose pages do: it is kept aside
// as it was, the learner is told that none of its answers could be read,
// and the answers go on into a fresh file.
TEST_F(ProgressStoreTest, AFileDamagedThroughoutIsKeptAsideAndStoringStartsAfresh) {
    QDir().mkpath(QFileInfo(Path()).absolutePath());
    Write(Path(), DamagedDatabase());
    const QByteArray before = Bytes(Path());
    // Its export says so, though no answer is known to be lost.
    const QString csv = folder.filePath(QStringLiteral("damaged.csv"));
    const Status exported = ExportProgressCsv(Path(), csv);
    ASSERT_FALSE(exported);
    EXPECT_NE(exported.Error().message.find("is damaged: some answers may not have been read; "
                                            "the 0 that could were written to"),
              std::string::npos)
        << exported.Error().message;
    EXPECT_EQ(Bytes(csv),
              "answered_at,language,number,typed,verdict,seconds,up_to,steady,review,kind\n");
    EXPECT_EQ(Bytes(Path()), before);
    auto opened = OpenProgressStore(Path());
    ASSERT_TRUE(opened) << opened.Error().message;
    const QStringList aside = QDir(QFileInfo(Path()).absolutePath())
                                  .entryList({QStringLiteral("progress.sqlite.damaged-*")});
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(Bytes(QFileInfo(Path()).absolutePath() + "/" + aside.front()), before);
    const std::string told = (*opened)->TakeNotice();
    EXPECT_NE(told.find("none of its answers could be read"), std::string::npos) << told;
    EXPECT_NE(told.find(aside.front().toStdString()), std::string::npos) << told;
    ASSERT_TRUE((*opened)->Record(Answer(kItalian, 7, true), {}));
    opened->reset();
    Sql sql(Path());
    EXPECT_EQ(sql.Value(QStringLiteral("SELECT count(*) FROM answers")).toInt(), 1);
}

// The build passes the helper program's path as a macro. The helper is a process of its own, so
// killing it leaves the test running.
QString Writer() {
    return QStringLiteral(TAVRO_PROGRESS_WRITER);
}

TEST_F(ProgressStoreTest, AReadOnlyFileIsReportedAndLeftAsItIs) {
    {
        auto opened = OpenProgressStore(Path());
        ASSERT_TRUE((*opened)->Record(Answer(kSwedish, 3, true), {}));
    }
    const QByteArray before = Bytes(Path());
    const QString tavroFolder = QFileInfo(Path()).absolutePath();
    // Writing is taken from both folders as well as the file: in a writable folder SQLite could
    // create its side files, and the file could be renamed.
    QFile(folder.path())
        .setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther |
                        QFileDevice::ExeOther);
    QFile(tavroFolder)
        .setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther |
                        QFileDevice::ExeOther);
    QFile(Path()).setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadOther);
    QProcess writer;
    // Run by the file's owner: a read-only file stays so even for root.
    writer.start(Writer(), {Path(), QStringLiteral("open")});
    ASSERT_TRUE(writer.waitForFinished(60000));
    const QString said = QString::fromUtf8(writer.readAllStandardOutput());
    // The writer is expected to print the store's error on its standard output and exit with 1.
    // EXPECT goes on after a failure, so the permissions below are still given back, without which
    // the temporary folder could not be emptied.
    EXPECT_EQ(writer.exitCode(), 1) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("cannot be written"))) << said.toStdString();
    EXPECT_EQ(Bytes(Path()), before);
    QFile(tavroFolder)
        .setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile(folder.path())
        .setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// The writer is killed (SIGKILL) at a different moment each time; every
// answer it reported committed is in the file, and the file is whole.
TEST_F(ProgressStoreTest, KillingTheWriterNeverLosesACommittedAnswerNorDamagesTheFile) {
    constexpr int kKills = 30;
    // The seed is constant, so the counts asked for are the same in each run; where exactly the
    // kill lands still depends on timing.
    std::mt19937 moments(21);
    int committedInAll = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        QProcess writer;
        writer.start(Writer(), {Path(), QStringLiteral("write")});
        ASSERT_TRUE(writer.waitForStarted(60000));
        const int wanted = std::uniform_int_distribution<int>(1, 40)(moments);
        QByteArray said;
        // The first line is "opened", so the wanted answers need wanted + 1 lines. A writer that
        // ends by itself also ends the loop and is caught by the check after it.
        while (said.count('\n') < wanted + 1 && writer.state() == QProcess::Running) {
            writer.waitForReadyRead(60000);
            said += writer.readAllStandardOutput();
        }
        ASSERT_EQ(writer.state(), QProcess::Running) << said.toStdString();
        writer.kill();
        ASSERT_TRUE(writer.waitForFinished(60000));
        // Lines printed between the last read and the kill are still in the pipe. They were
        // reported, so they must be counted as well.
        said += writer.readAllStandardOutput();
        const QList<QByteArray> lines = said.trimmed().split('\n');
        ASSERT_EQ(lines.front(), "opened");
        const int committed = static_cast<int>(lines.size()) - 1;
        committedInAll += committed;
        // Opening the file after the kill makes SQLite recover what the WAL holds. The connection
        // closes at the end of the turn, before the next writer starts.
        Sql sql(Path());
        ASSERT_EQ(sql.Value(QStringLiteral("PRAGMA integrity_check")).toString(), "ok");
        // Each run numbers its answers from 0: the stored ones of all runs
        // are at least those reported, and at most one more each run (the
        // one committed before its number was printed).
        const int stored = sql.Value(QStringLiteral("SELECT COUNT(*) FROM answers")).toInt();
        EXPECT_GE(stored, committedInAll);
        EXPECT_LE(stored, committedInAll + kill + 1);
        // Carries on from what is really stored. If 10 were there and this run reported 5 but
        // stored 6, the next run starts from 16, so a loss of the unreported one would show too.
        committedInAll = stored;
        EXPECT_EQ(sql.Value(QStringLiteral("SELECT COUNT(*) FROM review_queue")).toInt(), 1);
    }
    std::printf("%d kills, %d answers committed, none lost, file whole\n", kKills, committedInAll);
}

// A queue that the file refuses (a trigger raises on one number) fails the
// answer's transaction between the answer's insert and the queue's: neither
// the answer nor the emptied queue is kept, and the store goes on.
TEST_F(ProgressStoreTest, AnAnswerIsStoredWithItsQueueOrNotAtAll) {
    auto opened = OpenProgressStore(Path());
    ASSERT_TRUE(opened) << opened.Error().message;
    const ReviewItem kept{.language = kGerman, .number = 5, .questionsToWait = 3, .rightInARow = 0};
    ASSERT_TRUE((*opened)->Record(Answer(kGerman, 5, false), {kept}));
    {
        Sql sql(Path());
        // ABORT undoes only the failing insert and leaves the transaction open, so the answer's
        // insert and the emptied queue are undone only if the store rolls back itself. The trigger
        // is kept in the file, so the store's own connection meets it.
        ASSERT_TRUE(sql.Exec(QStringLiteral(
            "CREATE TRIGGER refuse_13 BEFORE INSERT ON review_queue WHEN NEW.number = 13"
            " BEGIN SELECT RAISE(ABORT, 'the queue refuses 13'); END")));
    }
    const ReviewItem refused{
        .language = kGerman, .number = 13, .questionsToWait = 3, .rightInARow = 0};
    // The item for 5 comes first in the list and passes the trigger, now with 2 questions to wait.
    // If part of this queue stayed, 5:2 would be found below in place of 5:3.
    const Status recorded = (*opened)->Record(
        Answer(kGerman, 13, false),
        {{.language = kGerman, .number = 5, .questionsToWait = 2, .rightInARow = 0}, refused});
    ASSERT_FALSE(recorded);
    // rfind searching only at position 0 tests that the message begins with this text. The
    // sentence for the user is in message, SQLite's own words are in detail.
    EXPECT_EQ(recorded.Error().message.rfind("Your answer could not be stored: ", 0), 0U)
        << recorded.Error().message;
    EXPECT_NE(recorded.Error().detail.find("the queue refuses 13"), std::string::npos)
        << recorded.Error().detail;
    {
        Sql sql(Path());
        EXPECT_EQ(sql.Value(QStringLiteral("SELECT group_concat(number) FROM answers"))
                      .toString()
                      .toStdString(),
                  "5");
        EXPECT_EQ(sql.Value(QStringLiteral("SELECT group_concat(number || ':' || questions_to_wait)"
                                           " FROM review_queue"))
                      .toString()
                      .toStdString(),
                  "5:3");
    }
    // The failed transaction was ended: the next answer is stored.
    ASSERT_TRUE((*opened)->Record(Answer(kGerman, 6, true), {kept}));
    EXPECT_EQ(Sql(Path()).Value(QStringLiteral("SELECT COUNT(*) FROM answers")).toInt(), 2);
}

// The answers' table lacks a column the reads need, or a row cannot be read
// after others were (a view whose third row overflows).
struct BrokenFile {
    const char* name;
    std::vector<const char*> breaking;
    const char* driverSays;
};

// gtest finds this by its name and prints a failing case with it; otherwise it would dump the
// struct's bytes.
void PrintTo(const BrokenFile& file, std::ostream* out) {
    *out << file.name;
}

class BrokenFiles : public ProgressStoreTest, public testing::WithParamInterface<BrokenFile> {
  protected:
    // Writes four answers and closes the store before the file is altered, so no other connection
    // holds it. A failed ASSERT here keeps gtest from running the test's body.
    void SetUp() override {
        {
            auto opened = OpenProgressStore(Path());
            ASSERT_TRUE(opened) << opened.Error().message;
            for (int number = 1; number <= 4; ++number) {
                ASSERT_TRUE((*opened)->Record(Answer(kSpanish, number, number % 2 == 0), {}));
            }
        }
        Sql sql(Path());
        for (const char* statement : GetParam().breaking) {
            ASSERT_TRUE(sql.Exec(QString::fromLatin1(statement))) << statement;
        }
    }

    void ExpectFiguresFail() const {
        auto reader = ProgressReader::Open(Path());
        ASSERT_TRUE(reader) << reader.Error().message;
        const Result<RangeFigures> range =
            (*reader)->Range(kSpanish, Kind::Numbers, Span::kAll, QDate(2026, 12, 16));
        ASSERT_FALSE(range);
        ExpectCannotBeRead(range.Error());
        const Result<std::vector<MissedNumber>> missed =
            (*reader)->MostMissed(kSpanish, Kind::Numbers);
        ASSERT_FALSE(missed);
        ExpectCannotBeRead(missed.Error());
    }

    // The whole message must match, with the path in the platform's own form; the driver's words
    // are looked for in the detail.
    void ExpectCannotBeRead(const Failure& failure) const {
        EXPECT_EQ(failure.message,
                  QDir::toNativeSeparators(Path()).toStdString() + " cannot be read.");
        EXPECT_NE(failure.detail.find(GetParam().driverSays), std::string::npos) << failure.detail;
    }
};

// Nothing that passes for the export is left: no file where there was none,
// the older file as it was, and no temporary file beside them.
TEST_P(BrokenFiles, FailTheExportAndLeaveNoFile) {
    const QDir out(folder.filePath(QStringLiteral("out")));
    ASSERT_TRUE(out.mkpath(QStringLiteral(".")));
    Write(out.filePath(QStringLiteral("older.csv")), "an older export\n");
    // First a name with no file, then one that already holds an export. The listing after each
    // must show older.csv alone.
    for (const char* target : {"new.csv", "older.csv"}) {
        const Status exported =
            ExportProgressCsv(Path(), out.filePath(QString::fromLatin1(target)));
        ASSERT_FALSE(exported) << target;
        ExpectCannotBeRead(exported.Error());
        EXPECT_EQ(out.entryList(QDir::Files), QStringList{QStringLiteral("older.csv")}) << target;
        EXPECT_EQ(Bytes(out.filePath(QStringLiteral("older.csv"))), "an older export\n");
    }
}

// As My progress reads them: both the charts' days and the most missed.
TEST_P(BrokenFiles, FailTheFigures) {
    ExpectFiguresFail();
}

INSTANTIATE_TEST_SUITE_P(
    Files, BrokenFiles,
    testing::Values(
        // The answers themselves, read where the totals do not count them all.
        BrokenFile{"noRightColumn",
                   {"DELETE FROM totals_rules", "DROP INDEX answers_by_day",
                    "DROP INDEX answers_missed", "ALTER TABLE answers DROP COLUMN right"},
                   "no such column: right"},
        BrokenFile{"thirdRowUnreadable",
                   {"DELETE FROM totals_rules", "ALTER TABLE answers RENAME TO kept_answers",
                    "CREATE VIEW answers AS SELECT id, answered_at_ms, language, number, typed,"
                    " seconds, up_to, steady, review, local_day, kind,"
                    " CASE WHEN id < 3 THEN right ELSE abs(-9223372036854775807 - 1) END AS right"
                    " FROM kept_answers"},
                   "integer overflow"}),
    [](const testing::TestParamInfo<BrokenFile>& info) { return info.param.name; });

// The day totals, which the figures read where they count every answer,
// fail the figures as the answers do; the export reads only the answers.
class BrokenTotals : public BrokenFiles {};

TEST_P(BrokenTotals, FailTheFigures) {
    ExpectFiguresFail();
}

INSTANTIATE_TEST_SUITE_P(
    Files, BrokenTotals,
    testing::Values(
        BrokenFile{"totalsWithoutTheirCounts",
                   {"DROP INDEX missed_most", "ALTER TABLE day_totals DROP COLUMN asked",
                    "ALTER TABLE missed_totals DROP COLUMN misses"},
                   "no such column"},
        BrokenFile{"totalsRowUnreadable",
                   {"ALTER TABLE day_totals RENAME TO kept_days",
                    "CREATE VIEW day_totals AS SELECT language, kind, local_day, right_answers,"
                    " abs(-9223372036854775807 - 1) AS asked FROM kept_days",
                    "ALTER TABLE missed_totals RENAME TO kept_misses",
                    "CREATE VIEW missed_totals AS SELECT language, kind, number,"
                    " abs(-9223372036854775807 - 1) AS misses FROM kept_misses"},
                   "integer overflow"}),
    [](const testing::TestParamInfo<BrokenFile>& info) { return info.param.name; });

// A file without its queue's table cannot give the queue back.
TEST_F(ProgressStoreTest, AQueueThatCannotBeReadIsAFailure) {
    auto opened = OpenProgressStore(Path());
    ASSERT_TRUE(opened) << opened.Error().message;
    // Dropped after the store is open, since opening must succeed for the failure to come from the
    // read.
    ASSERT_TRUE(Sql(Path()).Exec(QStringLiteral("DROP TABLE review_queue")));
    const Result<std::vector<ReviewItem>> queue = (*opened)->StoredReviewQueue();
    ASSERT_FALSE(queue);
    EXPECT_NE(queue.Error().message.find("cannot be read"), std::string::npos)
        << queue.Error().message;
    EXPECT_NE(queue.Error().detail.find("no such table: review_queue"), std::string::npos)
        << queue.Error().detail;
}

TEST_F(ProgressStoreTest, FiguresArePerLanguageAndDayWithTheTenMostMissed) {
    {
        auto opened = OpenProgressStore(Path());
        ASSERT_TRUE(opened);
        for (int number = 0; number < 12; ++number) {
            // Number n is missed n times: 11 most, then 10, ...
            for (int miss = 0; miss < number; ++miss) {
                ASSERT_TRUE((*opened)->Record(Answer(kGerman, number, false, "2026-12-14"), {}));
            }
        }
        ASSERT_TRUE((*opened)->Record(Answer(kGerman, 1, true, "2026-12-15"), {}));
        ASSERT_TRUE((*opened)->Record(Answer(kGerman, 2, true, "2026-12-15"), {}));
        ASSERT_TRUE((*opened)->Record(Answer(kGerman, 3, false, "2026-12-15"), {}));
        ASSERT_TRUE((*opened)->Record(Answer(kSpanish, 40, true, "2026-12-15"), {}));
    }
    auto reader = ProgressReader::Open(Path());
    ASSERT_TRUE(reader) << reader.Error().message;
    EXPECT_EQ((*reader)->LanguagesWithAnswers().Value(),
              (std::vector<Language>{kGerman, kSpanish}));
    const Result<RangeFigures> german =
        (*reader)->Range(kGerman, Kind::Numbers, Span::kAll, QDate(2026, 12, 15));
    ASSERT_TRUE(german) << german.Error().message;
    ASSERT_EQ(german->periods.size(), 2U);
    EXPECT_EQ(german->periods[0].start, QDate(2026, 12, 14));
    EXPECT_EQ(german->periods[0].answers, 66);
    EXPECT_EQ(german->periods[0].right, 0);
    EXPECT_EQ(german->periods[1].answers, 3);
    EXPECT_EQ(german->periods[1].right, 2);
    const std::vector<MissedNumber> germanMissed =
        (*reader)->MostMissed(kGerman, Kind::Numbers).Value();
    ASSERT_EQ(germanMissed.size(), 10U);
    EXPECT_EQ(germanMissed[0].number, 11);
    EXPECT_EQ(germanMissed[0].misses, 11);
    EXPECT_EQ(germanMissed[9].number, 2);
    EXPECT_TRUE((*reader)->MostMissed(kSpanish, Kind::Numbers).Value().empty());
}

TEST_F(ProgressStoreTest, TheCsvHasEveryAnswerAndKeepsTypedTextAsText) {
    {
        auto opened = OpenProgressStore(Path());
        ASSERT_TRUE(opened);
        ASSERT_TRUE((*opened)->Record(Answer(kPortuguese, 12, true), {}));
        ASSERT_TRUE(
            (*opened)->Record(Answer(kFrench, 80, false, "2026-12-16", "=HYPERLINK(\"x\")"), {}));
    }
    const QString csv = folder.filePath(QStringLiteral("progress.csv"));
    const Status exported = ExportProgressCsv(Path(), csv);
    ASSERT_TRUE(exported) << exported.Error().message;
    EXPECT_EQ(Bytes(csv).toStdString(),
              "answered_at,language,number,typed,verdict,seconds,up_to,steady,review,kind\n"
              "2025-12-16T00:00:00.000Z,Portuguese,12,\"12\",right,2.250,100,1,1,numbers\n"
              "2025-12-16T00:00:00.000Z,French,80,\"'=HYPERLINK(\"\"x\"\")\",wrong,2.250,100,1,1,"
              "numbers\n");
    EXPECT_FALSE(ExportProgressCsv(folder.filePath(QStringLiteral("none.sqlite")), csv));
}

// Each answer's moment in ISO 8601 UTC and its seconds to three decimals, as
// `date -u -d @SECONDS +%Y-%m-%dT%H:%M:%S` and printf "%.3f" write them:
// the epoch, before it, a leap day, the turn of a century that is not a leap
// year, the last moment of year 9999, and a half that rounds to the even
// digit (1.0625 is exact in binary; 2.0005 lies just above its half).
struct ExportedMoment {
    std::int64_t answeredAtMs;
    double seconds;
    const char* answeredAt;
    const char* secondsText;
};

constexpr auto kExportedMoments = std::to_array<ExportedMoment>({
    {0, 0, "1970-01-01T00:00:00.000Z", "0.000"},
    {-1, 0.5, "1969-12-31T23:59:59.999Z", "0.500"},
    {-86'400'001, 1.0625, "1969-12-30T23:59:59.999Z", "1.062"},
    {951'782'400'000, 2.0005, "2000-02-29T00:00:00.000Z", "2.001"},
    {4'107'542'399'999, 12.3456, "2100-02-28T23:59:59.999Z", "12.346"},
    {4'107'542'400'000, 0.1, "2100-03-01T00:00:00.000Z", "0.100"},
    {1'785'000'001'234, 59.9999, "2026-07-25T17:20:01.234Z", "60.000"},
    {253'402'300'799'999, 1234.5, "9999-12-31T23:59:59.999Z", "1234.500"},
});

TEST_F(ProgressStoreTest, TheCsvWritesEachMomentAndItsSecondsExactly) {
    {
        auto opened = OpenProgressStore(Path());
        ASSERT_TRUE(opened);
        for (const ExportedMoment& moment : kExportedMoments) {
            AnswerRecord answer = Answer(kEnglish, 7, true);
            answer.answeredAtMs = moment.answeredAtMs;
            answer.seconds = moment.seconds;
            ASSERT_TRUE((*opened)->Record(answer, {}));
        }
    }
    const QString csv = folder.filePath(QStringLiteral("progress.csv"));
    ASSERT_TRUE(ExportProgressCsv(Path(), csv));
    QStringList lines = QString::fromUtf8(Bytes(csv)).split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), static_cast<qsizetype>(kExportedMoments.size()) + 2);
    for (std::size_t index = 0; index < kExportedMoments.size(); ++index) {
        const QStringList cells = lines[static_cast<qsizetype>(index) + 1].split(QLatin1Char(','));
        ASSERT_GE(cells.size(), 6);
        EXPECT_EQ(cells[0].toStdString(), kExportedMoments[index].answeredAt);
        EXPECT_EQ(cells[5].toStdString(), kExportedMoments[index].secondsText);
    }
}

// The codes under which the files already written keep each language: they
// read as the same languages, and new answers are written under them.
struct StoredLanguage {
    int code;
    Language language;
    const char* name;
};

constexpr auto kStoredLanguages = std::to_array<StoredLanguage>({
    {0, kEnglish, "English"},
    {1, kGerman, "German"},
    {2, kSpanish, "Spanish"},
    {3, kFrench, "French"},
    {4, kItalian, "Italian"},
    {5, kSwedish, "Swedish"},
    {6, kDutch, "Dutch"},
    {7, kPortuguese, "Portuguese"},
});

TEST_F(ProgressStoreTest, LanguagesAreStoredUnderTheCodesOfFilesAlreadyWritten) {
    {
        auto opened = OpenProgressStore(Path());
        ASSERT_TRUE(opened) << opened.Error().message;
        for (const StoredLanguage& stored : kStoredLanguages) {
            // 10 plus the code gives each language its own number, French 13 for example, by which
            // its row is found again.
            ASSERT_TRUE((*opened)->Record(Answer(stored.language, 10 + stored.code, true), {}));
        }
    }
    Sql sql(Path());
    for (const StoredLanguage& stored : kStoredLanguages) {
        EXPECT_EQ(sql.Value(QStringLiteral("SELECT language FROM answers WHERE number = %1")
                                .arg(10 + stored.code))
                      .toInt(),
                  stored.code)
            << stored.name;
    }
}

TEST_F(ProgressStoreTest, AFileWrittenBeforeReadsAsTheSameLanguages) {
    ASSERT_TRUE(OpenProgressStore(Path()));
    {
        // Rows as earlier runs wrote them, and one under a code no language has.
        Sql sql(Path());
        for (const StoredLanguage& stored : kStoredLanguages) {
            ASSERT_TRUE(sql.Exec(
                QStringLiteral("INSERT INTO answers(language, number, typed, right, answered_at_ms,"
                               " local_day, seconds, up_to, steady, review) VALUES"
                               " (%1, %2, '%2', 0, 0, '2026-12-16', 1, 0, 0, 0)")
                    .arg(stored.code)
                    .arg(100 + stored.code)));
            ASSERT_TRUE(sql.Exec(QStringLiteral("INSERT INTO review_queue(language, kind, number,"
                                                " questions_to_wait, right_in_a_row)"
                                                " VALUES (%1, 0, %2, 3, 0)")
                                     .arg(stored.code)
                                     .arg(100 + stored.code)));
        }
        ASSERT_TRUE(sql.Exec(QStringLiteral(
            "INSERT INTO answers(language, number, typed, right, answered_at_ms, local_day,"
            " seconds, up_to, steady, review) VALUES (42, 1, '1', 0, 0, '2026-12-16', 1, 0, 0, "
            "0)")));
    }
    auto reader = ProgressReader::Open(Path());
    ASSERT_TRUE(reader) << reader.Error().message;
    const Result<std::vector<Language>> figured = (*reader)->LanguagesWithAnswers();
    ASSERT_TRUE(figured) << figured.Error().message;
    ASSERT_EQ(figured->size(), kStoredLanguages.size());
    auto opened = OpenProgressStore(Path());
    ASSERT_TRUE(opened) << opened.Error().message;
    const Result<std::vector<ReviewItem>> queue = (*opened)->StoredReviewQueue();
    ASSERT_TRUE(queue) << queue.Error().message;
    ASSERT_EQ(queue->size(), kStoredLanguages.size());
    const QString csvPath = folder.filePath(QStringLiteral("progress.csv"));
    const Status exported = ExportProgressCsv(Path(), csvPath);
    ASSERT_TRUE(exported) << exported.Error().message;
    const QList<QByteArray> csv = Bytes(csvPath).split('\n');
    ASSERT_GE(csv.size(), 10);
    for (std::size_t index = 0; index < kStoredLanguages.size(); ++index) {
        const StoredLanguage& stored = kStoredLanguages[index];
        EXPECT_EQ((*figured)[index], stored.language) << stored.name;
        const std::vector<MissedNumber> missed =
            (*reader)->MostMissed(stored.language, Kind::Numbers).Value();
        ASSERT_EQ(missed.size(), 1U) << stored.name;
        EXPECT_EQ(missed[0].number, 100 + stored.code);
        EXPECT_EQ((*queue)[index].language, stored.language) << stored.name;
        EXPECT_EQ(csv[static_cast<qsizetype>(index) + 1].split(',').value(1).toStdString(),
                  stored.name);
    }
    // The unknown code is left out of the figures and exported without a name.
    EXPECT_EQ(csv[9].split(',').value(1).toStdString(), "");
}

} // namespace
} // namespace tavro::progress

int main(int argc, char** argv) {
    // Qt SQL finds its SQLite driver through the application object; the
    // window tests draw offscreen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    // gtest builds the test parameters here, and DamagedDatabase() opens databases for one of
    // them, so the application object must already exist.
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
