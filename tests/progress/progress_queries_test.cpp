// What the progress window reads, on real SQLite files: the periods of each
// span, the glance figures, the current run of days, and that every
// statement is answered from an index.
#include "progress/progress_queries.h"
#include "tests/progress/stored_days.h"

#include <QDateTime>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <iterator>
#include <numeric>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace tavro::progress {
namespace {

// Wednesday.
const QDate kToday(2026, 12, 16);

// start is the first day of the period that day falls in and next the first day of the one after
// it, so next itself lies outside the period.
struct PeriodCase {
    QDate day;
    Step step;
    QDate start;
    QDate next;
};

class PeriodStarts : public testing::TestWithParam<PeriodCase> {};

TEST_P(PeriodStarts, BeginOnTheDayMondayOrFirstOfTheMonth) {
    const PeriodCase& period = GetParam();
    EXPECT_EQ(PeriodStart(period.day, period.step), period.start);
    EXPECT_EQ(NextPeriod(period.start, period.step), period.next);
}

// For kToday, a Wednesday, the week starts two days back on 14 December and the next one seven
// days after that. The month cases check the leap day, where 29 February 2024 gives 1 February and
// 1 March, and the step from December into the next year.
INSTANTIATE_TEST_SUITE_P(
    Steps, PeriodStarts,
    testing::Values(
        PeriodCase{kToday, Step::kDay, kToday, QDate(2026, 12, 17)},
        PeriodCase{kToday, Step::kWeek, QDate(2026, 12, 14), QDate(2026, 12, 21)},
        // A Monday's week is its own; a Sunday's began six days before.
        PeriodCase{QDate(2026, 12, 14), Step::kWeek, QDate(2026, 12, 14), QDate(2026, 12, 21)},
        PeriodCase{QDate(2026, 12, 20), Step::kWeek, QDate(2026, 12, 14), QDate(2026, 12, 21)},
        // A week across the new year.
        PeriodCase{QDate(2027, 1, 1), Step::kWeek, QDate(2026, 12, 28), QDate(2027, 1, 4)},
        PeriodCase{QDate(2024, 2, 29), Step::kMonth, QDate(2024, 2, 1), QDate(2024, 3, 1)},
        PeriodCase{QDate(2026, 12, 31), Step::kMonth, QDate(2026, 12, 1), QDate(2027, 1, 1)}));

struct StepCase {
    Span span;
    int daysOfHistory;
    Step step;
};

class SpanSteps : public testing::TestWithParam<StepCase> {};

TEST_P(SpanSteps, KeepTheBarsFewEnoughToSee) {
    const StepCase& step = GetParam();
    // The first day of the history and today both count, hence the 1: a history of 1 day starts
    // today, and one of 60 days starts 59 days ago, on 18 October.
    EXPECT_EQ(StepOf(step.span, kToday.addDays(1 - step.daysOfHistory), kToday), step.step);
}

// The first two cases show spans that keep their step whatever the history. For kAll the history
// decides, and the cases sit on both sides of each limit: up to 60 days by the day, up to 420 days
// (60 times 7) by the week, and from 421 by the month.
INSTANTIATE_TEST_SUITE_P(Spans, SpanSteps,
                         testing::Values(StepCase{Span::kLast30Days, 3650, Step::kDay},
                                         StepCase{Span::kLast12Months, 1, Step::kWeek},
                                         StepCase{Span::kAll, 1, Step::kDay},
                                         StepCase{Span::kAll, 60, Step::kDay},
                                         StepCase{Span::kAll, 61, Step::kWeek},
                                         StepCase{Span::kAll, 420, Step::kWeek},
                                         StepCase{Span::kAll, 421, Step::kMonth},
                                         StepCase{Span::kAll, 3650, Step::kMonth}));

class ProgressQueriesTest : public testing::Test {
  protected:
    [[nodiscard]] QString Path() const {
        return folder.filePath(QStringLiteral("progress.sqlite"));
    }
    // A failed open is reported with its message and gives null: gtest's ASSERT macros return
    // without a value, so a function with a result has to use EXPECT.
    std::unique_ptr<ProgressReader> Reader() {
        Result<std::unique_ptr<ProgressReader>> opened = ProgressReader::Open(Path());
        EXPECT_TRUE(opened) << opened.Error().message;
        return opened ? std::move(*opened) : nullptr;
    }

    QTemporaryDir folder;
};

// German: today 3 of 4, yesterday 2 of 2, Monday 1 of 1 (three days in a
// row), Saturday 0 of 2 and last Tuesday 1 of 1 (last week), a day within
// the last 30 and one before them; four days after today, which no time
// zone gives (a clock set wrong): it waits for its day.
const std::vector<StoredDay> kGermanDays = {{QDate(2026, 11, 10), 5, 0},
                                            {QDate(2026, 11, 20), 1, 0},
                                            {QDate(2026, 12, 8), 1, 0},
                                            {QDate(2026, 12, 12), 0, 2},
                                            {QDate(2026, 12, 14), 1, 0},
                                            {QDate(2026, 12, 15), 2, 0},
                                            {kToday, 3, 1},
                                            {QDate(2026, 12, 20), 9, 9}};

TEST_F(ProgressQueriesTest, TheGlanceCountsTodayTheWeeksAndTheDaysPractised) {
    ASSERT_EQ(StoreDays(Path(), kGerman, kGermanDays).toStdString(), "");
    // Another language's answers count only for it.
    ASSERT_EQ(StoreDays(Path(), kFrench, {{kToday, 50, 50}}).toStdString(), "");
    const Result<Glance> glance = Reader()->GlanceAt(kGerman, Kind::Numbers, kToday);
    ASSERT_TRUE(glance) << glance.Error().detail;
    EXPECT_EQ(glance->today.answers, 4);
    EXPECT_EQ(glance->today.right, 3);
    EXPECT_EQ(glance->thisWeek.answers, 7);
    EXPECT_EQ(glance->thisWeek.right, 6);
    EXPECT_EQ(glance->lastWeek.answers, 3);
    EXPECT_EQ(glance->lastWeek.right, 1);
    EXPECT_EQ(glance->daysPractisedIn30, 6);
    EXPECT_EQ(glance->currentRun, 3);
}

struct RunCase {
    QDate today;
    int run;
};

class CurrentRuns : public ProgressQueriesTest, public testing::WithParamInterface<RunCase> {};

TEST_P(CurrentRuns, CountTheDaysInARowUpToTodayOrYesterday) {
    ASSERT_EQ(StoreDays(Path(), kGerman, kGermanDays).toStdString(), "");
    const Result<Glance> glance = Reader()->GlanceAt(kGerman, Kind::Numbers, GetParam().today);
    ASSERT_TRUE(glance);
    EXPECT_EQ(glance->currentRun, GetParam().run)
        << GetParam().today.toString(Qt::ISODate).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Days, CurrentRuns,
    testing::Values(RunCase{kToday, 3},
                    // Not yet practised today: the run up to yesterday still stands.
                    RunCase{QDate(2026, 12, 17), 3},
                    // A day missed ends it.
                    RunCase{QDate(2026, 12, 23), 0}, RunCase{QDate(2026, 12, 9), 1},
                    // Days filed up to two days ahead (in a zone further east)
                    // count as today: the 20th on the 18th, the 14th on the 13th,
                    // the 10th of November on the 9th.
                    RunCase{QDate(2026, 12, 18), 1}, RunCase{QDate(2026, 12, 13), 2},
                    RunCase{QDate(2026, 11, 9), 1}, RunCase{QDate(2026, 11, 7), 0}));

TEST_F(ProgressQueriesTest, ALongRunIsCountedWhole) {
    std::vector<StoredDay> days;
    for (int back = 0; back < 1000; ++back) {
        days.push_back({kToday.addDays(-back), 1, 0});
    }
    days.push_back({kToday.addDays(-1001), 1, 0});
    ASSERT_EQ(StoreDays(Path(), kSpanish, days).toStdString(), "");
    const Result<Glance> glance = Reader()->GlanceAt(kSpanish, Kind::Numbers, kToday);
    ASSERT_TRUE(glance);
    EXPECT_EQ(glance->currentRun, 1000);
    EXPECT_EQ(glance->daysPractisedIn30, 30);
}

// Adds up one field over the periods; the member pointer lets the same fold serve answers and
// right. No periods give 0.
int Sum(const std::vector<PeriodFigures>& periods, int PeriodFigures::*field) {
    return std::accumulate(
        periods.begin(), periods.end(), 0,
        [field](int sum, const PeriodFigures& period) { return sum + period.*field; });
}

TEST_F(ProgressQueriesTest, SpansFoldTheirDaysIntoTheirPeriods) {
    ASSERT_EQ(StoreDays(Path(), kGerman, kGermanDays).toStdString(), "");
    std::unique_ptr<ProgressReader> reader = Reader();

    const Result<RangeFigures> days =
        reader->Range(kGerman, Kind::Numbers, Span::kLast30Days, kToday);
    ASSERT_TRUE(days);
    EXPECT_EQ(days->step, Step::kDay);
    EXPECT_EQ(days->first, QDate(2026, 11, 17));
    EXPECT_EQ(days->last, kToday);
    // Only the days with answers, oldest first; none after today.
    ASSERT_EQ(days->periods.size(), 6U);
    EXPECT_EQ(days->periods.front().start, QDate(2026, 11, 20));
    EXPECT_EQ(days->periods.back().start, kToday);
    EXPECT_EQ(days->periods.back().answers, 4);

    const Result<RangeFigures> weeks =
        reader->Range(kGerman, Kind::Numbers, Span::kLast12Months, kToday);
    ASSERT_TRUE(weeks);
    EXPECT_EQ(weeks->step, Step::kWeek);
    EXPECT_EQ(weeks->last, QDate(2026, 12, 14));
    EXPECT_EQ(weeks->first.dayOfWeek(), 1);
    ASSERT_EQ(weeks->periods.size(), 4U);
    // Saturday and last Tuesday are one week; Monday to today another.
    EXPECT_EQ(weeks->periods[2].start, QDate(2026, 12, 7));
    EXPECT_EQ(weeks->periods[2].answers, 3);
    EXPECT_EQ(weeks->periods[3].answers, 7);
    EXPECT_EQ(weeks->periods[3].right, 6);
    EXPECT_EQ(Sum(weeks->periods, &PeriodFigures::answers), 16);

    const Result<RangeFigures> all = reader->Range(kGerman, Kind::Numbers, Span::kAll, kToday);
    ASSERT_TRUE(all);
    EXPECT_EQ(all->step, Step::kDay);
    EXPECT_EQ(all->first, QDate(2026, 11, 10));
    EXPECT_EQ(Sum(all->periods, &PeriodFigures::answers), 16);
}

TEST_F(ProgressQueriesTest, YearsOfAnswersAreShownByTheMonth) {
    std::vector<StoredDay> days;
    for (QDate day = kToday.addYears(-3); day <= kToday; day = day.addDays(3)) {
        days.push_back({day, 2, 1});
    }
    ASSERT_EQ(StoreDays(Path(), kItalian, days).toStdString(), "");
    const Result<RangeFigures> all = Reader()->Range(kItalian, Kind::Numbers, Span::kAll, kToday);
    ASSERT_TRUE(all);
    EXPECT_EQ(all->step, Step::kMonth);
    EXPECT_EQ(all->first, QDate(2023, 12, 1));
    EXPECT_EQ(all->last, QDate(2026, 12, 1));
    EXPECT_EQ(all->periods.size(), 37U);
    EXPECT_EQ(Sum(all->periods, &PeriodFigures::answers), 3 * static_cast<int>(days.size()));
    EXPECT_EQ(Sum(all->periods, &PeriodFigures::right), 2 * static_cast<int>(days.size()));
}

TEST_F(ProgressQueriesTest, LanguagesAreThoseWithAnswersAndMissesComeMostFirst) {
    ASSERT_EQ(StoreDays(Path(), kSpanish, {{kToday, 1, 0}}).toStdString(), "");
    ASSERT_EQ(StoreDays(Path(), kGerman, kGermanDays).toStdString(), "");
    std::unique_ptr<ProgressReader> reader = Reader();
    const Result<std::vector<Language>> languages = reader->LanguagesWithAnswers();
    ASSERT_TRUE(languages);
    EXPECT_EQ(*languages, (std::vector<Language>{kGerman, kSpanish}));
    const Result<std::vector<MissedNumber>> missed = reader->MostMissed(kGerman, Kind::Numbers);
    ASSERT_TRUE(missed);
    ASSERT_EQ(missed->size(), 1U);
    EXPECT_EQ(missed->front().number, 7);
    EXPECT_EQ(missed->front().misses, 12);
}

TEST_F(ProgressQueriesTest, WithoutAFileTheReaderSaysNothingIsKept) {
    const Result<std::unique_ptr<ProgressReader>> opened = ProgressReader::Open(Path());
    ASSERT_FALSE(opened);
    EXPECT_EQ(opened.Error().message, "No progress has been kept yet.");
}

// Opening the window costs a few index lookups however many answers there
// are: no statement reads the answers' table or their totals' itself, and the
// most missed from the totals read their ten rows off the index, unsorted.
TEST_F(ProgressQueriesTest, EveryStatementIsAnsweredFromAnIndex) {
    ASSERT_EQ(StoreDays(Path(), kGerman, kGermanDays).toStdString(), "");
    const Result<std::vector<QString>> plans = Reader()->QueryPlans();
    ASSERT_TRUE(plans);
    ASSERT_FALSE(plans->empty());
    const QString seeks[] = {
        QStringLiteral("SEARCH answers USING COVERING INDEX"),
        QStringLiteral("SEARCH day_totals USING PRIMARY KEY"),
        QStringLiteral("SEARCH missed_totals USING COVERING INDEX missed_most"),
        QStringLiteral("SEARCH day_runs USING PRIMARY KEY"),
        QStringLiteral("SEARCH month_totals USING PRIMARY KEY")};
    std::set<QString> seeksMet;
    for (const QString& plan : *plans) {
        // A search seeks the language's rows in the index; a scan would read
        // all of them.
        bool seeksAnIndex = false;
        for (const QString& seek : seeks) {
            if (plan.contains(seek)) {
                seeksMet.insert(seek);
                seeksAnIndex = true;
            }
        }
        EXPECT_TRUE(seeksAnIndex) << plan.toStdString();
        for (const char* table :
             {"answers", "day_totals", "missed_totals", "day_runs", "month_totals"}) {
            EXPECT_FALSE(plan.contains(QStringLiteral("SCAN %1").arg(QLatin1String(table))))
                << plan.toStdString();
        }
        if (plan.contains(QStringLiteral("FROM missed_totals"))) {
            EXPECT_FALSE(plan.contains(QStringLiteral("TEMP B-TREE"))) << plan.toStdString();
        }
    }
    // The statements over the totals are among those asked.
    EXPECT_EQ(seeksMet.size(), std::size(seeks));
}

// ---- Answers filed in one time zone, read in another.

// An answer at a moment (UTC), right or wrong.
struct Moment {
    const char* utc;
    bool right;
};

// A learner answers in one zone, travels, maybe answers in the other, and
// opens My progress there at `now`: what the glance must show.
struct Trip {
    const char* name;
    const char* fromZone;
    std::vector<Moment> answeredThere;
    const char* toZone;
    std::vector<Moment> answeredHere;
    const char* now;
    Tally today;
    Tally thisWeek;
    Tally lastWeek;
    int daysPractisedIn30;
    int currentRun;
};

void PrintTo(const Trip& trip, std::ostream* out) {
    *out << trip.name;
}

qint64 Utc(const char* iso) {
    return QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate).toMSecsSinceEpoch();
}

// As the quiz files an answer: its moment in UTC, and its calendar day in
// the zone the program runs in.
AnswerRecord AnsweredAt(qint64 moment, int number, bool right) {
    return {.language = kSwedish,
            .number = number,
            .typed = std::to_string(right ? number : number + 1),
            .right = right,
            .answeredAtMs = moment,
            .localDay =
                QDateTime::fromMSecsSinceEpoch(moment).date().toString(Qt::ISODate).toStdString(),
            .seconds = 2.0,
            .upTo = 0,
            .steady = false,
            .review = false};
}

class TimeZones : public ProgressQueriesTest, public testing::WithParamInterface<Trip> {
  protected:
    TimeZones() {
        if (const char* zone = std::getenv("TZ")) {
            saved_ = zone;
        }
    }
    ~TimeZones() override {
        if (saved_) {
            qputenv("TZ", saved_->c_str());
        } else {
            qunsetenv("TZ");
        }
        ::tzset();
    }

    // The program's zone from now on, as a learner's machine changes it.
    static void UseZone(const char* zone) {
        qputenv("TZ", zone);
        ::tzset();
    }

    // One run of the program in `zone`, storing the answers.
    void AnswerIn(const char* zone, const std::vector<Moment>& moments) {
        UseZone(zone);
        auto store = OpenProgressStore(Path());
        ASSERT_TRUE(store) << store.Error().message;
        for (const Moment& moment : moments) {
            const Status recorded =
                (*store)->Record(AnsweredAt(Utc(moment.utc), ++answered_, moment.right), {});
            ASSERT_TRUE(recorded) << recorded.Error().message;
        }
    }

    [[nodiscard]] int Answered() const { return answered_; }

  private:
    std::optional<std::string> saved_;
    int answered_ = 0;
};

void ExpectTally(const Tally& shown, const Tally& expected, const char* what) {
    EXPECT_EQ(shown.answers, expected.answers) << what;
    EXPECT_EQ(shown.right, expected.right) << what;
}

// Every answer counts in the glance and in the charts, whatever zone it was
// filed in: one filed under a day later than today's is today's.
TEST_P(TimeZones, EveryAnswerCountsInEveryFigure) {
    const Trip& trip = GetParam();
    AnswerIn(trip.fromZone, trip.answeredThere);
    AnswerIn(trip.toZone, trip.answeredHere);
    if (HasFatalFailure()) {
        return;
    }
    UseZone(trip.toZone);
    const QDate today = QDateTime::fromMSecsSinceEpoch(Utc(trip.now)).date();
    std::unique_ptr<ProgressReader> reader = Reader();
    ASSERT_NE(reader, nullptr);

    const Result<Glance> glance = reader->GlanceAt(kSwedish, Kind::Numbers, today);
    ASSERT_TRUE(glance) << glance.Error().message;
    ExpectTally(glance->today, trip.today, "today");
    ExpectTally(glance->thisWeek, trip.thisWeek, "this week");
    ExpectTally(glance->lastWeek, trip.lastWeek, "last week");
    EXPECT_EQ(glance->daysPractisedIn30, trip.daysPractisedIn30);
    EXPECT_EQ(glance->currentRun, trip.currentRun);
    for (const Span span : {Span::kLast30Days, Span::kLast12Months, Span::kAll}) {
        const Result<RangeFigures> range = reader->Range(kSwedish, Kind::Numbers, span, today);
        ASSERT_TRUE(range) << range.Error().message;
        EXPECT_EQ(Sum(range->periods, &PeriodFigures::answers), Answered())
            << static_cast<int>(span);
        ASSERT_FALSE(range->periods.empty());
        EXPECT_LE(range->periods.back().start, range->last) << static_cast<int>(span);
    }
}

// Tokyo is UTC+9, Los Angeles UTC-8 in December; Kiritimati UTC+14, Pago
// Pago UTC-11. The 14th of December 2026 is a Monday.
INSTANTIATE_TEST_SUITE_P(Trips, TimeZones,
                         testing::Values(
                             // Thursday morning in Tokyo is still Wednesday in Los Angeles.
                             Trip{"WestAcrossMidnight",
                                  "Asia/Tokyo",
                                  {{"2026-12-14T00:30:00Z", true},
                                   {"2026-12-15T01:00:00Z", true},
                                   {"2026-12-16T23:30:00Z", true},
                                   {"2026-12-16T23:31:00Z", false},
                                   {"2026-12-16T23:32:00Z", true}},
                                  "America/Los_Angeles",
                                  {},
                                  "2026-12-17T05:00:00Z",
                                  {3, 2},
                                  {5, 4},
                                  {0, 0},
                                  3,
                                  3},
                             // And then answered on Wednesday in Los Angeles too.
                             Trip{"WestAcrossMidnightAndOn",
                                  "Asia/Tokyo",
                                  {{"2026-12-15T01:00:00Z", true}, {"2026-12-16T23:30:00Z", false}},
                                  "America/Los_Angeles",
                                  {{"2026-12-17T04:00:00Z", true}},
                                  "2026-12-17T05:00:00Z",
                                  {2, 1},
                                  {3, 2},
                                  {0, 0},
                                  2,
                                  2},
                             // Monday in Tokyo is Sunday in Los Angeles: this week is the one of
                             // the 14th.
                             Trip{"WestAcrossTheWeek",
                                  "Asia/Tokyo",
                                  {{"2026-12-10T03:00:00Z", true},
                                   {"2026-12-20T01:00:00Z", true},
                                   {"2026-12-20T23:00:00Z", true},
                                   {"2026-12-20T23:05:00Z", false}},
                                  "America/Los_Angeles",
                                  {},
                                  "2026-12-21T06:00:00Z",
                                  {3, 2},
                                  {3, 2},
                                  {1, 1},
                                  2,
                                  1},
                             // Wednesday afternoon in Los Angeles is Thursday morning in Tokyo.
                             Trip{"EastAcrossMidnight",
                                  "America/Los_Angeles",
                                  {{"2026-12-16T23:00:00Z", true}, {"2026-12-16T23:01:00Z", true}},
                                  "Asia/Tokyo",
                                  {{"2026-12-17T00:10:00Z", false}},
                                  "2026-12-17T00:30:00Z",
                                  {1, 0},
                                  {3, 2},
                                  {0, 0},
                                  2,
                                  2},
                             // Sunday evening in Los Angeles is Monday in Tokyo: last week's.
                             Trip{"EastAcrossTheWeek",
                                  "America/Los_Angeles",
                                  {{"2026-12-21T02:00:00Z", true}, {"2026-12-21T02:01:00Z", false}},
                                  "Asia/Tokyo",
                                  {},
                                  "2026-12-21T03:00:00Z",
                                  {0, 0},
                                  {0, 0},
                                  {2, 1},
                                  1,
                                  1},
                             // The furthest apart zones: Thursday just begun in Kiritimati is
                             // Tuesday still in Pago Pago.
                             Trip{"TwoDaysWest",
                                  "Pacific/Kiritimati",
                                  {{"2026-12-16T10:30:00Z", true}},
                                  "Pacific/Pago_Pago",
                                  {},
                                  "2026-12-16T10:45:00Z",
                                  {1, 1},
                                  {1, 1},
                                  {0, 0},
                                  1,
                                  1},
                             // And back: Tuesday's answer in Pago Pago is two days ago in
                             // Kiritimati, and the run it began is over.
                             Trip{"TwoDaysEast",
                                  "Pacific/Pago_Pago",
                                  {{"2026-12-16T10:30:00Z", true}},
                                  "Pacific/Kiritimati",
                                  {},
                                  "2026-12-16T10:45:00Z",
                                  {0, 0},
                                  {1, 1},
                                  {0, 0},
                                  1,
                                  0}),
                         [](const testing::TestParamInfo<Trip>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace tavro::progress
