#include "progress/progress_queries.h"

#include "engine/adaptive_draw.h"
#include "engine/patterns.h"
#include "progress/day_totals.h"
#include "progress/pattern_states.h"
#include "progress/progress_log.h"
#include "progress/sqlite_connection.h"
#include "speller/languages.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <utility>

namespace tavro::progress {
namespace {

// Each statement is answered from an index: of the answers (answers_by_day:
// language, kind, local_day, right; answers_missed: language, kind, right,
// number) without reading the rows themselves, or of the totals counted
// from them (day_totals.h), a row a day or a missed number, where the
// totals count every answer.
constexpr char kAnyAnswers[] = "SELECT EXISTS(SELECT 1 FROM answers WHERE language = ?)";
constexpr char kAnyOfKind[] =
    "SELECT EXISTS(SELECT 1 FROM answers WHERE language = ? AND kind = ?)";

} // namespace

// The statements that read the answers' figures, from the answers or from
// their totals.
struct FigureStatements {
    const char* firstDay;
    // The latest day with answers up to today (a day filed ahead of today's
    // counts as today), and how many days in a row up to it have answers:
    // SQLite steps back one index lookup per day.
    const char* runUpTo;
    const char* days;
    const char* mostMissed;
};

namespace {

constexpr FigureStatements kFromAnswers = {
    .firstDay = "SELECT MIN(local_day) FROM answers WHERE language = ? AND kind = ?",
    .runUpTo = "WITH RECURSIVE run(day) AS ("
               " SELECT min((SELECT MAX(local_day) FROM answers WHERE language = ? AND kind = ?"
               " AND local_day <= ?), ?)"
               " UNION ALL SELECT date(day, '-1 day') FROM run WHERE EXISTS(SELECT 1 FROM answers"
               " WHERE language = ? AND kind = ? AND local_day = date(run.day, '-1 day')))"
               " SELECT COUNT(day), MAX(day) FROM run",
    .days = "SELECT local_day, COUNT(*), SUM(right) FROM answers"
            " WHERE language = ? AND kind = ? AND local_day BETWEEN ? AND ?"
            " GROUP BY local_day ORDER BY local_day",
    .mostMissed = "SELECT number, COUNT(*) AS misses FROM answers"
                  " WHERE language = ? AND kind = ? AND right = 0 GROUP BY number"
                  " ORDER BY misses DESC, number LIMIT 10",
};

constexpr FigureStatements kFromTotals = {
    .firstDay = "SELECT MIN(local_day) FROM day_totals WHERE language = ? AND kind = ?",
    // The run that holds the latest day, or, where that is today without
    // answers of its own (they were filed ahead), the one that ends the day
    // before, and today.
    .runUpTo =
        "WITH latest(day) AS (SELECT min((SELECT MAX(local_day) FROM day_totals"
        " WHERE language = ? AND kind = ? AND local_day <= ?), ?))"
        " SELECT COALESCE((SELECT CASE WHEN last_day >= latest.day THEN"
        " CAST(julianday(latest.day) - julianday(first_day) AS INTEGER) + 1 END FROM day_runs"
        " WHERE language = ? AND kind = ? AND first_day <= latest.day"
        " ORDER BY first_day DESC LIMIT 1),"
        " 1 + COALESCE((SELECT CASE WHEN last_day >= date(latest.day, '-1 day') THEN"
        " CAST(julianday(latest.day) - julianday(first_day) AS INTEGER) END FROM day_runs"
        " WHERE language = ? AND kind = ? AND first_day <= date(latest.day, '-1 day')"
        " ORDER BY first_day DESC LIMIT 1), 0)), latest.day FROM latest",
    .days = "SELECT local_day, asked, right_answers FROM day_totals"
            " WHERE language = ? AND kind = ? AND local_day BETWEEN ? AND ?"
            " ORDER BY local_day",
    .mostMissed = "SELECT number, misses FROM missed_totals WHERE language = ? AND kind = ?"
                  " ORDER BY misses DESC, number LIMIT 10",
};

// The totals' days from the fourth value to the fifth folded into weeks
// (from their Monday) or months (from their 1st), each day placed no later
// than the first value, today. A day is a date where SQLite writes it back
// as it is: "+0 days" makes it carry a 30 February over into March.
// The months of the totals from the third value to before the fourth.
constexpr char kMonthsBefore[] = "SELECT month, asked, right_answers FROM month_totals"
                                 " WHERE language = ? AND kind = ? AND month >= ? AND month < ?"
                                 " ORDER BY month";

QString PeriodsOfTotalsStatement(bool weeks) {
    return QStringLiteral(
               "SELECT %1, SUM(asked), SUM(right_answers) FROM (SELECT min(local_day, ?) AS day,"
               " asked, right_answers FROM day_totals WHERE language = ? AND kind = ?"
               " AND local_day BETWEEN ? AND ? AND local_day = date(local_day, '+0 days'))"
               " GROUP BY 1 ORDER BY 1")
        .arg(weeks ? QStringLiteral("date(day, '-' || ((CAST(strftime('%w', day) AS INTEGER)"
                                    " + 6) % 7) || ' days')")
                   : QStringLiteral("substr(day, 1, 8) || '01'"));
}

// Weighed only for Span::kAll: up to 60 days are drawn as days, up to 420 as weeks, and more as
// months, whose number has no limit.
constexpr int kMostBars = 60;

// Each answer is filed under the learner's day where it was answered. A
// zone's day runs at most two days ahead of another's (UTC+14 against
// UTC-12), so an answer filed up to two days after today was answered in a
// zone further east, before now: today is where the present zone puts it.
// A day later still comes from a clock set wrong and waits for its day.
constexpr int kDaysAheadInAnotherZone = 2;

QString DayText(QDate day) {
    return day.toString(Qt::ISODate);
}

} // namespace

QDate PeriodStart(QDate day, Step step) {
    switch (step) {
    case Step::kDay:
        return day;
    case Step::kWeek:
        // Qt numbers Monday 1 to Sunday 7: Wednesday 2026-12-16 goes back 2 days to the 14th, a
        // Sunday goes back 6.
        return day.addDays(1 - day.dayOfWeek());
    case Step::kMonth:
        return {day.year(), day.month(), 1};
    }
    return day;
}

QDate NextPeriod(QDate start, Step step) {
    switch (step) {
    case Step::kDay:
        return start.addDays(1);
    case Step::kWeek:
        return start.addDays(7);
    case Step::kMonth:
        // Exact only from the 1st of a month: addMonths clips a day the next month lacks, so 31
        // January would give the end of February.
        return start.addMonths(1);
    }
    // A value outside the enum still moves on by a day, so a loop that steps through periods comes
    // to an end.
    return start.addDays(1);
}

Step StepOf(Span span, QDate firstDay, QDate today) {
    switch (span) {
    case Span::kLast30Days:
        return Step::kDay;
    case Span::kLast12Months:
        return Step::kWeek;
    case Span::kAll:
        break;
    }
    // Today counts too: a first day 59 days ago makes 60 days, the most that are still drawn as
    // days.
    const qint64 days = firstDay.daysTo(today) + 1;
    if (days <= kMostBars) {
        return Step::kDay;
    }
    // A first day in midweek can spread 420 days over 61 calendar weeks, one bar more than
    // kMostBars.
    if (days <= kMostBars * 7) {
        return Step::kWeek;
    }
    return Step::kMonth;
}

namespace {

Failure CannotRead(const QString& path, std::string detail) {
    return {
        .message =
            QStringLiteral("%1 cannot be read.").arg(QDir::toNativeSeparators(path)).toStdString(),
        .detail = std::move(detail)};
}

// The days' rows folded into the periods of `step`, oldest first.
std::vector<PeriodFigures> Folded(const std::vector<PeriodFigures>& days, Step step) {
    std::vector<PeriodFigures> periods;
    for (const PeriodFigures& day : days) {
        const QDate start = PeriodStart(day.start, step);
        // Comparing with the last period is enough because the days come sorted; unsorted days
        // would open the same period twice. With weeks, 3 answers on Monday 2026-12-14 and 5 on
        // the 16th fold into one period of 8.
        if (periods.empty() || periods.back().start != start) {
            periods.push_back({.start = start, .answers = 0, .right = 0});
        }
        periods.back().answers += day.answers;
        periods.back().right += day.right;
    }
    return periods;
}

void Add(Tally& tally, const PeriodFigures& day) {
    tally.answers += day.answers;
    tally.right += day.right;
}

} // namespace

ProgressReader::ProgressReader(std::unique_ptr<SqlConnection> connection, QString path)
    : connection_(std::move(connection)), path_(std::move(path)) {
    CheckTotals();
}

// Totals that do not count every answer (a file read through a copy brought
// up to this schema, answers written by another program) are passed over:
// the answers themselves are read.
void ProgressReader::CheckTotals() {
    const Result<bool> covered = TotalsCoverAnswers(*connection_);
    totalsCount_ = covered && *covered;
}

const FigureStatements& ProgressReader::Statements() const {
    return totalsCount_ ? kFromTotals : kFromAnswers;
}

// Defined here, where SqlConnection is a complete type: the header only declares it, and
// unique_ptr needs the full type to delete it.
ProgressReader::~ProgressReader() = default;

Result<std::unique_ptr<ProgressReader>> ProgressReader::Open(const QString& path) {
    Result<std::unique_ptr<SqlConnection>> connection = OpenToRead(path);
    if (!connection) {
        return Logged(Result<std::unique_ptr<ProgressReader>>(connection.Error()));
    }
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<ProgressReader>(new ProgressReader(std::move(*connection), path));
}

// A read that meets a damaged page is read again, once, from a private copy
// of every readable row.
template <class Read> auto ProgressReader::Retried(Read read) -> decltype(read()) {
    auto result = read();
    if (!result && !damage_ && IsDamage(result.Error()) && ReadFromCopy()) {
        result = read();
    }
    return result;
}

bool ProgressReader::ReadFromCopy() {
    Result<ReadableCopy> copy = CopyOfReadable(*connection_);
    if (!copy) {
        qCInfo(ProgressLog).noquote() << QString::fromStdString(copy.Error().detail);
        return false;
    }
    connection_ = std::move(copy->connection);
    damage_ = copy->count;
    CheckTotals();
    return true;
}

Result<std::vector<Language>> ProgressReader::LanguagesWithAnswers() {
    return Retried([this] { return ReadLanguages(); });
}

Result<std::vector<Kind>> ProgressReader::KindsWithAnswers(Language language) {
    return Retried([&] { return ReadKinds(language); });
}

Result<RangeFigures> ProgressReader::Range(Language language, Kind kind, Span span, QDate today) {
    return Retried([&] { return ReadRange(language, kind, span, today); });
}

Result<Glance> ProgressReader::GlanceAt(Language language, Kind kind, QDate today) {
    return Retried([&] { return ReadGlance(language, kind, today); });
}

Result<std::vector<MissedNumber>> ProgressReader::MostMissed(Language language, Kind kind) {
    return Retried([&] { return ReadMostMissed(language, kind); });
}

Result<std::vector<Language>> ProgressReader::ReadLanguages() {
    std::vector<Language> languages;
    for (int index = 0; index < kLanguageCount; ++index) {
        const auto language = static_cast<Language>(index);
        const Result<QVariant> any =
            connection_->Value(QString::fromLatin1(kAnyAnswers), {StoredCodeOf(language)});
        if (!any) {
            return Logged(Result<std::vector<Language>>(CannotRead(path_, any.Error().detail)));
        }
        if (any->toBool()) {
            languages.push_back(language);
        }
    }
    return languages;
}

Result<std::vector<Kind>> ProgressReader::ReadKinds(Language language) {
    std::vector<Kind> kinds;
    for (int index = 0; index < kKindCount; ++index) {
        const auto kind = static_cast<Kind>(index);
        const Result<QVariant> any = connection_->Value(
            QString::fromLatin1(kAnyOfKind), {StoredCodeOf(language), StoredCodeOf(kind)});
        if (!any) {
            return Logged(Result<std::vector<Kind>>(CannotRead(path_, any.Error().detail)));
        }
        if (any->toBool()) {
            kinds.push_back(kind);
        }
    }
    return kinds;
}

Result<std::vector<PeriodFigures>> ProgressReader::Days(Language language, Kind kind, QDate from,
                                                        QDate today) {
    std::vector<PeriodFigures> days;
    const Status read =
        connection_->EachRow(QString::fromLatin1(Statements().days),
                             {StoredCodeOf(language), StoredCodeOf(kind), DayText(from),
                              DayText(today.addDays(kDaysAheadInAnotherZone))},
                             [&days, today](const QSqlQuery& row) {
                                 const QDate day =
                                     QDate::fromString(row.value(0).toString(), Qt::ISODate);
                                 // A day that is not a date cannot be placed on the axis.
                                 if (!day.isValid()) {
                                     return;
                                 }
                                 const QDate placed = std::min(day, today);
                                 if (days.empty() || days.back().start != placed) {
                                     days.push_back({.start = placed, .answers = 0, .right = 0});
                                 }
                                 days.back().answers += row.value(1).toInt();
                                 days.back().right += row.value(2).toInt();
                             });
    if (!read) {
        return Logged(Result<std::vector<PeriodFigures>>(CannotRead(path_, read.Error().detail)));
    }
    return days;
}

Result<RangeFigures> ProgressReader::ReadRange(Language language, Kind kind, Span span,
                                               QDate today) {
    QDate from = today.addDays(-29);
    if (span == Span::kLast12Months) {
        from = today.addYears(-1).addDays(1);
    } else if (span == Span::kAll) {
        const Result<QVariant> first =
            connection_->Value(QString::fromLatin1(Statements().firstDay),
                               {StoredCodeOf(language), StoredCodeOf(kind)});
        if (!first) {
            return Logged(Result<RangeFigures>(CannotRead(path_, first.Error().detail)));
        }
        const QDate firstDay = QDate::fromString(first->toString(), Qt::ISODate);
        // At least a week: a day or two alone would be drawn as wide as the chart.
        from = std::min(firstDay.isValid() ? firstDay : today, today.addDays(-6));
    }
    RangeFigures range;
    range.step = StepOf(span, from, today);
    range.first = PeriodStart(from, range.step);
    range.last = PeriodStart(today, range.step);
    if (totalsCount_ && range.step == Step::kMonth) {
        Result<std::vector<PeriodFigures>> periods =
            MonthsOfTotals(language, kind, range.first, today);
        if (!periods) {
            return periods.Error();
        }
        range.periods = std::move(*periods);
        return range;
    }
    if (totalsCount_ && range.step == Step::kWeek) {
        Result<std::vector<PeriodFigures>> periods =
            PeriodsOfTotals(language, kind, range.first, today, range.step);
        if (!periods) {
            return periods.Error();
        }
        range.periods = std::move(*periods);
        return range;
    }
    const Result<std::vector<PeriodFigures>> days = Days(language, kind, range.first, today);
    if (!days) {
        return days.Error();
    }
    range.periods = Folded(*days, range.step);
    return range;
}

// The months before today's as the month totals keep them, and today's
// from its days, where the days filed ahead of today count as today's.
Result<std::vector<PeriodFigures>> ProgressReader::MonthsOfTotals(Language language, Kind kind,
                                                                  QDate from, QDate today) {
    const QDate thisMonth = PeriodStart(today, Step::kMonth);
    std::vector<PeriodFigures> periods;
    const Status read = connection_->EachRow(
        QString::fromLatin1(kMonthsBefore),
        {StoredCodeOf(language), StoredCodeOf(kind), DayText(from), DayText(thisMonth)},
        [&periods](const QSqlQuery& row) {
            periods.push_back({.start = QDate::fromString(row.value(0).toString(), Qt::ISODate),
                               .answers = row.value(1).toInt(),
                               .right = row.value(2).toInt()});
        });
    if (!read) {
        return Logged(Result<std::vector<PeriodFigures>>(CannotRead(path_, read.Error().detail)));
    }
    Result<std::vector<PeriodFigures>> current =
        PeriodsOfTotals(language, kind, std::max(from, thisMonth), today, Step::kMonth);
    if (!current) {
        return current.Error();
    }
    periods.insert(periods.end(), current->begin(), current->end());
    return periods;
}

// The weeks or months of the totals, folded by SQLite: ten years' days are
// read as 120 months. As Days() places them: a day filed ahead of today
// counts as today, and a day that is not a date is left out.
Result<std::vector<PeriodFigures>>
ProgressReader::PeriodsOfTotals(Language language, Kind kind, QDate from, QDate today, Step step) {
    std::vector<PeriodFigures> periods;
    const Status read = connection_->EachRow(
        PeriodsOfTotalsStatement(step == Step::kWeek),
        {DayText(today), StoredCodeOf(language), StoredCodeOf(kind), DayText(from),
         DayText(today.addDays(kDaysAheadInAnotherZone))},
        [&periods](const QSqlQuery& row) {
            periods.push_back({.start = QDate::fromString(row.value(0).toString(), Qt::ISODate),
                               .answers = row.value(1).toInt(),
                               .right = row.value(2).toInt()});
        });
    if (!read) {
        return Logged(Result<std::vector<PeriodFigures>>(CannotRead(path_, read.Error().detail)));
    }
    return periods;
}

// The run statement's values: the runs of the totals are asked once more for
// the run before today.
QVariantList ProgressReader::RunValues(Language language, Kind kind, QDate today) const {
    QVariantList values = {StoredCodeOf(language),
                           StoredCodeOf(kind),
                           DayText(today.addDays(kDaysAheadInAnotherZone)),
                           DayText(today),
                           StoredCodeOf(language),
                           StoredCodeOf(kind)};
    if (totalsCount_) {
        values << StoredCodeOf(language) << StoredCodeOf(kind);
    }
    return values;
}

// A run counts up to today, or up to yesterday while today has no answers
// yet; answers filed ahead of today count as today's.
Result<int> ProgressReader::RunUpTo(Language language, Kind kind, QDate today) {
    int days = 0;
    QDate latest;
    const Status read = connection_->EachRow(
        QString::fromLatin1(Statements().runUpTo), RunValues(language, kind, today),
        [&days, &latest](const QSqlQuery& row) {
            days = row.value(0).toInt();
            latest = QDate::fromString(row.value(1).toString(), Qt::ISODate);
        });
    if (!read) {
        return Logged(Result<int>(CannotRead(path_, read.Error().detail)));
    }
    return latest.isValid() && latest >= today.addDays(-1) ? days : 0;
}

Result<Glance> ProgressReader::ReadGlance(Language language, Kind kind, QDate today) {
    const QDate monday = PeriodStart(today, Step::kWeek);
    const QDate lastMonday = monday.addDays(-7);
    const QDate thirtyDaysAgo = today.addDays(-29);
    const Result<std::vector<PeriodFigures>> days =
        Days(language, kind, std::min(lastMonday, thirtyDaysAgo), today);
    if (!days) {
        return days.Error();
    }
    Glance glance;
    for (const PeriodFigures& day : *days) {
        if (day.start == today) {
            Add(glance.today, day);
        }
        if (day.start >= monday) {
            Add(glance.thisWeek, day);
        } else if (day.start >= lastMonday) {
            Add(glance.lastWeek, day);
        }
        if (day.start >= thirtyDaysAgo) {
            ++glance.daysPractisedIn30;
        }
    }
    const Result<int> run = RunUpTo(language, kind, today);
    if (!run) {
        return run.Error();
    }
    glance.currentRun = *run;
    return glance;
}

Result<std::vector<MissedNumber>> ProgressReader::ReadMostMissed(Language language, Kind kind) {
    std::vector<MissedNumber> missed;
    const Status read = connection_->EachRow(
        QString::fromLatin1(Statements().mostMissed), {StoredCodeOf(language), StoredCodeOf(kind)},
        [&missed](const QSqlQuery& row) {
            missed.push_back({.number = row.value(0).toInt(), .misses = row.value(1).toInt()});
        });
    if (!read) {
        return Logged(Result<std::vector<MissedNumber>>(CannotRead(path_, read.Error().detail)));
    }
    return missed;
}

Result<const PatternMemory*> ProgressReader::ReadPatterns() {
    if (!patterns_) {
        Result<DerivedPatterns> derived = DerivedForReading(*connection_);
        if (!derived) {
            return Logged(Result<const PatternMemory*>(CannotRead(path_, derived.Error().detail)));
        }
        patterns_ = std::move(derived->memory);
    }
    return &*patterns_;
}

Result<std::vector<PatternFigures>> ProgressReader::PatternsAt(Language language, Kind kind,
                                                               std::int64_t nowMs) {
    const Result<const PatternMemory*> memory = Retried([this] { return ReadPatterns(); });
    if (!memory) {
        return memory.Error();
    }
    std::vector<PatternFigures> figures;
    for (const auto& [key, state] : (*memory)->States()) {
        if (key.language != language || key.kind != kind) {
            continue;
        }
        const std::optional<PatternRef> pattern = PatternById(key.id);
        const double recall = (*memory)->Retrievability(state, nowMs);
        figures.push_back({.id = key.id,
                           .name = pattern ? pattern->name : key.id,
                           .recall = recall,
                           .due = recall < kDueBelow});
    }
    std::stable_sort(figures.begin(), figures.end(),
                     [](const PatternFigures& one, const PatternFigures& other) {
                         return one.recall < other.recall;
                     });
    return figures;
}

Result<std::vector<QString>> ProgressReader::QueryPlans() {
    const QVariantList dayValues = {0, 0, QStringLiteral("2026-01-01"),
                                    QStringLiteral("2026-12-31")};
    const QVariantList runValues = {
        0, 0, QStringLiteral("2027-01-02"), QStringLiteral("2026-12-31"), 0, 0};
    std::vector<std::pair<QString, QVariantList>> statements = {
        {QString::fromLatin1(kAnyAnswers), {0}},
        {QString::fromLatin1(kAnyOfKind), {0, 0}},
    };
    for (const FigureStatements* figures : {&kFromAnswers, &kFromTotals}) {
        QVariantList run = runValues;
        if (figures == &kFromTotals) {
            run << 0 << 0;
        }
        for (const auto& [statement, values] :
             {std::pair{figures->firstDay, QVariantList{0, 0}}, std::pair{figures->runUpTo, run},
              std::pair{figures->days, dayValues},
              std::pair{figures->mostMissed, QVariantList{0, 0}}}) {
            statements.emplace_back(QString::fromLatin1(statement), values);
        }
    }
    const QVariantList periodValues = {QStringLiteral("2026-12-31"), 0, 0,
                                       QStringLiteral("2016-01-01"), QStringLiteral("2027-01-02")};
    for (const bool weeks : {true, false}) {
        statements.emplace_back(PeriodsOfTotalsStatement(weeks), periodValues);
    }
    statements.emplace_back(
        QString::fromLatin1(kMonthsBefore),
        QVariantList{0, 0, QStringLiteral("2016-01-01"), QStringLiteral("2026-12-01")});
    std::vector<QString> plans;
    for (const auto& [statement, values] : statements) {
        QString plan = statement + QStringLiteral(":");
        const Status read =
            connection_->EachRow(QStringLiteral("EXPLAIN QUERY PLAN ") + statement, values,
                                 [&plan](const QSqlQuery& row) {
                                     plan += QStringLiteral(" | ") + row.value(3).toString();
                                 });
        if (!read) {
            return Logged(Result<std::vector<QString>>(CannotRead(path_, read.Error().detail)));
        }
        plans.push_back(plan);
    }
    return plans;
}

} // namespace tavro::progress
