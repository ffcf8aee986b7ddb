// The patterns' memory in real progress files: derived from the answers
// the file holds (an older file's included), moved with each answer in its
// own transaction, rebuilt when the rules change, and a rebuild killed
// (SIGKILL) in the middle that loses nothing and is finished by the next
// start. The states are compared with the engine's memory replaying the
// same answers (itself checked against FSRS-6's reference vectors), or
// with the states of the same file rebuilt without interruption.
#include "engine/pattern_memory.h"
#include "progress/sqlite_progress.h"
#include "tests/progress/test_sql.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace tavro::progress {
namespace {

class Sql : public test::Sql {
  public:
    explicit Sql(const QString& path) : test::Sql(path, QStringLiteral("patterns-test")) {}
};

using StateRows = std::map<std::tuple<int, int, std::string>, std::vector<double>>;

StateRows StatesIn(const QString& path) {
    StateRows rows;
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "states");
    db.setDatabaseName(path);
    if (db.open()) {
        QSqlQuery query(db);
        query.exec(QStringLiteral("SELECT language, kind, pattern, stability, difficulty, last_ms,"
                                  " last_day, reviews FROM pattern_states"));
        while (query.next()) {
            rows[{query.value(0).toInt(), query.value(1).toInt(),
                  query.value(2).toString().toStdString()}] = {
                query.value(3).toDouble(), query.value(4).toDouble(), query.value(5).toDouble(),
                query.value(6).toDouble(), query.value(7).toDouble()};
        }
    }
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase("states");
    return rows;
}

// The states the engine derives from the file's answers, in the file's
// order, as rows.
StateRows ReplayedFrom(const QString& path) {
    PatternMemory memory;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "replay");
        db.setDatabaseName(path);
        EXPECT_TRUE(db.open());
        QSqlQuery query(db);
        query.exec(QStringLiteral("SELECT language, kind, number, typed, right, answered_at_ms,"
                                  " local_day, seconds FROM answers ORDER BY id"));
        while (query.next()) {
            memory.Apply({.language = static_cast<Language>(query.value(0).toInt()),
                          .kind = *KindOfStoredCode(query.value(1).toInt()),
                          .asked = query.value(2).toLongLong(),
                          .right = query.value(4).toBool(),
                          .answered = AnsweredValue(static_cast<Language>(query.value(0).toInt()),
                                                    *KindOfStoredCode(query.value(1).toInt()),
                                                    query.value(3).toString().toStdString()),
                          .seconds = query.value(7).toDouble(),
                          .atMs = query.value(5).toLongLong(),
                          .day = *DayNumber(query.value(6).toString().toStdString())});
        }
    }
    QSqlDatabase::removeDatabase("replay");
    StateRows rows;
    for (const auto& [key, state] : memory.States()) {
        rows[{StoredCodeOf(key.language), StoredCodeOf(key.kind), std::string(key.id)}] = {
            state.memory.stability, state.memory.difficulty, static_cast<double>(state.lastMs),
            static_cast<double>(state.lastDay), static_cast<double>(state.reviews)};
    }
    return rows;
}

AnswerRecord Answer(Language language, int number, const std::string& typed, std::string day,
                    std::int64_t atMs, double seconds = 2.5, Kind kind = Kind::Numbers) {
    return {.language = language,
            .number = number,
            .typed = typed,
            .right = typed == std::to_string(number),
            .answeredAtMs = atMs,
            .localDay = std::move(day),
            .seconds = seconds,
            .kind = kind};
}

class PatternStore : public testing::Test {
  protected:
    [[nodiscard]] QString Path() const {
        return folder_.filePath(QStringLiteral("progress.sqlite"));
    }

    // `count` answers of every language, kind Numbers, a day apart in
    // groups, in one statement as another program could write them.
    void Fill(int count) {
        { ASSERT_TRUE(OpenProgressStore(Path())); }
        Sql sql(Path());
        ASSERT_TRUE(sql.Exec(
            QStringLiteral(
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1)"
                " INSERT INTO answers(language, number, typed, right, answered_at_ms, local_day,"
                " seconds, up_to, steady, review, kind)"
                " SELECT i % 8, (i * 7919) % 1000, CASE WHEN i % 5 = 0 THEN"
                " CAST((i * 7919) % 1000 + 1 AS TEXT) ELSE CAST((i * 7919) % 1000 AS TEXT) END,"
                " i % 5 != 0, 1785000000000 + i * 1000, date('2026-06-01', '+' || (i * 200 / %1)"
                " || ' days'), 2.0 + (i % 3), 0, 0, 0, 0 FROM n")
                .arg(count)));
        // As a file whose states were never derived.
        ASSERT_TRUE(sql.Exec(QStringLiteral("DELETE FROM pattern_rules")));
    }

    QTemporaryDir folder_;
};

TEST_F(PatternStore, EachAnswerMovesItsPatternsInItsOwnTransaction) {
    auto opened = OpenProgressStore(Path());
    ASSERT_TRUE(opened) << opened.Error().message;
    ProgressStore& store = **opened;
    ASSERT_NE(store.Patterns(), nullptr);
    EXPECT_TRUE(store.Patterns()->States().empty());
    const std::int64_t day = 1'785'000'000'000;
    ASSERT_TRUE(store.Record(Answer(kGerman, 74, "47", "2026-07-25", day), {}));
    ASSERT_TRUE(store.Record(Answer(kGerman, 74, "74", "2026-07-25", day + 60'000), {}));
    ASSERT_TRUE(store.Record(Answer(kGerman, 21, "21", "2026-07-27", day + 2 * 86'400'000), {}));
    ASSERT_TRUE(
        store.Record(Answer(kFrench, 21, "21e", "2026-07-27", day, 2.5, Kind::Ordinal), {}));
    const StateRows stored = StatesIn(Path());
    EXPECT_EQ(stored, ReplayedFrom(Path()));
    // The swapped answer rated units before tens Again, the others Good.
    const auto& inversion = stored.at({1, 0, "de.units-before-tens"});
    const auto& units = stored.at({1, 0, "de.units"});
    EXPECT_LT(inversion[0], units[0]);
    EXPECT_EQ(inversion[4], 3.0);
    EXPECT_EQ(stored.count({3, 1, "fr.ordinals"}), 1U);
    Sql sql(Path());
    EXPECT_EQ(sql.Value(QStringLiteral("SELECT through_answer FROM pattern_rules")).toInt(), 4);
    EXPECT_EQ(sql.Value(QStringLiteral("SELECT version FROM pattern_rules")).toInt(),
              kPatternRulesVersion);
}

// The file of version 1 (tests/progress/data): brought up to this schema,
// its answers give the states at the first opening.
TEST_F(PatternStore, AnOlderFilesAnswersGiveItsStatesAtTheFirstOpening) {
    ASSERT_TRUE(QFile::copy(QStringLiteral(TAVRO_V1_FILE), Path()));
    QFile(Path()).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    auto opened = OpenProgressStore(Path());
    ASSERT_TRUE(opened) << opened.Error().message;
    const StateRows stored = StatesIn(Path());
    EXPECT_FALSE(stored.empty());
    EXPECT_EQ(stored, ReplayedFrom(Path()));
    EXPECT_EQ((*opened)->Patterns()->States().size(), stored.size());
    Sql sql(Path());
    EXPECT_EQ(sql.Value(QStringLiteral("PRAGMA user_version")).toInt(), kSchemaVersion);
}

// States of other rules (an older version's), or missing, are rebuilt; the
// answers are never touched.
TEST_F(PatternStore, StatesOfOtherRulesAreRebuiltFromTheAnswers) {
    Fill(5'000);
    { ASSERT_TRUE(OpenProgressStore(Path())); }
    const StateRows rebuilt = StatesIn(Path());
    ASSERT_EQ(rebuilt, ReplayedFrom(Path()));
    {
        Sql sql(Path());
        ASSERT_TRUE(sql.Exec(QStringLiteral("UPDATE pattern_rules SET version = version - 1")));
        ASSERT_TRUE(sql.Exec(QStringLiteral("UPDATE pattern_states SET stability = 999")));
        ASSERT_TRUE(sql.Exec(
            QStringLiteral("INSERT INTO pattern_states VALUES (0, 0, 'en.gone', 1, 1, 0, 0, 1)")));
    }
    std::vector<std::pair<std::int64_t, std::int64_t>> shown;
    auto opened = OpenProgressStore(Path(), [&shown](std::int64_t applied, std::int64_t total) {
        shown.emplace_back(applied, total);
    });
    ASSERT_TRUE(opened) << opened.Error().message;
    EXPECT_EQ(StatesIn(Path()), rebuilt);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), std::make_pair(std::int64_t{5'000}, std::int64_t{5'000}));
    Sql sql(Path());
    EXPECT_EQ(sql.Value(QStringLiteral("SELECT COUNT(*) FROM answers")).toInt(), 5'000);
}

// Clock times answered while their patterns were not yet rated: states of
// the rules before them are rebuilt at the next opening, and each wrong
// time, read as the language writes a time, rates Again what it missed.
TEST_F(PatternStore, ClockTimesStoredUnderEarlierRulesAreRatedAtTheNextOpening) {
    const std::int64_t day = 1'785'000'000'000;
    {
        auto opened = OpenProgressStore(Path());
        ASSERT_TRUE(opened) << opened.Error().message;
        // halb vier (3:30) taken for 4:30; Viertel vor vier (3:45) for 16:15
        ASSERT_TRUE((*opened)->Record(
            Answer(kGerman, 210, "4:30", "2026-07-25", day, 3.0, Kind::ClockTime), {}));
        ASSERT_TRUE((*opened)->Record(
            Answer(kGerman, 225, "16:15 Uhr", "2026-07-25", day + 60'000, 3.0, Kind::ClockTime),
            {}));
        ASSERT_TRUE((*opened)->Record(Answer(kGerman, 74, "74", "2026-07-25", day + 120'000), {}));
    }
    {
        // As the rules before clock times kept them: none of theirs.
        Sql sql(Path());
        ASSERT_TRUE(sql.Exec(QStringLiteral("UPDATE pattern_rules SET version = version - 1")));
        ASSERT_TRUE(sql.Exec(QStringLiteral("DELETE FROM pattern_states WHERE kind = %1")
                                 .arg(StoredCodeOf(Kind::ClockTime))));
    }
    auto opened = OpenProgressStore(Path());
    ASSERT_TRUE(opened) << opened.Error().message;
    const StateRows stored = StatesIn(Path());
    EXPECT_EQ(stored, ReplayedFrom(Path()));
    const int clock = StoredCodeOf(Kind::ClockTime);
    ASSERT_EQ(stored.count({1, clock, "de.clock.halb"}), 1U);
    ASSERT_EQ(stored.count({1, clock, "de.clock.vor"}), 1U);
    ASSERT_EQ(stored.count({1, clock, "de.clock.viertel"}), 1U);
    // Missed (Again) is remembered for less long than the quarter (Good).
    EXPECT_LT(stored.at({1, clock, "de.clock.halb"})[0],
              stored.at({1, clock, "de.clock.viertel"})[0]);
    EXPECT_LT(stored.at({1, clock, "de.clock.vor"})[0],
              stored.at({1, clock, "de.clock.viertel"})[0]);
    Sql sql(Path());
    EXPECT_EQ(sql.Value(QStringLiteral("SELECT version FROM pattern_rules")).toInt(),
              kPatternRulesVersion);
}

// Killed once the rebuild has committed a step: every answer is there, the
// file is whole, and the next start finishes the rebuild from that step to
// the very states of a rebuild never interrupted.
TEST_F(PatternStore, ARebuildKilledInTheMiddleLosesNothingAndTheNextStartFinishesIt) {
    constexpr int kAnswers = 300'000;
    Fill(kAnswers);
    const QString whole = folder_.filePath(QStringLiteral("uninterrupted.sqlite"));
    ASSERT_TRUE(QFile::copy(Path(), whole));
    QProcess writer;
    writer.start(QStringLiteral(TAVRO_PROGRESS_WRITER), {Path(), QStringLiteral("rebuild")});
    ASSERT_TRUE(writer.waitForStarted(60000));
    QByteArray said;
    while (!said.contains("applied") && writer.state() == QProcess::Running) {
        writer.waitForReadyRead(60000);
        said += writer.readAllStandardOutput();
    }
    ASSERT_EQ(writer.state(), QProcess::Running) << said.toStdString();
    writer.kill();
    ASSERT_TRUE(writer.waitForFinished(60000));
    std::int64_t through = 0;
    {
        Sql sql(Path());
        EXPECT_EQ(sql.Value(QStringLiteral("PRAGMA integrity_check")).toString(), "ok");
        EXPECT_EQ(sql.Value(QStringLiteral("SELECT COUNT(*) FROM answers")).toInt(), kAnswers);
        through =
            sql.Value(QStringLiteral("SELECT through_answer FROM pattern_rules")).toLongLong();
    }
    EXPECT_GT(through, 0);
    EXPECT_LT(through, kAnswers) << "the rebuild ended before it was killed";

    QProcess next;
    next.start(QStringLiteral(TAVRO_PROGRESS_WRITER), {Path(), QStringLiteral("rebuild")});
    // The rest of 300,000 answers: a sanitizer build on two busy cores takes
    // a minute or more, so the bound is reached only by a rebuild that hangs.
    ASSERT_TRUE(next.waitForFinished(600000));
    const QByteArray nextSaid = next.readAllStandardOutput();
    EXPECT_EQ(next.exitCode(), 0) << nextSaid.toStdString();
    // It went on from the step committed, not from the first answer.
    EXPECT_TRUE(nextSaid.contains(QStringLiteral("of %1\n").arg(kAnswers - through).toUtf8()))
        << nextSaid.toStdString();
    { ASSERT_TRUE(OpenProgressStore(whole)); }
    EXPECT_EQ(StatesIn(Path()), StatesIn(whole));
    Sql sql(Path());
    EXPECT_EQ(sql.Value(QStringLiteral("SELECT through_answer FROM pattern_rules")).toInt(),
              kAnswers);
}

} // namespace
} // namespace tavro::progress
