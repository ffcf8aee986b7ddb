// What the progress window reads, on real SQLite files: the periods of each
// span, the glance figures, the current run of days, and that every
// statement is answered from an index.
#include "progress/progress_queries.h"
#include "tests/progress/stored_days.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <numeric>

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
// the last 30 and one before them; one day after today.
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
    const Result<Glance> glance = Reader()->GlanceAt(kGerman, kToday);
    ASSERT_TRUE(glance) << glance.Error().detail;
    EXPECT_EQ(glance->today.answers, 4);
    EXPECT_EQ(glance->today.right, 3);
    // Monday's 1, Tuesday's 2 and today's 4 answers make 7, with one wrong today. Sunday 20
    // December is in the same week, but its 18 answers lie after today and are left out.
    EXPECT_EQ(glance->thisWeek.answers, 7);
    EXPECT_EQ(glance->thisWeek.right, 6);
    EXPECT_EQ(glance->lastWeek.answers, 3);
    EXPECT_EQ(glance->lastWeek.right, 1);
    // The 30 days include today and so begin on 17 November, which leaves out 10 November.
    // Saturday counts as practised although both its answers were wrong.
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
    const Result<Glance> glance = Reader()->GlanceAt(kGerman, GetParam().today);
    ASSERT_TRUE(glance);
    EXPECT_EQ(glance->currentRun, GetParam().run)
        << GetParam().today.toString(Qt::ISODate).toStdString();
}

// The stored days stay the same and only today moves. On 13 December the run is Saturday's single
// day, since wrong answers count too and days after the given today do not. On 9 November nothing
// had been answered yet, so the run is 0.
INSTANTIATE_TEST_SUITE_P(
    Days, CurrentRuns,
    testing::Values(RunCase{kToday, 3},
                    // Not yet practised today: the run up to yesterday still stands.
                    RunCase{QDate(2026, 12, 17), 3},
                    // A day missed ends it.
                    RunCase{QDate(2026, 12, 18), 0}, RunCase{QDate(2026, 12, 13), 1},
                    RunCase{QDate(2026, 12, 9), 1}, RunCase{QDate(2026, 11, 9), 0}));

TEST_F(ProgressQueriesTest, ALongRunIsCountedWhole) {
    std::vector<StoredDay> days;
    for (int back = 0; back < 1000; ++back) {
        days.push_back({kToday.addDays(-back), 1, 0});
    }
    // The day 1000 back has no answers, so this older day must not join the run: counting all
    // practised days would give 1001, not 1000.
    days.push_back({kToday.addDays(-1001), 1, 0});
    ASSERT_EQ(StoreDays(Path(), kSpanish, days).toStdString(), "");
    const Result<Glance> glance = Reader()->GlanceAt(kSpanish, kToday);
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

    const Result<RangeFigures> days = reader->Range(kGerman, Span::kLast30Days, kToday);
    ASSERT_TRUE(days);
    EXPECT_EQ(days->step, Step::kDay);
    // 29 days before today, as both ends count. The range starts here even though the first day
    // with answers is 20 November.
    EXPECT_EQ(days->first, QDate(2026, 11, 17));
    EXPECT_EQ(days->last, kToday);
    // Only the days with answers, oldest first; none after today.
    ASSERT_EQ(days->periods.size(), 6U);
    EXPECT_EQ(days->periods.front().start, QDate(2026, 11, 20));
    EXPECT_EQ(days->periods.back().start, kToday);
    EXPECT_EQ(days->periods.back().answers, 4);

    const Result<RangeFigures> weeks = reader->Range(kGerman, Span::kLast12Months, kToday);
    ASSERT_TRUE(weeks);
    EXPECT_EQ(weeks->step, Step::kWeek);
    EXPECT_EQ(weeks->last, QDate(2026, 12, 14));
    EXPECT_EQ(weeks->first.dayOfWeek(), 1);
    // The weeks of 9 November, 16 November, 7 December and 14 December; the two empty weeks
    // between them get no entry.
    ASSERT_EQ(weeks->periods.size(), 4U);
    // Saturday and last Tuesday are one week; Monday to today another.
    EXPECT_EQ(weeks->periods[2].start, QDate(2026, 12, 7));
    EXPECT_EQ(weeks->periods[2].answers, 3);
    EXPECT_EQ(weeks->periods[3].answers, 7);
    EXPECT_EQ(weeks->periods[3].right, 6);
    // 5, 1, 3 and 7 answers. The 18 stored after today are in no week, and the sum would show a
    // day lost or counted twice.
    EXPECT_EQ(Sum(weeks->periods, &PeriodFigures::answers), 16);

    const Result<RangeFigures> all = reader->Range(kGerman, Span::kAll, kToday);
    ASSERT_TRUE(all);
    // 10 November to today is 37 days, under the limit of 60, so the bars stay daily.
    EXPECT_EQ(all->step, Step::kDay);
    EXPECT_EQ(all->first, QDate(2026, 11, 10));
    EXPECT_EQ(Sum(all->periods, &PeriodFigures::answers), 16);
}

TEST_F(ProgressQueriesTest, YearsOfAnswersAreShownByTheMonth) {
    std::vector<StoredDay> days;
    // A day in every three leaves no month empty, so the 37 periods run from December 2023 to
    // December 2026 without a gap. Each day holds two right answers and one wrong, hence the
    // factors 3 and 2 in the sums.
    for (QDate day = kToday.addYears(-3); day <= kToday; day = day.addDays(3)) {
        days.push_back({day, 2, 1});
    }
    ASSERT_EQ(StoreDays(Path(), kItalian, days).toStdString(), "");
    const Result<RangeFigures> all = Reader()->Range(kItalian, Span::kAll, kToday);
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
    const Result<std::vector<MissedNumber>> missed = reader->MostMissed(kGerman);
    ASSERT_TRUE(missed);
    ASSERT_EQ(missed->size(), 1U);
    EXPECT_EQ(missed->front().number, 7);
    // Saturday's 2, today's 1 and the 9 of 20 December: MostMissed takes no date, so misses after
    // today count as well.
    EXPECT_EQ(missed->front().misses, 12);
}

TEST_F(ProgressQueriesTest, WithoutAFileTheReaderSaysNothingIsKept) {
    const Result<std::unique_ptr<ProgressReader>> opened = ProgressReader::Open(Path());
    ASSERT_FALSE(opened);
    EXPECT_EQ(opened.Error().message, "No progress has been kept yet.");
}

// Opening the window costs a few index lookups however many answers there
// are: no statement reads the answers' table itself or sorts outside an index.
TEST_F(ProgressQueriesTest, EveryStatementIsAnsweredFromAnIndex) {
    ASSERT_EQ(StoreDays(Path(), kGerman, kGermanDays).toStdString(), "");
    const Result<std::vector<QString>> plans = Reader()->QueryPlans();
    ASSERT_TRUE(plans);
    // With no plans the loop would check nothing and the test would pass.
    ASSERT_FALSE(plans->empty());
    for (const QString& plan : *plans) {
        // A search seeks the language's rows in the index; a scan would read
        // all of them.
        EXPECT_TRUE(plan.contains(QStringLiteral("SEARCH answers USING COVERING INDEX")))
            << plan.toStdString();
        // A plan can hold several steps, so one that searches may still scan elsewhere; the text
        // also matches a scan over an index.
        EXPECT_FALSE(plan.contains(QStringLiteral("SCAN answers"))) << plan.toStdString();
    }
}

} // namespace
} // namespace tavro::progress
