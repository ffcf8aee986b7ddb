// The kind of number in the progress file: a file written before kinds were
// kept (tests/progress/data/progress-v1.sqlite, written by the store of
// schema version 1 through its own Record: seven answers in five languages
// over two days and a queue of four) is brought up with every answer and
// item kept as Numbers; answers and queue items of every kind in every
// language are stored and read back, by the store, My progress's reader
// and the export; an item is its language, kind and number together.
#include "engine/up_to_draw.h"
#include "progress/progress_queries.h"
#include "progress/sqlite_progress.h"
#include "tests/progress/test_sql.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace tavro::progress {
namespace {

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads and changes the file through a connection of the test's own.
class Sql : public test::Sql {
  public:
    explicit Sql(const QString& path) : test::Sql(path, QStringLiteral("kinds-test")) {}
};

AnswerRecord AnswerOf(Language language, int number, Kind kind, std::string typed = "0") {
    AnswerRecord answer;
    answer.language = language;
    answer.number = number;
    answer.typed = std::move(typed);
    answer.localDay = "2026-12-16";
    answer.kind = kind;
    return answer;
}

class KindsStoreTest : public testing::Test {
  protected:
    [[nodiscard]] QString Path() const {
        return folder.filePath(QStringLiteral("tavro/progress.sqlite"));
    }
    [[nodiscard]] QString CsvPath() const { return folder.filePath(QStringLiteral("out.csv")); }

    // The file of schema version 1 in the progress file's place.
    void PutOldFile() const {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(Path()).absolutePath()));
        ASSERT_TRUE(QFile::copy(QStringLiteral(TAVRO_V1_FILE), Path()));
        ASSERT_TRUE(QFile::setPermissions(Path(), QFile::ReadOwner | QFile::WriteOwner));
    }

    // The exported lines, header first.
    [[nodiscard]] QList<QByteArray> Exported() const {
        const Status exported = ExportProgressCsv(Path(), CsvPath());
        EXPECT_TRUE(exported) << exported.Error().message;
        QList<QByteArray> lines = Bytes(CsvPath()).split('\n');
        if (!lines.isEmpty() && lines.back().isEmpty()) {
            lines.removeLast();
        }
        return lines;
    }

    QTemporaryDir folder;
};

// The old file's answers as its generator recorded them, and as the export
// must give them with the kind column last.
constexpr const char* kOldAnswers[] = {
    "2026-12-17T09:33:20.000Z,English,21,\"21\",right,2.500,all,0,0,numbers",
    "2026-12-17T09:33:30.000Z,English,47,\"74\",wrong,4.250,all,0,0,numbers",
    "2026-12-17T09:33:40.000Z,German,32,\"23\",wrong,3.000,100,0,0,numbers",
    "2026-12-18T09:33:20.000Z,German,32,\"32\",right,1.750,100,1,1,numbers",
    "2026-12-18T09:33:30.000Z,French,71,\"61\",wrong,5.500,all,0,0,numbers",
    "2026-12-18T09:33:40.000Z,Swedish,1000,\"1000\",right,2.000,1000,0,0,numbers",
    "2026-12-18T09:33:50.000Z,Portuguese,16,\"'=16\",wrong,6.125,all,1,0,numbers",
};

void ExpectOldQueue(const std::vector<ReviewItem>& queue) {
    struct Item {
        Language language;
        int number;
        int questionsToWait;
        int rightInARow;
    };
    const Item expected[] = {
        {kEnglish, 47, 3, 0}, {kGerman, 32, 10, 1}, {kFrench, 71, 3, 0}, {kPortuguese, 16, 2, 0}};
    ASSERT_EQ(queue.size(), std::size(expected));
    for (std::size_t index = 0; index < queue.size(); ++index) {
        EXPECT_EQ(queue[index].language, expected[index].language) << index;
        EXPECT_EQ(queue[index].number, expected[index].number) << index;
        EXPECT_EQ(queue[index].questionsToWait, expected[index].questionsToWait) << index;
        EXPECT_EQ(queue[index].rightInARow, expected[index].rightInARow) << index;
        EXPECT_EQ(queue[index].kind, Kind::Numbers) << index;
    }
}

TEST_F(KindsStoreTest, AFileOfVersionOneIsBroughtUpWithEveryAnswerAndItemAsNumbers) {
    PutOldFile();
    {
        Sql sql(Path());
        ASSERT_EQ(sql.Value(QStringLiteral("PRAGMA user_version")).toInt(), 1);
    }
    {
        auto opened = OpenProgressStore(Path());
        ASSERT_TRUE(opened) << opened.Error().message;
        const Result<std::vector<ReviewItem>> queue = (*opened)->StoredReviewQueue();
        ASSERT_TRUE(queue) << queue.Error().message;
        ExpectOldQueue(*queue);
    }
    {
        Sql sql(Path());
        EXPECT_EQ(sql.Value(QStringLiteral("PRAGMA user_version")).toInt(), kSchemaVersion);
        EXPECT_EQ(kSchemaVersion, 4);
        EXPECT_EQ(sql.Value(QStringLiteral("SELECT COUNT(*) FROM answers WHERE kind = 0")).toInt(),
                  7);
        EXPECT_EQ(
            sql.Value(QStringLiteral("SELECT COUNT(*) FROM review_queue WHERE kind = 0")).toInt(),
            4);
        EXPECT_EQ(sql.Value(QStringLiteral("PRAGMA integrity_check")).toString(), "ok");
    }
    const QList<QByteArray> lines = Exported();
    ASSERT_EQ(lines.size(), 1 + static_cast<qsizetype>(std::size(kOldAnswers)));
    for (std::size_t index = 0; index < std::size(kOldAnswers); ++index) {
        EXPECT_EQ(lines[static_cast<qsizetype>(index) + 1].toStdString(), kOldAnswers[index]);
    }
    // The migrated file stores on, and its next answer is of its own kind.
    auto opened = OpenProgressStore(Path());
    ASSERT_TRUE(opened) << opened.Error().message;
    std::vector<ReviewItem> queue = (*opened)->StoredReviewQueue().Value();
    queue.push_back({.language = kEnglish,
                     .number = 47,
                     .questionsToWait = 3,
                     .rightInARow = 0,
                     .kind = Kind::Ordinal});
    const AnswerRecord ordinal = AnswerOf(kEnglish, 47, Kind::Ordinal, "46th");
    ASSERT_TRUE((*opened)->Record(ordinal, queue));
    opened->reset();
    auto again = OpenProgressStore(Path());
    ASSERT_TRUE(again) << again.Error().message;
    const std::vector<ReviewItem> stored = (*again)->StoredReviewQueue().Value();
    ASSERT_EQ(stored.size(), 5U);
    EXPECT_EQ(stored[0].kind, Kind::Numbers);
    EXPECT_EQ(stored[4].kind, Kind::Ordinal);
    EXPECT_EQ(stored[4].number, 47);
}

// My progress and the export read a file of version 1 without writing it:
// the quiz brings it up when it next keeps an answer.
TEST_F(KindsStoreTest, AFileOfVersionOneIsReadWithoutBeingWritten) {
    PutOldFile();
    const QByteArray before = Bytes(Path());
    {
        auto reader = ProgressReader::Open(Path());
        ASSERT_TRUE(reader) << reader.Error().message;
        EXPECT_EQ((*reader)->LanguagesWithAnswers().Value(),
                  (std::vector<Language>{kEnglish, kGerman, kFrench, kSwedish, kPortuguese}));
        EXPECT_EQ((*reader)->KindsWithAnswers(kGerman).Value(), std::vector<Kind>{Kind::Numbers});
        const std::vector<MissedNumber> missed =
            (*reader)->MostMissed(kGerman, Kind::Numbers).Value();
        ASSERT_EQ(missed.size(), 1U);
        EXPECT_EQ(missed[0].number, 32);
        const Result<RangeFigures> range =
            (*reader)->Range(kGerman, Kind::Numbers, Span::kAll, QDate(2026, 12, 19));
        ASSERT_TRUE(range) << range.Error().message;
        ASSERT_EQ(range->periods.size(), 2U);
        EXPECT_EQ(range->periods[1].answers, 1);
        EXPECT_EQ(range->periods[1].right, 1);
    }
    EXPECT_EQ(Exported().size(), 1 + static_cast<qsizetype>(std::size(kOldAnswers)));
    EXPECT_EQ(Bytes(Path()), before);
    // A read-only connection leaves SQLite's journal files of the reading
    // beside the file, as over a file of this version; nothing is in them.
    EXPECT_EQ(QFileInfo(Path() + QStringLiteral("-wal")).size(), 0);
    Sql sql(Path());
    EXPECT_EQ(sql.Value(QStringLiteral("PRAGMA user_version")).toInt(), 1);
}

// The migration is one transaction: where a step of it fails, the file is
// left as it was, of version 1, every byte.
TEST_F(KindsStoreTest, AMigrationThatFailsLeavesTheOldFileWhole) {
    PutOldFile();
    {
        // A table in the way of the queue made anew.
        Sql sql(Path());
        ASSERT_TRUE(sql.Exec(QStringLiteral("CREATE TABLE review_queue_by_kind(x)")));
    }
    const QByteArray before = Bytes(Path());
    ASSERT_FALSE(OpenProgressStore(Path()));
    EXPECT_EQ(Bytes(Path()), before);
    Sql sql(Path());
    EXPECT_EQ(sql.Value(QStringLiteral("PRAGMA user_version")).toInt(), 1);
    EXPECT_FALSE(sql.Exec(QStringLiteral("SELECT kind FROM answers")));
    EXPECT_EQ(sql.Value(QStringLiteral("SELECT COUNT(*) FROM review_queue")).toInt(), 4);
}

// A store opened on a file it brought up knows the file's queue as one
// opened on a file of this version does: an item the window no longer holds
// leaves, one it holds stays.
TEST_F(KindsStoreTest, AStoreThatBroughtTheFileUpChangesItsQueueAsAnyOther) {
    for (const bool fromVersionOne : {true, false}) {
        SCOPED_TRACE(fromVersionOne ? "version 1" : "version 2");
        QDir(folder.filePath(QStringLiteral("tavro"))).removeRecursively();
        PutOldFile();
        if (!fromVersionOne) {
            ASSERT_TRUE(OpenProgressStore(Path()));
        }
        auto opened = OpenProgressStore(Path());
        ASSERT_TRUE(opened) << opened.Error().message;
        const ReviewItem kept{
            .language = kEnglish, .number = 47, .questionsToWait = 3, .rightInARow = 0};
        ASSERT_TRUE((*opened)->Record(AnswerOf(kGerman, 5, Kind::Numbers), {kept}));
        opened->reset();
        Sql sql(Path());
        EXPECT_EQ(sql.Value(QStringLiteral("SELECT group_concat(language || ':' || number)"
                                           " FROM review_queue"))
                      .toString()
                      .toStdString(),
                  "0:47");
    }
}

// Two windows started at once on a file of version 1 both store: one brings
// it up, the other finds it done under the write lock.
TEST_F(KindsStoreTest, TwoFirstOpensOfAnOldFileAtOnceBothStore) {
    for (int trial = 0; trial < 4; ++trial) {
        QDir(folder.filePath(QStringLiteral("tavro"))).removeRecursively();
        PutOldFile();
        QProcess first, second;
        first.start(QStringLiteral(TAVRO_PROGRESS_WRITER),
                    {Path(), QStringLiteral("write"), QStringLiteral("5")});
        second.start(QStringLiteral(TAVRO_PROGRESS_WRITER),
                     {Path(), QStringLiteral("write"), QStringLiteral("5")});
        ASSERT_TRUE(first.waitForFinished(60000));
        ASSERT_TRUE(second.waitForFinished(60000));
        ASSERT_EQ(first.exitCode(), 0) << first.readAllStandardOutput().toStdString();
        ASSERT_EQ(second.exitCode(), 0) << second.readAllStandardOutput().toStdString();
        Sql sql(Path());
        EXPECT_EQ(sql.Value(QStringLiteral("PRAGMA user_version")).toInt(), kSchemaVersion);
        EXPECT_EQ(sql.Value(QStringLiteral("SELECT COUNT(*) FROM answers")).toInt(), 17) << trial;
        // The writers' queues replace the old one, as each window's does the
        // queue it opened: what the migration keeps of it is tested above.
    }
}

// One answer of each kind in each language; value is the kind's first plus
// the language's index, so that every pair's answer is its own.
int ValueOf(Kind kind, Language language) {
    return KindValueAt(kind, language, FactsOf(kind).first + static_cast<int>(language));
}

std::string Padded(int value, std::size_t digits) {
    std::string text = std::to_string(value);
    return std::string(digits > text.size() ? digits - text.size() : 0, '0') + text;
}

// How the export writes a value of each kind, by the calendar's and the
// clock's own reckoning, not by the program's: minutes of the day as hours
// and minutes, a date yyyymmdd (or mmdd without its year) as ISO 8601
// writes it, cents as an amount, a phone number's eight drawn digits.
std::string ExportedValue(Kind kind, int value) {
    switch (kind) {
    case Kind::ClockTime:
    case Kind::Time24:
        return std::to_string(value / 60) + ":" + Padded(value % 60, 2);
    case Kind::Date:
        return value >= 10'000 ? Padded(value / 10'000, 4) + "-" + Padded(value / 100 % 100, 2) +
                                     "-" + Padded(value % 100, 2)
                               : Padded(value / 100, 2) + "-" + Padded(value % 100, 2);
    case Kind::Price:
        return std::to_string(value / 100) + "." + Padded(value % 100, 2);
    case Kind::Phone:
        return Padded(value, 8);
    default:
        return std::to_string(value);
    }
}

TEST_F(KindsStoreTest, EveryKindInEveryLanguageIsStoredAndReadBack) {
    std::vector<ReviewItem> queue;
    {
        auto opened = OpenProgressStore(Path());
        ASSERT_TRUE(opened) << opened.Error().message;
        for (int language = 0; language < kLanguageCount; ++language) {
            for (int kind = 0; kind < kKindCount; ++kind) {
                const auto asked = static_cast<Kind>(kind);
                const auto in = static_cast<Language>(language);
                const int value = ValueOf(asked, in);
                queue.push_back({.language = in,
                                 .number = value,
                                 .questionsToWait = kind,
                                 .rightInARow = language % 2,
                                 .kind = asked});
                const AnswerRecord missed = AnswerOf(in, value, asked);
                ASSERT_TRUE((*opened)->Record(missed, queue));
            }
        }
    }
    auto opened = OpenProgressStore(Path());
    ASSERT_TRUE(opened) << opened.Error().message;
    const Result<std::vector<ReviewItem>> stored = (*opened)->StoredReviewQueue();
    ASSERT_TRUE(stored) << stored.Error().message;
    ASSERT_EQ(stored->size(), queue.size());
    for (std::size_t index = 0; index < queue.size(); ++index) {
        EXPECT_EQ((*stored)[index].language, queue[index].language) << index;
        EXPECT_EQ((*stored)[index].kind, queue[index].kind) << index;
        EXPECT_EQ((*stored)[index].number, queue[index].number) << index;
        EXPECT_EQ((*stored)[index].questionsToWait, queue[index].questionsToWait) << index;
        EXPECT_EQ((*stored)[index].rightInARow, queue[index].rightInARow) << index;
    }
    auto reader = ProgressReader::Open(Path());
    ASSERT_TRUE(reader) << reader.Error().message;
    std::vector<Kind> everyKind;
    for (int kind = 0; kind < kKindCount; ++kind) {
        everyKind.push_back(static_cast<Kind>(kind));
    }
    const QList<QByteArray> lines = Exported();
    ASSERT_EQ(lines.size(), 1 + kLanguageCount * kKindCount);
    for (int language = 0; language < kLanguageCount; ++language) {
        const auto in = static_cast<Language>(language);
        EXPECT_EQ((*reader)->KindsWithAnswers(in).Value(), everyKind);
        for (int kind = 0; kind < kKindCount; ++kind) {
            const auto asked = static_cast<Kind>(kind);
            const std::vector<MissedNumber> missed = (*reader)->MostMissed(in, asked).Value();
            ASSERT_EQ(missed.size(), 1U) << language << "/" << kind;
            EXPECT_EQ(missed[0].number, ValueOf(asked, in));
            const Glance glance = (*reader)->GlanceAt(in, asked, QDate(2026, 12, 16)).Value();
            EXPECT_EQ(glance.today.answers, 1) << language << "/" << kind;
            const QList<QByteArray> cells = lines[1 + language * kKindCount + kind].split(',');
            // A phrase kind's value as people write it ("0:05", "-29"), never
            // the minutes or degrees it is stored as.
            EXPECT_EQ(cells.value(2).toStdString(), ExportedValue(asked, ValueOf(asked, in)));
            EXPECT_EQ(cells.back().toStdString(), FactsOf(asked).option);
        }
    }
}

// The same number in the same language asked as two kinds is two items:
// one's change or leaving never touches the other.
TEST_F(KindsStoreTest, AnItemOfOneKindIsNeverTakenForTheSameNumberOfAnother) {
    const ReviewItem numbers{.language = kDutch,
                             .number = 21,
                             .questionsToWait = 3,
                             .rightInARow = 0,
                             .kind = Kind::Numbers};
    ReviewItem ordinal = numbers;
    ordinal.kind = Kind::Ordinal;
    ordinal.questionsToWait = 7;
    const AnswerRecord answer = AnswerOf(kDutch, 21, Kind::Numbers, "12");
    {
        auto opened = OpenProgressStore(Path());
        ASSERT_TRUE(opened) << opened.Error().message;
        ASSERT_TRUE((*opened)->Record(answer, {numbers, ordinal}));
        ordinal.rightInARow = 1;
        ASSERT_TRUE((*opened)->Record(answer, {numbers, ordinal}));
    }
    {
        auto opened = OpenProgressStore(Path());
        ASSERT_TRUE(opened) << opened.Error().message;
        const std::vector<ReviewItem> both = (*opened)->StoredReviewQueue().Value();
        ASSERT_EQ(both.size(), 2U);
        EXPECT_EQ(both[0].kind, Kind::Numbers);
        EXPECT_EQ(both[0].questionsToWait, 3);
        EXPECT_EQ(both[0].rightInARow, 0);
        EXPECT_EQ(both[1].kind, Kind::Ordinal);
        EXPECT_EQ(both[1].questionsToWait, 7);
        EXPECT_EQ(both[1].rightInARow, 1);
        // The Numbers item leaves; the ordinal stays.
        ASSERT_TRUE((*opened)->Record(answer, {ordinal}));
    }
    auto opened = OpenProgressStore(Path());
    ASSERT_TRUE(opened) << opened.Error().message;
    const std::vector<ReviewItem> left = (*opened)->StoredReviewQueue().Value();
    ASSERT_EQ(left.size(), 1U);
    EXPECT_EQ(left[0].kind, Kind::Ordinal);
    EXPECT_EQ(left[0].number, 21);
}

// A kind stored by a later Tavro, under a code no row of this one has, is
// never read as Numbers: its queue item is left out (and left in the file),
// its answers are in no kind's figures and are exported without a kind.
TEST_F(KindsStoreTest, AKindThisProgramDoesNotKnowIsNeverTakenForNumbers) {
    ASSERT_TRUE(OpenProgressStore(Path()));
    {
        Sql sql(Path());
        ASSERT_TRUE(sql.Exec(QStringLiteral(
            "INSERT INTO answers(language, number, typed, right, answered_at_ms, local_day,"
            " seconds, up_to, steady, review, kind) VALUES (2, 5, '4', 0, 0, '2026-12-16', 1, 0,"
            " 0, 0, 99)")));
        ASSERT_TRUE(sql.Exec(QStringLiteral("INSERT INTO review_queue(language, kind, number,"
                                            " questions_to_wait, right_in_a_row)"
                                            " VALUES (2, 99, 5, 3, 0)")));
    }
    {
        auto opened = OpenProgressStore(Path());
        ASSERT_TRUE(opened) << opened.Error().message;
        EXPECT_TRUE((*opened)->StoredReviewQueue().Value().empty());
        // Storing another answer leaves the unknown item as it was.
        ASSERT_TRUE((*opened)->Record(AnswerOf(kSpanish, 6, Kind::Numbers), {}));
    }
    EXPECT_EQ(Sql(Path())
                  .Value(QStringLiteral("SELECT COUNT(*) FROM review_queue WHERE kind = 99"))
                  .toInt(),
              1);
    auto reader = ProgressReader::Open(Path());
    ASSERT_TRUE(reader) << reader.Error().message;
    EXPECT_EQ((*reader)->KindsWithAnswers(kSpanish).Value(), std::vector<Kind>{Kind::Numbers});
    const std::vector<MissedNumber> missed = (*reader)->MostMissed(kSpanish, Kind::Numbers).Value();
    ASSERT_EQ(missed.size(), 1U);
    EXPECT_EQ(missed[0].number, 6);
    const QList<QByteArray> lines = Exported();
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[1].endsWith(",0,0,")) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].endsWith(",numbers")) << lines[2].toStdString();
}

} // namespace
} // namespace tavro::progress
