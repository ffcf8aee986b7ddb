// What the "My progress" window reads from the progress file, summed up by
// SQLite over the stored answers' indexes: only the languages, the stretch
// of time and the few rows that are shown, so that opening the window takes
// as long over ten years of answers as over ten days.
#pragma once

#include "engine/kinds.h"
#include "engine/pattern_memory.h"
#include "engine/result.h"
#include "progress/sqlite_progress.h"
#include "speller/speller.h"

#include <QDate>
#include <QString>
#include <QVariantList>

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace tavro::progress {

class SqlConnection;
struct FigureStatements;

// The stretch of time the charts show.
enum class Span { kLast30Days, kLast12Months, kAll };
// How much time one bar of the charts stands for.
enum class Step { kDay, kWeek, kMonth };

// The answers of one day, week (from its Monday) or month (from its 1st).
struct PeriodFigures {
    QDate start;
    int answers = 0;
    int right = 0;
};

// The periods of a span: from `first` to `last` (the starts of the first and
// the last period), with only the periods that have answers, oldest first.
struct RangeFigures {
    Step step = Step::kDay;
    QDate first;
    QDate last;
    std::vector<PeriodFigures> periods;
};

// A number most often missed in one language and kind, and how often.
struct MissedNumber {
    int number = 0;
    int misses = 0;
};

struct Tally {
    int answers = 0;
    int right = 0;
};

// What a learner asks first: today, this week against last week, how many
// of the last 30 days had answers and how many days in a row up to today
// (or up to yesterday, while today has none yet) did. Each answer counts on
// the day it was filed under, where it was answered; one filed under a day
// up to two days after today (in a zone further east) counts as today's.
struct Glance {
    Tally today;
    Tally thisWeek;
    Tally lastWeek;
    int daysPractisedIn30 = 0;
    int currentRun = 0;
};

// A pattern practised in one language and kind, and how likely the learner
// recalls it at a moment.
struct PatternFigures {
    std::string_view id;
    std::string_view name; // Windows-1252, as the pattern table has it
    double recall = 0;     // 0 to 1
    bool due = false;      // recall has fallen below what practice keeps
};

// The start of the period of `step` that holds `day`: weeks begin on Monday.
QDate PeriodStart(QDate day, Step step);
// The period after the one that starts on `start`.
QDate NextPeriod(QDate start, Step step);
// The step of a span: days for the last 30 days, weeks for the last 12
// months; for all the answers from `firstDay`, the finest of the three that
// keeps the bars at about 60 or fewer.
Step StepOf(Span span, QDate firstDay, QDate today);

// Reads the progress file without writing it, over one connection that
// stays open while the window is.
class ProgressReader {
  public:
    // The failure's message is the learner's: no file yet, or it cannot be read.
    static Result<std::unique_ptr<ProgressReader>> Open(const QString& path);
    ~ProgressReader();
    ProgressReader(const ProgressReader&) = delete;
    ProgressReader& operator=(const ProgressReader&) = delete;

    // The program's languages that have answers, in the table's order.
    Result<std::vector<Language>> LanguagesWithAnswers();
    // The kinds of number the language has answers of, in the kinds'
    // table's order.
    Result<std::vector<Kind>> KindsWithAnswers(Language language);
    // The figures of one language and kind. All the answers span at least
    // the last seven days.
    Result<RangeFigures> Range(Language language, Kind kind, Span span, QDate today);
    Result<Glance> GlanceAt(Language language, Kind kind, QDate today);
    // At most ten, most missed first.
    Result<std::vector<MissedNumber>> MostMissed(Language language, Kind kind);
    // The patterns the language and kind's answers exercised, with their
    // recall at `nowMs`, least recalled first. Derived from the answers when
    // first asked, as the kept states and the answers after them give it.
    Result<std::vector<PatternFigures>> PatternsAt(Language language, Kind kind,
                                                   std::int64_t nowMs);
    // How SQLite means to run each of the reader's statements, over the
    // answers and over their totals, for the tests that keep them on the
    // indexes.
    Result<std::vector<QString>> QueryPlans();
    // Where the file turned out to be damaged: the figures are those of its
    // readable answers, and this says how many were kept and lost.
    [[nodiscard]] std::optional<SalvageCount> Damage() const { return damage_; }

  private:
    ProgressReader(std::unique_ptr<SqlConnection> connection, QString path);
    template <class Read> auto Retried(Read read) -> decltype(read());
    bool ReadFromCopy();
    Result<std::vector<Language>> ReadLanguages();
    Result<std::vector<Kind>> ReadKinds(Language language);
    Result<RangeFigures> ReadRange(Language language, Kind kind, Span span, QDate today);
    Result<Glance> ReadGlance(Language language, Kind kind, QDate today);
    Result<std::vector<MissedNumber>> ReadMostMissed(Language language, Kind kind);
    // From `from` to today, with the days filed ahead of today (in a zone
    // further east) counted as today.
    Result<std::vector<PeriodFigures>> Days(Language language, Kind kind, QDate from, QDate today);
    Result<std::vector<PeriodFigures>> MonthsOfTotals(Language language, Kind kind, QDate from,
                                                      QDate today);
    Result<std::vector<PeriodFigures>> PeriodsOfTotals(Language language, Kind kind, QDate from,
                                                       QDate today, Step step);
    Result<int> RunUpTo(Language language, Kind kind, QDate today);
    [[nodiscard]] QVariantList RunValues(Language language, Kind kind, QDate today) const;
    Result<const PatternMemory*> ReadPatterns();
    void CheckTotals();
    [[nodiscard]] const FigureStatements& Statements() const;

    std::unique_ptr<SqlConnection> connection_;
    QString path_;
    std::optional<SalvageCount> damage_;
    std::optional<PatternMemory> patterns_;
    bool totalsCount_ = false; // the day totals count every answer: read them
};

} // namespace tavro::progress
