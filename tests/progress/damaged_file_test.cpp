// A progress file of 100,000 answers with one damaged page, found as SQLite
// lays the file out (sqlite_master's root pages, the page size, the b-tree
// pages' headers) and overwritten in the file itself: a damaged index goes
// on being stored in, a damaged table gives up only the answers on its
// page, and the export and My progress give every readable answer and say
// how many were lost. Each case holds the damaged file's bytes kept aside
// and every kept answer equal to what was written.
#include "progress/progress_queries.h"
#include "progress/progress_window.h"
#include "progress/sqlite_progress.h"
#include "speller/languages.h"
#include "tests/support/file_snapshot.h"

#include <QDate>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tavro::progress {
namespace {

constexpr int kAnswers = 100'000;
const QDate kFirstDay(2017, 1, 1);
const QDate kToday = kFirstDay.addDays(kAnswers / 40);
// The language stored under the largest code: its answers of the latest
// day sort last in answers_by_day.
Language LastStoredLanguage() {
    int last = 0;
    for (int index = 0; index < kLanguageCount; ++index) {
        if (kLanguages[index].storedCode > kLanguages[last].storedCode) {
            last = index;
        }
    }
    return static_cast<Language>(last);
}

// The kind stored under the largest code: within a language, its answers
// sort last in both indexes.
Kind LastStoredKind() {
    int last = 0;
    for (int index = 0; index < kKindCount; ++index) {
        if (kKinds[index].storedCode > kKinds[last].storedCode) {
            last = index;
        }
    }
    return static_cast<Kind>(last);
}

// The answers stored after the damage, told apart from the answers before.
constexpr qint64 kNewAnswersFrom = 4'000'000'000'000;

// An answer of the last language and kind on a day after all the others, of
// a number above theirs: it goes on the last page of every index.
AnswerRecord NewAnswer(int number) {
    return {.language = LastStoredLanguage(),
            .number = 20'000 + number,
            .typed = std::to_string(20'000 + number),
            .right = true,
            .answeredAtMs = kNewAnswersFrom + number,
            .localDay = kToday.addDays(1).toString(Qt::ISODate).toStdString(),
            .seconds = 2.5,
            .upTo = 0,
            .steady = false,
            .review = false,
            .kind = LastStoredKind()};
}

// A connection of the test's own, closed with the object.
class Sql {
  public:
    explicit Sql(const QString& path) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        db.setDatabaseName(path);
        EXPECT_TRUE(db.open());
    }
    ~Sql() { QSqlDatabase::removeDatabase(name_); }
    Sql(const Sql&) = delete;
    Sql& operator=(const Sql&) = delete;

    QSqlDatabase Db() const { return QSqlDatabase::database(name_); }
    bool Exec(const QString& statement) const {
        QSqlQuery query(Db());
        const bool done = query.exec(statement);
        EXPECT_TRUE(done) << statement.toStdString() << ": "
                          << query.lastError().text().toStdString();
        return done;
    }
    QVariant Value(const QString& statement) const {
        QSqlQuery query(Db());
        return query.exec(statement) && query.next() ? query.value(0) : QVariant();
    }
    // Each answer as one text of its columns' types and values, by id.
    std::map<qint64, QString> Answers(const QString& where = QStringLiteral("1")) const {
        std::map<qint64, QString> rows;
        QSqlQuery query(Db());
        query.setForwardOnly(true);
        EXPECT_TRUE(query.exec(
            QStringLiteral(
                "SELECT id, typeof(language)||quote(language)||typeof(number)||quote(number)||"
                "typeof(typed)||quote(typed)||typeof(right)||quote(right)||"
                "typeof(answered_at_ms)||quote(answered_at_ms)||typeof(local_day)||quote(local_day)"
                "||"
                "typeof(seconds)||printf('%!.17g', seconds)||typeof(up_to)||quote(up_to)||"
                "typeof(steady)||quote(steady)||typeof(review)||quote(review)||"
                "typeof(kind)||quote(kind) FROM answers "
                "WHERE ") +
            where));
        while (query.next()) {
            rows[query.value(0).toLongLong()] = query.value(1).toString();
        }
        EXPECT_FALSE(query.lastError().isValid()) << query.lastError().text().toStdString();
        return rows;
    }

  private:
    static inline int serial_ = 0;
    QString name_ = QStringLiteral("damaged-test-%1").arg(++serial_);
};

// The b-tree pages of the file as SQLite wrote them.
class Pages {
  public:
    explicit Pages(const QString& path) : path_(path), bytes_(test::Take(path).bytes) {
        const int size =
            (static_cast<unsigned char>(bytes_[16]) << 8) | static_cast<unsigned char>(bytes_[17]);
        size_ = size == 1 ? 65536 : size;
    }

    enum class Pick { kFirst, kMiddle, kLast };

    // The leaf reached from the page `root` by taking each interior page's
    // first, middle or last child; `beside` more to the right on the page
    // above the leaves.
    [[nodiscard]] int LeafBelow(int root, Pick pick, int beside = 0) const {
        int page = root;
        while (IsInterior(page)) {
            const int cells = Number(page, 3, 2);
            int cell = pick == Pick::kFirst ? 0 : pick == Pick::kMiddle ? cells / 2 : cells;
            if (!IsInterior(Child(page, cell))) {
                cell = std::min(cell + beside, cells);
            }
            page = Child(page, cell);
        }
        return page;
    }

    // The rowids of a table leaf's cells, in key order.
    [[nodiscard]] std::vector<qint64> RowidsOn(int page) const {
        std::vector<qint64> rowids;
        const int cells = Number(page, 3, 2);
        for (int cell = 0; cell < cells; ++cell) {
            qsizetype at = Start(page) + Number(page, 8 + 2 * cell, 2);
            Varint(at); // the payload's size
            rowids.push_back(Varint(at));
        }
        return rowids;
    }

    [[nodiscard]] QByteArray Page(int page) const { return bytes_.mid(Start(page), size_); }

    // Writes the page into the file itself.
    void Write(int page, const QByteArray& bytes) const {
        QFile file(path_);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.seek(Start(page)));
        ASSERT_EQ(file.write(bytes), size_);
    }

    // Its header no longer says what the page is.
    void Damage(int page) const { Write(page, QByteArray(size_, '\x5a')); }

  private:
    [[nodiscard]] qsizetype Start(int page) const {
        return static_cast<qsizetype>(page - 1) * size_;
    }
    [[nodiscard]] qsizetype Header(int page) const { return Start(page) + (page == 1 ? 100 : 0); }
    // The child left of cell `cell`, or the right-most one past the cells.
    [[nodiscard]] int Child(int page, int cell) const {
        if (cell >= Number(page, 3, 2)) {
            return Number(page, 8, 4);
        }
        return static_cast<int>(Word(page, Number(page, 12 + 2 * cell, 2)));
    }
    [[nodiscard]] bool IsInterior(int page) const {
        const char type = bytes_[Header(page)];
        return type == 0x02 || type == 0x05;
    }
    [[nodiscard]] int Number(int page, int at, int width) const {
        unsigned value = 0;
        for (int byte = 0; byte < width; ++byte) {
            value = (value << 8) | static_cast<unsigned char>(bytes_[Header(page) + at + byte]);
        }
        return static_cast<int>(value);
    }
    // A cell's offset counts from the page's start.
    [[nodiscard]] unsigned Word(int page, int at) const {
        unsigned value = 0;
        for (int byte = 0; byte < 4; ++byte) {
            value = (value << 8) | static_cast<unsigned char>(bytes_[Start(page) + at + byte]);
        }
        return value;
    }

    // SQLite's variable-length integer at `at`, which moves past it.
    qint64 Varint(qsizetype& at) const {
        qint64 value = 0;
        for (int byte = 0; byte < 9; ++byte) {
            const auto next = static_cast<unsigned char>(bytes_[at++]);
            if (byte == 8) {
                return (value << 8) | next;
            }
            value = (value << 7) | (next & 0x7f);
            if ((next & 0x80) == 0) {
                break;
            }
        }
        return value;
    }

    QString path_;
    QByteArray bytes_;
    int size_ = 4096;
};

// A leaf of a table or index, reached as Pages::LeafBelow reaches it.
struct Leaf {
    const char* of;
    Pages::Pick pick;
    int beside = 0;
};

class DamagedFile : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(home_.isValid());
        QDir().mkpath(Folder());
        FillStore();
        Sql sql(Path());
        whole_ = sql.Answers();
        ASSERT_EQ(whole_.size(), static_cast<size_t>(kAnswers));
    }

    [[nodiscard]] QString Folder() const { return home_.filePath(QStringLiteral("data/tavro")); }
    [[nodiscard]] QString Path() const { return Folder() + QStringLiteral("/progress.sqlite"); }
    [[nodiscard]] QString Other(const char* name) const {
        return home_.filePath(QString::fromLatin1(name));
    }
    [[nodiscard]] QStringList KeptAside() const {
        return QDir(Folder()).entryList({QStringLiteral("progress.sqlite.damaged-*")});
    }

    // The schema as the store makes it, then the answers and a queue of
    // three, checkpointed into the file itself, so that the damage is in it.
    void FillStore() {
        ASSERT_TRUE(OpenProgressStore(Path()));
        Sql sql(Path());
        ASSERT_TRUE(sql.Db().transaction());
        QSqlQuery insert(sql.Db());
        ASSERT_TRUE(insert.prepare(QStringLiteral(
            "INSERT INTO answers(language, number, typed, right, answered_at_ms, local_day,"
            " seconds, up_to, steady, review, kind) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")));
        for (int answer = 0; answer < kAnswers; ++answer) {
            const int number = (answer * 7919) % 10'000;
            for (const QVariant& value :
                 {QVariant(answer % kLanguageCount), QVariant(number),
                  QVariant(QString::number(answer % 5 == 0 ? number + 1 : number)),
                  QVariant(answer % 5 == 0 ? 0 : 1),
                  QVariant(qint64{1'483'228'800'000} + qint64{answer} * 2'160'000),
                  QVariant(kFirstDay.addDays(answer / 40).toString(Qt::ISODate)),
                  QVariant(0.25 + (answer % 97) / 7.0), QVariant(answer % 3 == 0 ? 0 : 100),
                  QVariant(answer % 2), QVariant(answer % 4 == 0 ? 1 : 0),
                  QVariant(StoredCodeOf(static_cast<Kind>(answer / 7 % kKindCount)))}) {
                insert.addBindValue(value);
            }
            ASSERT_TRUE(insert.exec()) << insert.lastError().text().toStdString();
        }
        for (const char* item : {"(0, 0, 17, 3, 0)", "(1, 1, 40, 2, 1)", "(2, 3, 99, 9, 0)"}) {
            ASSERT_TRUE(sql.Exec(QStringLiteral("INSERT INTO review_queue(language, kind, number,"
                                                " questions_to_wait, right_in_a_row) VALUES %1")
                                     .arg(QString::fromLatin1(item))));
        }
        ASSERT_TRUE(sql.Db().commit());
        ASSERT_TRUE(sql.Exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")));
    }

    [[nodiscard]] int RootOf(const char* name) const {
        Sql sql(Path());
        return sql
            .Value(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = '%1'")
                       .arg(QString::fromLatin1(name)))
            .toInt();
    }

    // Damages the leaf of each of `leaves` and gives the ids of the answers
    // that were on the table's damaged leaves.
    std::vector<qint64> DamageLeaves(const std::vector<Leaf>& leaves) {
        std::vector<qint64> lostIds;
        std::vector<int> pages;
        for (const Leaf& leaf : leaves) {
            pages.push_back(Pages(Path()).LeafBelow(RootOf(leaf.of), leaf.pick, leaf.beside));
            if (std::string(leaf.of) == "answers") {
                const std::vector<qint64> onPage = Pages(Path()).RowidsOn(pages.back());
                lostIds.insert(lostIds.end(), onPage.begin(), onPage.end());
            }
        }
        for (const int page : pages) {
            Pages(Path()).Damage(page);
        }
        std::sort(lostIds.begin(), lostIds.end());
        damaged_ = test::Take(Path()).bytes;
        return lostIds;
    }

    // Every answer of the fresh file equals the one written, and the ids
    // missing are exactly `lostIds`.
    void ExpectKeptAsWritten(const QString& path, const std::vector<qint64>& lostIds,
                             int answersSince) {
        Sql sql(path);
        const std::map<qint64, QString> kept =
            sql.Answers(QStringLiteral("answered_at_ms < %1").arg(kNewAnswersFrom));
        std::vector<qint64> missing;
        for (const auto& [id, row] : whole_) {
            const auto found = kept.find(id);
            if (found == kept.end()) {
                missing.push_back(id);
            } else {
                EXPECT_EQ(found->second, row) << "answer " << id;
            }
        }
        EXPECT_EQ(missing, lostIds);
        EXPECT_EQ(kept.size() + lostIds.size(), static_cast<size_t>(kAnswers));
        EXPECT_EQ(sql.Answers(QStringLiteral("answered_at_ms >= %1").arg(kNewAnswersFrom)).size(),
                  static_cast<size_t>(answersSince));
        EXPECT_EQ(sql.Value(QStringLiteral("PRAGMA integrity_check")).toString(), "ok");
    }

    // The damaged file kept aside as it was found, and only one.
    void ExpectKeptAsideAsFound() const {
        const QStringList aside = KeptAside();
        ASSERT_EQ(aside.size(), 1) << aside.join(' ').toStdString();
        EXPECT_TRUE(test::Take(Folder() + '/' + aside.front()).bytes == damaged_);
    }

    QTemporaryDir home_;
    std::map<qint64, QString> whole_; // every answer as written, by id
    QByteArray damaged_;              // the file's bytes once damaged
};

// The page holding the latest answers of answers_by_day cannot be read: the
// next answer meets it. SQLite cannot rebuild an index whose page it cannot
// read (REINDEX and DROP INDEX free the old pages first), so every row goes
// into a fresh file: none is lost, and storing goes on.
TEST_F(DamagedFile, AnUnreadableIndexPageCostsNoAnswerAndStoringGoesOn) {
    DamageLeaves({{"answers_by_day", Pages::Pick::kLast}});
    auto opened = OpenProgressStore(Path());
    ASSERT_TRUE(opened) << opened.Error().message;
    EXPECT_EQ((*opened)->TakeNotice(), "");
    Result<std::vector<ReviewItem>> queue = (*opened)->StoredReviewQueue();
    ASSERT_TRUE(queue);
    const Status stored = (*opened)->Record(NewAnswer(1), *queue);
    ASSERT_TRUE(stored) << stored.Error().message;
    const std::string told = (*opened)->TakeNotice();
    ASSERT_EQ(KeptAside().size(), 1);
    EXPECT_EQ(told,
              "Your progress file was damaged: all of its 100,000 answers were kept; the "
              "damaged file was kept as " +
                  QDir::toNativeSeparators(Folder() + '/' + KeptAside().front()).toStdString() +
                  ".");
    ASSERT_TRUE((*opened)->Record(NewAnswer(2), *queue));
    EXPECT_EQ((*opened)->TakeNotice(), "");
    opened->reset();
    ExpectKeptAsideAsFound();
    ExpectKeptAsWritten(Path(), {}, 2);
    Sql sql(Path());
    EXPECT_EQ(sql.Value(QStringLiteral("SELECT count(*) FROM review_queue")).toInt(), 3);
}

// The queue's index written back as it was before an item was removed (a
// lost write): every page reads, so quick_check passes, and REINDEX
// rebuilds it in the file itself; nothing is moved and nothing is said.
TEST_F(DamagedFile, AnIndexThatDisagreesWithItsTableIsRebuiltInPlace) {
    const int root = RootOf("sqlite_autoindex_review_queue_1");
    const QByteArray before = Pages(Path()).Page(root);
    {
        Sql sql(Path());
        ASSERT_TRUE(sql.Exec(QStringLiteral("DELETE FROM review_queue WHERE number = 40")));
        ASSERT_TRUE(sql.Exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")));
    }
    Pages(Path()).Write(root, before);
    auto opened = OpenProgressStore(Path());
    ASSERT_TRUE(opened) << opened.Error().message;
    Result<std::vector<ReviewItem>> queue = (*opened)->StoredReviewQueue();
    ASSERT_TRUE(queue);
    ASSERT_EQ(queue->size(), 2U);
    // The item deleted above, of the language and kind it was stored under.
    queue->push_back({.language = *LanguageOfStoredCode(1),
                      .number = 40,
                      .questionsToWait = 3,
                      .rightInARow = 0,
                      .kind = *KindOfStoredCode(1)});
    const Status stored = (*opened)->Record(NewAnswer(1), *queue);
    ASSERT_TRUE(stored) << stored.Error().message;
    EXPECT_EQ((*opened)->TakeNotice(), "");
    opened->reset();
    EXPECT_TRUE(KeptAside().isEmpty()) << KeptAside().join(' ').toStdString();
    ExpectKeptAsWritten(Path(), {}, 1);
    Sql sql(Path());
    EXPECT_EQ(sql.Value(QStringLiteral("SELECT count(*) FROM review_queue")).toInt(), 3);
}

struct TablePage {
    const char* name;
    std::vector<Leaf> leaves;
};

class DamagedTable : public DamagedFile, public testing::WithParamInterface<TablePage> {};

// A table page that cannot be read, met by the next answer (through the
// index it also damages) or at the start (the last page, where the next
// answer goes): the rows before and after it are kept, the file kept aside
// as it was found, and the learner told in one line.
TEST_P(DamagedTable, KeepsEveryReadableAnswerInAFreshFile) {
    const std::vector<qint64> lostIds = DamageLeaves(GetParam().leaves);
    ASSERT_FALSE(lostIds.empty());
    auto opened = OpenProgressStore(Path());
    ASSERT_TRUE(opened) << opened.Error().message;
    std::string told = (*opened)->TakeNotice();
    Result<std::vector<ReviewItem>> queue = (*opened)->StoredReviewQueue();
    ASSERT_TRUE(queue);
    const Status stored = (*opened)->Record(NewAnswer(1), *queue);
    ASSERT_TRUE(stored) << stored.Error().message;
    told += (*opened)->TakeNotice();
    ASSERT_TRUE((*opened)->Record(NewAnswer(2), *queue));
    opened->reset();
    ExpectKeptAsideAsFound();
    ExpectKeptAsWritten(Path(), lostIds, 2);
    const std::string kept = std::to_string(kAnswers - lostIds.size());
    const std::string words = kept.substr(0, kept.size() - 3) + "," + kept.substr(kept.size() - 3) +
                              " of its 100,000 answers were kept and " +
                              std::to_string(lostIds.size()) + " could not be read";
    EXPECT_NE(told.find(words), std::string::npos) << told;
    EXPECT_EQ(told.find('\n'), std::string::npos) << told;
    Sql sql(Path());
    EXPECT_EQ(sql.Value(QStringLiteral("SELECT count(*) FROM review_queue")).toInt(), 3);
}

INSTANTIATE_TEST_SUITE_P(Pages, DamagedTable,
                         testing::Values(TablePage{"middle",
                                                   {{"answers", Pages::Pick::kMiddle},
                                                    {"answers_by_day", Pages::Pick::kLast}}},
                                         TablePage{"first",
                                                   {{"answers", Pages::Pick::kFirst},
                                                    {"answers_missed", Pages::Pick::kLast}}},
                                         TablePage{"last", {{"answers", Pages::Pick::kLast}}},
                                         // A readable page between two damaged ones, passed over
                                         // by the search for the next readable id.
                                         TablePage{"twoApart",
                                                   {{"answers", Pages::Pick::kMiddle},
                                                    {"answers", Pages::Pick::kMiddle, 2},
                                                    {"answers_by_day", Pages::Pick::kLast}}}),
                         [](const testing::TestParamInfo<TablePage>& info) {
                             return info.param.name;
                         });

// The export of a damaged file writes every readable answer, in order, and
// says how many it could not: it fails, so that no script takes the part
// for the whole, but the readable answers are there. The file is not
// written.
TEST_F(DamagedFile, TheExportWritesEveryReadableAnswerAndSaysHowManyWereLost) {
    const QString whole = Other("whole.csv");
    ASSERT_TRUE(ExportProgressCsv(Path(), whole));
    const std::vector<qint64> lostIds = DamageLeaves({{"answers", Pages::Pick::kMiddle}});
    const QString csv = Other("damaged.csv");
    const Status exported = ExportProgressCsv(Path(), csv);
    ASSERT_FALSE(exported);
    EXPECT_EQ(exported.Error().message,
              QStringLiteral("%1 is damaged: %2 answers could not be read; the %3 that could "
                             "were written to %4.")
                  .arg(QDir::toNativeSeparators(Path()))
                  .arg(lostIds.size())
                  .arg(QLocale(QLocale::English).toString(kAnswers - int(lostIds.size())))
                  .arg(QDir::toNativeSeparators(csv))
                  .toStdString());
    // The lines are in id order, the header first: each answer's line is the
    // whole export's line of its id.
    QList<QByteArray> expected = test::Take(whole).bytes.split('\n');
    for (auto lost = lostIds.rbegin(); lost != lostIds.rend(); ++lost) {
        expected.removeAt(static_cast<qsizetype>(*lost));
    }
    EXPECT_TRUE(test::Take(csv).bytes == expected.join('\n'));
    EXPECT_TRUE(test::Take(Path()).bytes == damaged_);
    EXPECT_TRUE(KeptAside().isEmpty());
}

// My progress over a damaged table and index: the figures count every
// readable answer, and the window says how many could not be read. The
// file is not written.
TEST_F(DamagedFile, MyProgressCountsEveryReadableAnswerAndSaysHowManyWereLost) {
    const std::vector<qint64> lostIds =
        DamageLeaves({{"answers", Pages::Pick::kMiddle}, {"answers_by_day", Pages::Pick::kFirst}});
    const qint64 readable = kAnswers - static_cast<qint64>(lostIds.size());
    {
        Result<std::unique_ptr<ProgressReader>> reader = ProgressReader::Open(Path());
        ASSERT_TRUE(reader) << reader.Error().message;
        const Result<std::vector<Language>> languages = (*reader)->LanguagesWithAnswers();
        ASSERT_TRUE(languages) << languages.Error().message;
        EXPECT_EQ(languages->size(), static_cast<size_t>(kLanguageCount));
        qint64 counted = 0;
        for (const Language language : *languages) {
            for (int kind = 0; kind < kKindCount; ++kind) {
                const Result<RangeFigures> range =
                    (*reader)->Range(language, static_cast<Kind>(kind), Span::kAll, kToday);
                ASSERT_TRUE(range) << range.Error().message;
                for (const PeriodFigures& period : range->periods) {
                    counted += period.answers;
                }
            }
        }
        EXPECT_EQ(counted, readable);
        ASSERT_TRUE((*reader)->Damage().has_value());
        EXPECT_EQ((*reader)->Damage()->kept, readable);
        EXPECT_EQ((*reader)->Damage()->lost, static_cast<qint64>(lostIds.size()));
    }
    const std::unique_ptr<QDialog> window = MakeProgressWindow(nullptr, Path(), kToday);
    auto* damage = window->findChild<QLabel*>(QStringLiteral("damage"));
    ASSERT_NE(damage, nullptr);
    EXPECT_FALSE(damage->isHidden());
    EXPECT_TRUE(damage->text().contains(
        QStringLiteral("%1 of its 100,000 answers could be read and %2 could not be read")
            .arg(QLocale(QLocale::English).toString(readable))
            .arg(lostIds.size())))
        << damage->text().toStdString();
    EXPECT_TRUE(test::Take(Path()).bytes == damaged_);
    EXPECT_TRUE(KeptAside().isEmpty());
}

} // namespace
} // namespace tavro::progress
