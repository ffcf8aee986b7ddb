// The engine, the progress store and the CSV export built from their own
// sources over a language table with a ninth row (nine_language_rows.h):
// the ninth language is asked, scored, summed up, stored, read back and
// exported with no change to them but the table's row.
#include "engine/drill.h"
#include "progress/progress_queries.h"
#include "progress/sqlite_progress.h"
#include "speller/languages.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace tavro {
namespace {

constexpr auto kNinth = static_cast<Language>(8);
static_assert(kLanguageCount == 9);

// The same raw draw each time, under a clock that stands still.
DrawSource SteadyDraws(int draw) {
    return {
        .clock = [] { return std::time_t{1'700'000'000}; },
        .seed = [](std::uint32_t) {},
        .draw = [draw] { return draw; },
    };
}

TEST(NineLanguages, TheNinthIsAskedUnderItsOwnDigitCapInItsOwnWords) {
    // 23456 over the first divisor, 3, is 7818; the ninth language keeps two digits.
    Drill drill(SteadyDraws(23456));
    const Question question = drill.Ask(kNinth);
    EXPECT_EQ(question.number.language, kNinth);
    EXPECT_EQ(question.number.digits, "78");
    EXPECT_EQ(question.words, "Seven eight");
    EXPECT_EQ(LargestNumberIn(kNinth), 99);
    EXPECT_EQ(drill.AskNumber(kNinth, 4000).words, "Nine nine");
    // The program's own languages keep their caps beside it.
    // The next divisor is 1: 23456, of which German keeps three digits.
    EXPECT_EQ(drill.Ask(kGerman).number.digits, "234");
    EXPECT_EQ(LargestNumberIn(kPortuguese), 32767);
}

TEST(NineLanguages, TheNinthIsScoredAndListedInTheSummary) {
    Drill drill(SteadyDraws(23456));
    drill.AskNumber(kNinth, 5);
    EXPECT_EQ(drill.Score("5"), CheckOutcome::Right);
    drill.AskNumber(kNinth, 42);
    EXPECT_EQ(drill.Score("24"), CheckOutcome::Wrong);
    EXPECT_EQ(drill.LastFeedback().answeredWords.View(), "Four two");
    drill.AskNumber(kEnglish, 3);
    EXPECT_EQ(drill.Score("3"), CheckOutcome::Right);

    EXPECT_EQ(drill.Book().attempts[kNinth], 2);
    EXPECT_EQ(drill.Book().right[kNinth], 1);
    EXPECT_EQ(drill.Book().wrong[kNinth], 1);
    EXPECT_EQ(std::string(drill.Summary().View()), "Detailed summary of scores:\n\n"
                                                   "   1 :   0  English 100.00%\n"
                                                   "   1 :   1  Ninthish 50.00%\n"
                                                   "\n[2 : 3]  (Overall: 66.67%)\n");
}

class NineLanguageStore : public testing::Test {
  protected:
    [[nodiscard]] QString Path() const {
        return folder_.filePath(QStringLiteral("progress.sqlite"));
    }
    [[nodiscard]] QString CsvPath() const {
        return folder_.filePath(QStringLiteral("progress.csv"));
    }

    // Stores two answers in the ninth language and one in Dutch.
    void StoreAnswers() {
        auto opened = progress::OpenProgressStore(Path());
        ASSERT_TRUE(opened) << opened.Error().message;
        const std::vector<ReviewItem> queue = {
            {.language = kNinth, .number = 42, .questionsToWait = 3, .rightInARow = 0}};
        ASSERT_TRUE((*opened)->Record(Answer(kNinth, 42, false, "24"), queue));
        ASSERT_TRUE((*opened)->Record(Answer(kNinth, 7, true, "7"), queue));
        ASSERT_TRUE((*opened)->Record(Answer(kDutch, 12, true, "12"), queue));
    }

    static progress::AnswerRecord Answer(Language language, int number, bool right,
                                         std::string typed) {
        return {.language = language,
                .number = number,
                .typed = std::move(typed),
                .right = right,
                .answeredAtMs = 1'765'843'200'000,
                .localDay = "2026-12-16",
                .seconds = 1.5,
                .upTo = 0,
                .steady = false,
                .review = true};
    }

    // The languages stored in the file, in the order of the answers.
    [[nodiscard]] std::vector<int> StoredCodes() const {
        std::vector<int> codes;
        {
            QSqlDatabase db =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
            db.setDatabaseName(Path());
            if (db.open()) {
                QSqlQuery query(QStringLiteral("SELECT language FROM answers ORDER BY id"), db);
                while (query.next()) {
                    codes.push_back(query.value(0).toInt());
                }
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("raw"));
        return codes;
    }

  private:
    QTemporaryDir folder_;
};

TEST_F(NineLanguageStore, KeepsTheNinthUnderItsStoredCodeAndReadsItBack) {
    StoreAnswers();
    EXPECT_EQ(StoredCodes(), (std::vector<int>{8, 8, 6}));

    auto reopened = progress::OpenProgressStore(Path());
    ASSERT_TRUE(reopened) << reopened.Error().message;
    const Result<std::vector<ReviewItem>> queue = (*reopened)->StoredReviewQueue();
    ASSERT_TRUE(queue) << queue.Error().message;
    ASSERT_EQ(queue->size(), 1U);
    EXPECT_EQ((*queue)[0].language, kNinth);
    EXPECT_EQ((*queue)[0].number, 42);

    // Read back as My progress reads it.
    auto reader = progress::ProgressReader::Open(Path());
    ASSERT_TRUE(reader) << reader.Error().message;
    const Result<std::vector<Language>> languages = (*reader)->LanguagesWithAnswers();
    ASSERT_TRUE(languages) << languages.Error().message;
    EXPECT_EQ(*languages, (std::vector<Language>{kDutch, kNinth}));
    const QDate day(2026, 12, 16);
    const Result<progress::RangeFigures> range =
        (*reader)->Range(kNinth, Kind::Numbers, progress::Span::kAll, day);
    ASSERT_TRUE(range) << range.Error().message;
    ASSERT_EQ(range->periods.size(), 1U);
    EXPECT_EQ(range->periods[0].start, day);
    EXPECT_EQ(range->periods[0].answers, 2);
    EXPECT_EQ(range->periods[0].right, 1);
    const Result<std::vector<progress::MissedNumber>> missed =
        (*reader)->MostMissed(kNinth, Kind::Numbers);
    ASSERT_TRUE(missed) << missed.Error().message;
    ASSERT_EQ(missed->size(), 1U);
    EXPECT_EQ((*missed)[0].number, 42);
}

TEST_F(NineLanguageStore, ExportsTheNinthByItsName) {
    StoreAnswers();
    const Status exported = progress::ExportProgressCsv(Path(), CsvPath());
    ASSERT_TRUE(exported) << exported.Error().message;
    QFile csv(CsvPath());
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    EXPECT_EQ(csv.readAll().toStdString(),
              "answered_at,language,number,typed,verdict,seconds,up_to,steady,review,kind\n"
              "2025-12-16T00:00:00.000Z,Ninthish,42,\"24\",wrong,1.500,all,0,1,numbers\n"
              "2025-12-16T00:00:00.000Z,Ninthish,7,\"7\",right,1.500,all,0,1,numbers\n"
              "2025-12-16T00:00:00.000Z,Dutch,12,\"12\",right,1.500,all,0,1,numbers\n");
}

} // namespace
} // namespace tavro

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const QCoreApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
