#include "progress/day_totals.h"

#include "progress/sqlite_connection.h"

#include <QVariant>

#include <algorithm>
#include <optional>
#include <vector>

namespace tavro::progress {
namespace {

// The answers of ids `from` (excluded) to `to` added to the totals: a row a
// language, kind and day, one a month (of the days that are dates) and one a
// missed number.
constexpr char kAddDays[] =
    "INSERT INTO day_totals(language, kind, local_day, asked, right_answers)"
    " SELECT language, kind, local_day, COUNT(*), SUM(right) FROM answers"
    " WHERE id > ? AND id <= ? GROUP BY language, kind, local_day"
    " ON CONFLICT(language, kind, local_day) DO UPDATE SET"
    " asked = asked + excluded.asked, right_answers = right_answers + excluded.right_answers";
constexpr char kAddMonths[] =
    "INSERT INTO month_totals(language, kind, month, asked, right_answers)"
    " SELECT language, kind, substr(local_day, 1, 8) || '01', COUNT(*), SUM(right) FROM answers"
    " WHERE id > ? AND id <= ? AND local_day = date(local_day, '+0 days')"
    " GROUP BY 1, 2, 3 ON CONFLICT(language, kind, month) DO UPDATE SET"
    " asked = asked + excluded.asked, right_answers = right_answers + excluded.right_answers";
constexpr char kAddMisses[] =
    "INSERT INTO missed_totals(language, kind, number, misses)"
    " SELECT language, kind, number, COUNT(*) FROM answers"
    " WHERE id > ? AND id <= ? AND right = 0 GROUP BY language, kind, number"
    " ON CONFLICT(language, kind, number) DO UPDATE SET misses = misses + excluded.misses";

// The days with answers of ids `from` (excluded) to `to` that the totals do
// not hold yet, and that are dates: each joins the runs of days practised.
constexpr char kNewDays[] =
    "SELECT DISTINCT language, kind, local_day FROM answers"
    " WHERE id > ? AND id <= ? AND local_day = date(local_day, '+0 days')"
    " AND NOT EXISTS(SELECT 1 FROM day_totals WHERE day_totals.language = answers.language"
    " AND day_totals.kind = answers.kind AND day_totals.local_day = answers.local_day)"
    " ORDER BY 1, 2, 3";

// One answer's transaction counts at most this many answers behind: more
// are left to the next opening's steps.
constexpr std::int64_t kMostBehindInOneAnswer = 1000;

// What the rules' row says, beside the last answer the file holds.
struct Standing {
    std::optional<int> version; // none: no totals yet
    std::int64_t throughAnswer = 0;
    std::int64_t lastAnswer = 0;

    [[nodiscard]] bool Usable() const {
        return version == kTotalsRulesVersion && throughAnswer <= lastAnswer;
    }
};

Result<Standing> StandingOf(SqlConnection& connection) {
    Standing standing;
    if (Status read = connection.EachRow(
            QStringLiteral("SELECT version, through_answer FROM totals_rules WHERE id = 1"), {},
            [&standing](const QSqlQuery& row) {
                standing.version = row.value(0).toInt();
                standing.throughAnswer = row.value(1).toLongLong();
            });
        !read) {
        return read.Error();
    }
    const Result<QVariant> last =
        connection.Value(QStringLiteral("SELECT COALESCE(MAX(id), 0) FROM answers"));
    if (!last) {
        return last.Error();
    }
    standing.lastAnswer = last->toLongLong();
    return standing;
}

Status SetThrough(SqlConnection& connection, std::int64_t throughAnswer) {
    QSqlQuery put(connection.Db());
    if (!put.prepare(QStringLiteral("INSERT INTO totals_rules(id, version, through_answer)"
                                    " VALUES (1, ?, ?) ON CONFLICT(id) DO UPDATE SET"
                                    " version = excluded.version,"
                                    " through_answer = excluded.through_answer"))) {
        return DriverFailure(put.lastError());
    }
    put.addBindValue(kTotalsRulesVersion);
    put.addBindValue(static_cast<qint64>(throughAnswer));
    if (!put.exec()) {
        return DriverFailure(put.lastError());
    }
    return {};
}

// Runs one statement with `values` bound; how many rows it changed.
Result<int> Changed(SqlConnection& connection, const char* statement, const QVariantList& values) {
    QSqlQuery query(connection.Db());
    if (!query.prepare(QString::fromLatin1(statement))) {
        return DriverFailure(query.lastError());
    }
    for (const QVariant& value : values) {
        query.addBindValue(value);
    }
    if (!query.exec()) {
        return DriverFailure(query.lastError());
    }
    return query.numRowsAffected();
}

struct NewDay {
    int language;
    int kind;
    QString day;
};

// A day new to the totals extends the run that ends the day before it, the
// one that starts the day after it, or both, which become one; else it
// starts a run of its own.
Status JoinsItsRuns(SqlConnection& connection, const NewDay& day) {
    const QVariantList at = {day.day, day.language, day.kind, day.day};
    const Result<int> extended = Changed(connection,
                                         "UPDATE day_runs SET last_day = ? WHERE language = ?"
                                         " AND kind = ? AND last_day = date(?, '-1 day')",
                                         at);
    if (!extended) {
        return extended.Error();
    }
    const QVariantList next = {day.language, day.kind, day.day};
    if (*extended > 0) {
        const Result<int> joined = Changed(
            connection,
            "UPDATE day_runs SET last_day = (SELECT next.last_day FROM day_runs AS next"
            " WHERE next.language = day_runs.language AND next.kind = day_runs.kind"
            " AND next.first_day = date(day_runs.last_day, '+1 day'))"
            " WHERE language = ? AND kind = ? AND last_day = ? AND EXISTS(SELECT 1 FROM day_runs"
            " AS next WHERE next.language = day_runs.language AND next.kind = day_runs.kind"
            " AND next.first_day = date(day_runs.last_day, '+1 day'))",
            next);
        if (!joined) {
            return joined.Error();
        }
        if (*joined == 0) {
            return {};
        }
        const Result<int> gone = Changed(connection,
                                         "DELETE FROM day_runs WHERE language = ? AND kind = ?"
                                         " AND first_day = date(?, '+1 day')",
                                         next);
        return gone ? Status{} : Status(gone.Error());
    }
    const Result<int> begun = Changed(connection,
                                      "UPDATE day_runs SET first_day = ? WHERE language = ?"
                                      " AND kind = ? AND first_day = date(?, '+1 day')",
                                      at);
    if (!begun) {
        return begun.Error();
    }
    if (*begun > 0) {
        return {};
    }
    const Result<int> alone = Changed(connection,
                                      "INSERT INTO day_runs(language, kind, first_day, last_day)"
                                      " VALUES (?, ?, ?, ?)",
                                      {day.language, day.kind, day.day, day.day});
    return alone ? Status{} : Status(alone.Error());
}

Result<std::vector<NewDay>> NewDays(SqlConnection& connection, std::int64_t from, std::int64_t to) {
    std::vector<NewDay> days;
    if (Status read = connection.EachRow(
            QString::fromLatin1(kNewDays),
            {QVariant(static_cast<qint64>(from)), QVariant(static_cast<qint64>(to))},
            [&days](const QSqlQuery& row) {
                days.push_back(
                    {row.value(0).toInt(), row.value(1).toInt(), row.value(2).toString()});
            });
        !read) {
        return read.Error();
    }
    return days;
}

Status Added(SqlConnection& connection, std::int64_t from, std::int64_t to) {
    const Result<std::vector<NewDay>> days = NewDays(connection, from, to);
    if (!days) {
        return days.Error();
    }
    for (const NewDay& day : *days) {
        if (Status joined = JoinsItsRuns(connection, day); !joined) {
            return joined;
        }
    }
    for (const char* statement : {kAddDays, kAddMonths, kAddMisses}) {
        QSqlQuery add(connection.Db());
        if (!add.prepare(QString::fromLatin1(statement))) {
            return DriverFailure(add.lastError());
        }
        add.addBindValue(static_cast<qint64>(from));
        add.addBindValue(static_cast<qint64>(to));
        if (!add.exec()) {
            return DriverFailure(add.lastError());
        }
    }
    return SetThrough(connection, to);
}

Status Cleared(SqlConnection& connection) {
    for (const char* statement : {"DELETE FROM day_totals", "DELETE FROM month_totals",
                                  "DELETE FROM missed_totals", "DELETE FROM day_runs"}) {
        if (Status gone = connection.Run(QString::fromLatin1(statement)); !gone) {
            return gone;
        }
    }
    return SetThrough(connection, 0);
}

// One step of counting, inside the caller's transaction: totals that cannot
// be used are cleared first. Whether answers are left to count.
Result<bool> StepTaken(SqlConnection& connection, std::int64_t step) {
    Result<Standing> standing = StandingOf(connection);
    if (!standing) {
        return standing.Error();
    }
    if (!standing->Usable()) {
        if (Status cleared = Cleared(connection); !cleared) {
            return cleared.Error();
        }
        standing->throughAnswer = 0;
    }
    if (standing->throughAnswer == standing->lastAnswer) {
        return false;
    }
    const std::int64_t to = std::min(standing->throughAnswer + step, standing->lastAnswer);
    if (Status added = Added(connection, standing->throughAnswer, to); !added) {
        return added.Error();
    }
    return to < standing->lastAnswer;
}

} // namespace

Status TotalsCaughtUpInTransaction(SqlConnection& connection) {
    const Result<Standing> standing = StandingOf(connection);
    if (!standing) {
        return standing.Error();
    }
    if (!standing->Usable() ||
        standing->lastAnswer - standing->throughAnswer > kMostBehindInOneAnswer ||
        standing->lastAnswer == standing->throughAnswer) {
        return {};
    }
    return Added(connection, standing->throughAnswer, standing->lastAnswer);
}

Status TotalsBroughtUpToDate(SqlConnection& connection, std::int64_t step) {
    const Result<bool> covered = TotalsCoverAnswers(connection);
    if (!covered) {
        return covered.Error();
    }
    if (*covered) {
        return {};
    }
    // The totals are written only into a file known whole: a damaged one is
    // kept aside as it was found.
    const Result<QVariant> check = connection.Value(QStringLiteral("PRAGMA quick_check(1)"));
    if (!check || check->toString() != QStringLiteral("ok")) {
        return Failure{.message = {}, .detail = "the file failed its check; totals not written"};
    }
    for (bool more = true; more;) {
        // Each step reads where the totals stand inside its own transaction:
        // another window may have counted its answers meanwhile.
        if (Status stepped = connection.InTransaction([&]() -> Status {
                Result<bool> next = StepTaken(connection, step);
                if (!next) {
                    return next.Error();
                }
                more = *next;
                return {};
            });
            !stepped) {
            return stepped;
        }
    }
    return {};
}

Result<bool> TotalsCoverAnswers(SqlConnection& connection) {
    const Result<Standing> standing = StandingOf(connection);
    if (!standing) {
        return standing.Error();
    }
    return standing->Usable() && standing->throughAnswer == standing->lastAnswer;
}

} // namespace tavro::progress
