// The day totals and missed numbers kept beside the answers, in real
// progress files: counted in each answer's own transaction, brought up from a
// file written by the store of schema version 3 (tests/progress/data), made
// again where they cannot be trusted, and counted in steps that a writer
// killed (SIGKILL) in the middle leaves whole. The totals are compared with
// the answers summed up here, row by row; the figures My progress reads from
// the totals with those it reads from the answers alone.
#include "progress/day_totals.h"
#include "progress/progress_queries.h"
#include "progress/sqlite_progress.h"
#include "tests/progress/test_sql.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace tavro::progress {
namespace {

class Sql : public test::Sql {
  public:
    explicit Sql(const QString& path) : test::Sql(path, QStringLiteral("day-totals-test")) {}
};

// (language, kind, day) → (asked, right); (language, kind, number) → misses.
using DayKey = std::tuple<int, int, std::string>;
using DayRows = std::map<DayKey, std::pair<std::int64_t, std::int64_t>>;
using MissKey = std::tuple<int, int, std::int64_t>;
using MissRows = std::map<MissKey, std::int64_t>;

struct Counted {
    DayRows days;
    MissRows misses;
    bool operator==(const Counted&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Counted& counted) {
    for (const auto& [key, figures] : counted.days) {
        out << std::get<0>(key) << '/' << std::get<1>(key) << '/' << std::get<2>(key) << ": "
            << figures.first << ' ' << figures.second << "; ";
    }
    for (const auto& [key, misses] : counted.misses) {
        out << std::get<0>(key) << '/' << std::get<1>(key) << " #" << std::get<2>(key) << ": "
            << misses << "; ";
    }
    return out;
}

template <class TakeRow> void EachRow(const QString& path, const QString& statement, TakeRow take) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "rows");
    db.setDatabaseName(path);
    if (db.open()) {
        QSqlQuery query(db);
        query.setForwardOnly(true);
        EXPECT_TRUE(query.exec(statement)) << statement.toStdString();
        while (query.next()) {
            take(query);
        }
    }
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase("rows");
}

// The answers up to `through` summed one by one, as the figures mean them.
Counted SummedAnswers(const QString& path, std::int64_t through = INT64_MAX) {
    Counted counted;
    EachRow(path,
            QStringLiteral("SELECT language, kind, local_day, right, number FROM answers"
                           " WHERE id <= %1")
                .arg(through),
            [&counted](const QSqlQuery& row) {
                const int language = row.value(0).toInt();
                const int kind = row.value(1).toInt();
                auto& day = counted.days[{language, kind, row.value(2).toString().toStdString()}];
                ++day.first;
                if (row.value(3).toInt() != 0) {
                    ++day.second;
                } else {
                    ++counted.misses[{language, kind, row.value(4).toLongLong()}];
                }
            });
    return counted;
}

Counted TotalsIn(const QString& path) {
    Counted counted;
    EachRow(
        path,
        QStringLiteral("SELECT language, kind, local_day, asked, right_answers FROM day_totals"),
        [&counted](const QSqlQuery& row) {
            counted.days[{row.value(0).toInt(), row.value(1).toInt(),
                          row.value(2).toString().toStdString()}] = {row.value(3).toLongLong(),
                                                                     row.value(4).toLongLong()};
        });
    EachRow(path, QStringLiteral("SELECT language, kind, number, misses FROM missed_totals"),
            [&counted](const QSqlQuery& row) {
                counted.misses[{row.value(0).toInt(), row.value(1).toInt(),
                                row.value(2).toLongLong()}] = row.value(3).toLongLong();
            });
    return counted;
}

std::int64_t ThroughIn(const QString& path) {
    return Sql(path).Value(QStringLiteral("SELECT through_answer FROM totals_rules")).toLongLong();
}

std::string RangeText(const Result<RangeFigures>& range) {
    if (!range) {
        return "failed: " + range.Error().detail;
    }
    std::ostringstream text;
    text << static_cast<int>(range->step) << ' ' << range->first.toString(Qt::ISODate).toStdString()
         << ' ' << range->last.toString(Qt::ISODate).toStdString() << ':';
    for (const PeriodFigures& period : range->periods) {
        text << ' ' << period.start.toString(Qt::ISODate).toStdString() << '=' << period.answers
             << '/' << period.right;
    }
    return text.str();
}

// Every figure My progress shows of every language and kind, on `today`.
std::string FiguresOf(const QString& path, QDate today) {
    Result<std::unique_ptr<ProgressReader>> reader = ProgressReader::Open(path);
    if (!reader) {
        return "no reader: " + reader.Error().message;
    }
    std::ostringstream text;
    const Result<std::vector<Language>> languages = (*reader)->LanguagesWithAnswers();
    for (const Language language : languages ? *languages : std::vector<Language>{}) {
        const Result<std::vector<Kind>> kinds = (*reader)->KindsWithAnswers(language);
        for (const Kind kind : kinds ? *kinds : std::vector<Kind>{}) {
            text << "\n" << StoredCodeOf(language) << '/' << StoredCodeOf(kind) << "\n";
            for (const Span span : {Span::kAll, Span::kLast12Months, Span::kLast30Days}) {
                text << "  " << RangeText((*reader)->Range(language, kind, span, today)) << "\n";
            }
            const Result<Glance> glance = (*reader)->GlanceAt(language, kind, today);
            if (glance) {
                text << "  glance " << glance->today.answers << '/' << glance->today.right << ' '
                     << glance->thisWeek.answers << '/' << glance->thisWeek.right << ' '
                     << glance->lastWeek.answers << '/' << glance->lastWeek.right << ' '
                     << glance->daysPractisedIn30 << ' ' << glance->currentRun << "\n";
            }
            const Result<std::vector<MissedNumber>> missed = (*reader)->MostMissed(language, kind);
            text << "  missed";
            for (const MissedNumber& number : missed ? *missed : std::vector<MissedNumber>{}) {
                text << ' ' << number.number << 'x' << number.misses;
            }
            text << "\n";
        }
    }
    return text.str();
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

AnswerRecord Answer(Language language, Kind kind, int number, bool right, const char* day) {
    return {.language = language,
            .number = number,
            .typed = right ? std::to_string(number) : std::to_string(number + 1),
            .right = right,
            .answeredAtMs = 1'785'000'000'000,
            .localDay = day,
            .seconds = 2.0,
            .kind = kind};
}

class DayTotals : public testing::Test {
  protected:
    [[nodiscard]] QString Path() const {
        return folder_.filePath(QStringLiteral("progress.sqlite"));
    }

    // `count` answers of every language and of two kinds over three years,
    // put in behind the store's back as another program could: the totals
    // do not count them.
    void FillBehindTheStore(int count) {
        { ASSERT_TRUE(OpenProgressStore(Path())); }
        ASSERT_TRUE(Sql(Path()).Exec(
            QStringLiteral(
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1)"
                " INSERT INTO answers(language, number, typed, right, answered_at_ms, local_day,"
                " seconds, up_to, steady, review, kind)"
                " SELECT i % 8, (i * 7919) % 50, '', i % 5 != 0, 1785000000000 + i * 1000,"
                " date('2024-01-01', '+' || ((i * 1100 / %1) + (i % 3)) || ' days'), 2.0, 0, 0,"
                " 0, (i / 7) % 2 FROM n")
                .arg(count)));
    }

    QTemporaryDir folder_;
};

// Each answer's transaction counts it: after every answer the totals are the
// answers summed, and go through the last one. A transaction that fails
// keeps neither the answer nor its count.
TEST_F(DayTotals, EachAnswerIsCountedInItsOwnTransaction) {
    const AnswerRecord answers[] = {
        Answer(kGerman, Kind::Numbers, 47, true, "2026-12-14"),
        Answer(kGerman, Kind::Numbers, 47, false, "2026-12-14"),
        // The same number of another kind, and of another language, apart.
        Answer(kGerman, Kind::Ordinal, 47, false, "2026-12-14"),
        Answer(kFrench, Kind::Numbers, 47, false, "2026-12-14"),
        // Missed again: one number, two misses.
        Answer(kGerman, Kind::Numbers, 47, false, "2026-12-15"),
        Answer(kGerman, Kind::Numbers, 12, true, "2026-12-16"),
        // Filed before a day already counted, in a zone further west.
        Answer(kGerman, Kind::Numbers, 9, false, "2026-12-13"),
    };
    auto opened = OpenProgressStore(Path());
    ASSERT_TRUE(opened) << opened.Error().message;
    std::int64_t stored = 0;
    for (const AnswerRecord& answer : answers) {
        ASSERT_TRUE((*opened)->Record(answer, {}));
        ++stored;
        EXPECT_EQ(TotalsIn(Path()), SummedAnswers(Path())) << "after answer " << stored;
        EXPECT_EQ(ThroughIn(Path()), stored);
    }
    const Counted before = TotalsIn(Path());
    ASSERT_TRUE(
        Sql(Path()).Exec(QStringLiteral("CREATE TRIGGER refused BEFORE INSERT ON missed_totals"
                                        " BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    EXPECT_FALSE((*opened)->Record(Answer(kGerman, Kind::Numbers, 33, false, "2026-12-16"), {}));
    EXPECT_EQ(Sql(Path()).Value(QStringLiteral("SELECT COUNT(*) FROM answers")).toInt(), stored);
    EXPECT_EQ(TotalsIn(Path()), before);
    ASSERT_TRUE(Sql(Path()).Exec(QStringLiteral("DROP TRIGGER refused")));
    ASSERT_TRUE((*opened)->Record(Answer(kGerman, Kind::Numbers, 33, false, "2026-12-16"), {}));
    EXPECT_EQ(TotalsIn(Path()), SummedAnswers(Path()));
    EXPECT_EQ(ThroughIn(Path()), stored + 1);
}

// A file the store of version 3 wrote: brought up, every answer, queue item
// and pattern state kept as it was (the patterns' rules may have moved on
// since, and their states be derived again, to the same values for answers
// the new rules read alike), its answers counted at the first
// opening, and every figure the window shows the same as read from the
// answers of the file as it was.
TEST_F(DayTotals, AVersionThreeFileIsBroughtUpAndItsAnswersCounted) {
    const QString older = folder_.filePath(QStringLiteral("older.sqlite"));
    for (const QString& copy : {Path(), older}) {
        ASSERT_TRUE(QFile::copy(QStringLiteral(TAVRO_V3_FILE), copy));
        QFile(copy).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    const auto rowsOf = [](const QString& path) {
        std::vector<std::string> rows;
        for (const char* statement :
             {"SELECT * FROM answers ORDER BY id", "SELECT * FROM review_queue ORDER BY rowid",
              "SELECT * FROM pattern_states ORDER BY language, kind, pattern"}) {
            EachRow(path, QString::fromLatin1(statement), [&rows](const QSqlQuery& row) {
                std::string text;
                for (int column = 0; column < row.record().count(); ++column) {
                    text += row.value(column).toString().toStdString() + "|";
                }
                rows.push_back(text);
            });
        }
        return rows;
    };
    {
        Sql sql(Path());
        ASSERT_EQ(sql.Value(QStringLiteral("PRAGMA user_version")).toInt(), 3);
    }
    const std::vector<std::string> rowsBefore = rowsOf(Path());
    ASSERT_FALSE(rowsBefore.empty());
    const QDate today(2026, 12, 16);
    // Read before it is brought up: from a private copy, from its answers.
    const std::string fromAnswers = FiguresOf(older, today);
    { ASSERT_TRUE(OpenProgressStore(Path())); }
    {
        Sql sql(Path());
        EXPECT_EQ(sql.Value(QStringLiteral("PRAGMA user_version")).toInt(), 4);
        EXPECT_EQ(sql.Value(QStringLiteral("PRAGMA integrity_check")).toString(), "ok");
        EXPECT_EQ(sql.Value(QStringLiteral("SELECT version FROM totals_rules")).toInt(),
                  kTotalsRulesVersion);
    }
    EXPECT_EQ(rowsOf(Path()), rowsBefore);
    EXPECT_EQ(TotalsIn(Path()), SummedAnswers(Path()));
    EXPECT_EQ(ThroughIn(Path()),
              Sql(Path()).Value(QStringLiteral("SELECT MAX(id) FROM answers")).toLongLong());
    EXPECT_EQ(FiguresOf(Path(), today), fromAnswers);
    EXPECT_NE(fromAnswers.find("missed 47x"), std::string::npos) << fromAnswers;
    // The older file was only read.
    EXPECT_EQ(Sql(older).Value(QStringLiteral("PRAGMA user_version")).toInt(), 3);
}

// Totals that cannot be trusted are passed over by the window, which reads
// the answers, and made again at the store's next opening.
struct Untrusted {
    const char* name;
    std::vector<const char*> statements;
};

void PrintTo(const Untrusted& untrusted, std::ostream* out) {
    *out << untrusted.name;
}

class UntrustedTotals : public DayTotals, public testing::WithParamInterface<Untrusted> {};

TEST_P(UntrustedTotals, AreReadPastAndMadeAgain) {
    FillBehindTheStore(20'000);
    // Counted first, so that what follows finds totals to distrust.
    { ASSERT_TRUE(OpenProgressStore(Path())); }
    ASSERT_EQ(TotalsIn(Path()), SummedAnswers(Path()));
    for (const char* statement : GetParam().statements) {
        ASSERT_TRUE(Sql(Path()).Exec(QString::fromLatin1(statement))) << statement;
    }
    const QDate today(2027, 1, 10);
    const std::string figures = FiguresOf(Path(), today);
    { ASSERT_TRUE(OpenProgressStore(Path())); }
    EXPECT_EQ(TotalsIn(Path()), SummedAnswers(Path()));
    EXPECT_EQ(ThroughIn(Path()),
              Sql(Path()).Value(QStringLiteral("SELECT MAX(id) FROM answers")).toLongLong());
    EXPECT_EQ(FiguresOf(Path(), today), figures);
}

// Each case leaves counts that differ from the answers, so that totals read
// as they are would show other figures.
INSTANTIATE_TEST_SUITE_P(
    Files, UntrustedTotals,
    testing::Values(
        Untrusted{"missing",
                  {"DELETE FROM totals_rules", "UPDATE day_totals SET asked = asked + 5"}},
        Untrusted{"ofOtherRules",
                  {"UPDATE totals_rules SET version = version + 1",
                   "UPDATE missed_totals SET misses = misses * 2"}},
        Untrusted{"aheadOfTheAnswers",
                  {"UPDATE totals_rules SET through_answer = through_answer + 100",
                   "UPDATE day_totals SET right_answers = 0"}},
        Untrusted{"behindTheAnswers",
                  {"INSERT INTO answers(language, number, typed, right, answered_at_ms,"
                   " local_day, seconds, up_to, steady, review, kind)"
                   " SELECT language, number, typed, 0, answered_at_ms, '2027-01-09', seconds,"
                   " up_to, steady, review, kind FROM answers WHERE id <= 3000"}}),
    [](const testing::TestParamInfo<Untrusted>& info) { return info.param.name; });

// The window's figures from the totals are those from the answers alone,
// whatever day it is opened on: weeks from Monday, months from the 1st, a
// span's first and last periods, days filed ahead of today, a day that is
// not a date.
TEST_F(DayTotals, TheWindowsFiguresAreThoseOfTheAnswers) {
    FillBehindTheStore(30'000);
    ASSERT_TRUE(Sql(Path()).Exec(QStringLiteral(
        "INSERT INTO answers(language, number, typed, right, answered_at_ms, local_day, seconds,"
        " up_to, steady, review, kind) VALUES (1, 5, '', 0, 0, '2026-02-30', 2.0, 0, 0, 0, 0),"
        " (1, 6, '', 1, 0, '2026-13-01', 2.0, 0, 0, 0, 0)")));
    const QString fromAnswers = folder_.filePath(QStringLiteral("answers.sqlite"));
    ASSERT_TRUE(QFile::copy(Path(), fromAnswers));
    { ASSERT_TRUE(OpenProgressStore(Path())); }
    ASSERT_EQ(TotalsIn(Path()), SummedAnswers(Path()));
    ASSERT_EQ(TotalsIn(fromAnswers), Counted{});
    for (const QDate today : {QDate(2027, 1, 4), QDate(2027, 1, 10), QDate(2026, 12, 1),
                              QDate(2025, 3, 31), QDate(2024, 2, 29), QDate(2024, 1, 2)}) {
        const std::vector<std::string> figures = Lines(FiguresOf(Path(), today));
        const std::vector<std::string> expected = Lines(FiguresOf(fromAnswers, today));
        ASSERT_EQ(figures.size(), expected.size()) << today.toString().toStdString();
        for (std::size_t line = 0; line < figures.size(); ++line) {
            EXPECT_EQ(figures[line], expected[line])
                << today.toString().toStdString() << ", line " << line;
        }
    }
}

// Days answered in any order, one answer's transaction at a time: the
// current run the glance says is the learner's run of days up to today (or
// yesterday), as read from the answers alone too. Days are counted from
// today, 2026-12-16; one ahead of it was filed further east.
struct DaysInOrder {
    const char* name;
    std::vector<int> days;
    int run;
};

void PrintTo(const DaysInOrder& order, std::ostream* out) {
    *out << order.name;
}

class RunsOfDays : public DayTotals, public testing::WithParamInterface<DaysInOrder> {};

TEST_P(RunsOfDays, AreTheDaysInARowWhateverTheOrderAnswered) {
    const QDate today(2026, 12, 16);
    {
        auto opened = OpenProgressStore(Path());
        ASSERT_TRUE(opened) << opened.Error().message;
        for (const int day : GetParam().days) {
            const std::string text = today.addDays(day).toString(Qt::ISODate).toStdString();
            ASSERT_TRUE(
                (*opened)->Record(Answer(kDutch, Kind::Numbers, 5, true, text.c_str()), {}));
        }
    }
    const QString fromAnswers = folder_.filePath(QStringLiteral("answers.sqlite"));
    ASSERT_TRUE(QFile::copy(Path(), fromAnswers));
    ASSERT_TRUE(Sql(fromAnswers).Exec(QStringLiteral("DELETE FROM totals_rules")));
    for (const QString& path : {Path(), fromAnswers}) {
        Result<std::unique_ptr<ProgressReader>> reader = ProgressReader::Open(path);
        ASSERT_TRUE(reader) << reader.Error().message;
        const Result<Glance> glance = (*reader)->GlanceAt(kDutch, Kind::Numbers, today);
        ASSERT_TRUE(glance) << glance.Error().detail;
        EXPECT_EQ(glance->currentRun, GetParam().run) << path.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Orders, RunsOfDays,
    testing::Values(DaysInOrder{"inOrder", {-3, -2, -1, 0}, 4},
                    DaysInOrder{"aGapFilledLater", {-2, 0, -1}, 3},
                    DaysInOrder{"eachBeforeTheLast", {0, -1, -2, -3}, 4},
                    DaysInOrder{"twoGapsFilled", {0, -2, -4, -1, -3}, 5},
                    DaysInOrder{"upToYesterday", {-1, -3, -2}, 3},
                    DaysInOrder{"aheadOfTodayAndYesterday", {1, -1}, 2},
                    DaysInOrder{"aGapLeft", {-5, -3, 0, -1, -4}, 2},
                    DaysInOrder{"runsJoinedTwice", {-3, -1, -2, -6, -4, -5}, 6},
                    DaysInOrder{"endedBeforeYesterday", {-4, -3, -2}, 0}),
    [](const testing::TestParamInfo<DaysInOrder>& info) { return info.param.name; });

// Killed (SIGKILL) while it counts a long history in steps: every step that
// was committed counts exactly the answers up to its last one, every answer
// is there, and the next start goes on to the end.
TEST_F(DayTotals, ACountKilledInTheMiddleLosesNothing) {
    constexpr int kAnswers = 300'000;
    FillBehindTheStore(kAnswers);
    ASSERT_TRUE(Sql(Path()).Exec(QStringLiteral("DELETE FROM totals_rules")));
    bool killedInTheMiddle = false;
    for (int start = 0; start < 6 && ThroughIn(Path()) < kAnswers; ++start) {
        const std::int64_t before = ThroughIn(Path());
        QProcess writer;
        writer.start(QStringLiteral(TAVRO_PROGRESS_WRITER), {Path(), QStringLiteral("open")});
        ASSERT_TRUE(writer.waitForStarted(60000));
        // Killed once a step beyond the last start's has been committed.
        QElapsedTimer waited;
        waited.start();
        while (writer.state() == QProcess::Running && ThroughIn(Path()) <= before &&
               waited.elapsed() < 120'000) {
            writer.waitForFinished(5);
        }
        const bool running = writer.state() == QProcess::Running;
        writer.kill();
        // It may have ended on its own meanwhile.
        ASSERT_TRUE(writer.waitForFinished(60000) || writer.state() == QProcess::NotRunning);
        const std::int64_t through = ThroughIn(Path());
        killedInTheMiddle = killedInTheMiddle || (running && through < kAnswers);
        Sql sql(Path());
        EXPECT_EQ(sql.Value(QStringLiteral("PRAGMA integrity_check")).toString(), "ok");
        EXPECT_EQ(sql.Value(QStringLiteral("SELECT COUNT(*) FROM answers")).toInt(), kAnswers);
        EXPECT_EQ(TotalsIn(Path()), SummedAnswers(Path(), through)) << "through " << through;
    }
    EXPECT_TRUE(killedInTheMiddle) << "every count ended before it was killed";
    { ASSERT_TRUE(OpenProgressStore(Path())); }
    EXPECT_EQ(ThroughIn(Path()), kAnswers);
    EXPECT_EQ(TotalsIn(Path()), SummedAnswers(Path()));
}

} // namespace
} // namespace tavro::progress
