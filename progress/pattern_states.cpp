#include "progress/pattern_states.h"

#include "progress/sqlite_connection.h"

#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <string>

namespace tavro::progress {
namespace {

Status Exec(QSqlQuery& query) {
    if (!query.exec()) {
        return DriverFailure(query.lastError());
    }
    return {};
}

Status Prepared(QSqlQuery& query, const QString& statement) {
    if (!query.prepare(statement)) {
        return DriverFailure(query.lastError());
    }
    return {};
}

struct Rules {
    int version = 0;
    std::int64_t throughAnswer = 0;
};

Result<std::optional<Rules>> StoredRules(SqlConnection& connection) {
    std::optional<Rules> rules;
    if (Status read = connection.EachRow(
            QStringLiteral("SELECT version, through_answer FROM pattern_rules WHERE id = 1"), {},
            [&rules](const QSqlQuery& row) {
                rules = Rules{row.value(0).toInt(), row.value(1).toLongLong()};
            });
        !read) {
        return read.Error();
    }
    return rules;
}

Status SetThrough(SqlConnection& connection, std::int64_t throughAnswer) {
    QSqlQuery put(connection.Db());
    if (Status ready = Prepared(put, QStringLiteral("INSERT INTO pattern_rules(id, version,"
                                                    " through_answer) VALUES (1, ?, ?)"
                                                    " ON CONFLICT(id) DO UPDATE SET"
                                                    " version = excluded.version,"
                                                    " through_answer = excluded.through_answer"));
        !ready) {
        return ready;
    }
    put.addBindValue(kPatternRulesVersion);
    put.addBindValue(static_cast<qint64>(throughAnswer));
    return Exec(put);
}

Status ReadStates(SqlConnection& connection, PatternMemory& memory) {
    return connection.EachRow(
        QStringLiteral("SELECT language, kind, pattern, stability, difficulty, last_ms, last_day,"
                       " reviews FROM pattern_states"),
        {}, [&memory](const QSqlQuery& row) {
            const std::optional<Kind> kind = KindOfStoredCode(row.value(1).toInt());
            const int language = row.value(0).toInt();
            if (!kind || language < 0 || language >= kLanguageCount) {
                return;
            }
            const std::string id = row.value(2).toString().toStdString();
            memory.Restore(static_cast<Language>(language), *kind, id,
                           PatternState{{row.value(3).toDouble(), row.value(4).toDouble()},
                                        row.value(5).toLongLong(),
                                        row.value(6).toLongLong(),
                                        row.value(7).toInt()});
        });
}

// The stored answer as the memory reads it; nothing for a row of a language
// or kind this program does not know.
std::optional<ScoredAnswer> AnswerOfRow(const QSqlQuery& row) {
    const int language = row.value(1).toInt();
    const std::optional<Kind> kind = KindOfStoredCode(row.value(2).toInt());
    const std::optional<std::int64_t> day = DayNumber(row.value(7).toString().toStdString());
    if (!kind || language < 0 || language >= kLanguageCount || !day) {
        return std::nullopt;
    }
    return ScoredAnswer{.language = static_cast<Language>(language),
                        .kind = *kind,
                        .asked = row.value(3).toLongLong(),
                        .right = row.value(5).toBool(),
                        .answered = AnsweredValue(static_cast<Language>(language), *kind,
                                                  row.value(4).toString().toStdString()),
                        .seconds = row.value(8).toDouble(),
                        .atMs = row.value(6).toLongLong(),
                        .day = *day};
}

// The answers after the last one `derived` went through, at most `limit`
// of them (0: all), applied to it; the keys they changed.
struct Applied {
    std::vector<PatternKey> changed;
    std::int64_t count = 0;
};
Result<Applied> ApplyAnswersAfter(SqlConnection& connection, DerivedPatterns& derived,
                                  std::int64_t limit) {
    Applied applied;
    const Status read = connection.EachRow(
        QStringLiteral("SELECT id, language, kind, number, typed, right, answered_at_ms,"
                       " local_day, seconds FROM answers WHERE id > ? ORDER BY id LIMIT ?"),
        {QVariant(static_cast<qint64>(derived.throughAnswer)),
         QVariant(static_cast<qint64>(limit > 0 ? limit : -1))},
        [&](const QSqlQuery& row) {
            derived.throughAnswer = row.value(0).toLongLong();
            ++applied.count;
            if (const std::optional<ScoredAnswer> answer = AnswerOfRow(row)) {
                for (const PatternKey& key : derived.memory.Apply(*answer)) {
                    applied.changed.push_back(key);
                }
            }
        });
    if (!read) {
        return read.Error();
    }
    std::sort(applied.changed.begin(), applied.changed.end());
    applied.changed.erase(std::unique(applied.changed.begin(), applied.changed.end()),
                          applied.changed.end());
    return applied;
}

// One step of a rebuild in its own transaction; how many answers it applied.
Result<std::int64_t> AppliedStep(SqlConnection& connection, DerivedPatterns& derived,
                                 std::int64_t step) {
    DerivedPatterns next = derived;
    std::int64_t count = 0;
    if (Status done = connection.InTransaction([&]() -> Status {
            Result<Applied> applied = ApplyAnswersAfter(connection, next, step);
            if (!applied) {
                return applied.Error();
            }
            count = applied->count;
            return WriteStates(connection, next.memory, applied->changed, next.throughAnswer);
        });
        !done) {
        return done.Error();
    }
    derived = std::move(next);
    return count;
}

} // namespace

Status CaughtUpInTransaction(SqlConnection& connection, DerivedPatterns& derived) {
    const Result<std::optional<Rules>> rules = StoredRules(connection);
    if (!rules) {
        return rules.Error();
    }
    // States the file holds under other rules, or none: the ones derived
    // here replace them, every one written.
    const bool replaceAll = !*rules || (*rules)->version != kPatternRulesVersion;
    if (replaceAll) {
        if (Status gone = connection.Run(QStringLiteral("DELETE FROM pattern_states")); !gone) {
            return gone;
        }
    } else if ((*rules)->throughAnswer != derived.throughAnswer) {
        derived = DerivedPatterns{};
        derived.throughAnswer = (*rules)->throughAnswer;
        if (Status read = ReadStates(connection, derived.memory); !read) {
            return read;
        }
    }
    Result<Applied> applied = ApplyAnswersAfter(connection, derived, 0);
    if (!applied) {
        return applied.Error();
    }
    if (replaceAll) {
        applied->changed.clear();
        for (const auto& [key, state] : derived.memory.States()) {
            applied->changed.push_back(key);
        }
    }
    return WriteStates(connection, derived.memory, applied->changed, derived.throughAnswer);
}

Result<DerivedPatterns> DerivedForReading(SqlConnection& connection) {
    const Result<std::optional<Rules>> rules = StoredRules(connection);
    if (!rules) {
        return rules.Error();
    }
    DerivedPatterns derived;
    if (*rules && (*rules)->version == kPatternRulesVersion) {
        derived.throughAnswer = (*rules)->throughAnswer;
        if (Status read = ReadStates(connection, derived.memory); !read) {
            return read.Error();
        }
    }
    Result<Applied> applied = ApplyAnswersAfter(connection, derived, 0);
    if (!applied) {
        return applied.Error();
    }
    return derived;
}

Status WriteStates(SqlConnection& connection, const PatternMemory& memory,
                   const std::vector<PatternKey>& changed, std::int64_t throughAnswer) {
    QSqlQuery put(connection.Db());
    if (Status ready = Prepared(
            put, QStringLiteral("INSERT INTO pattern_states(language, kind, pattern, stability,"
                                " difficulty, last_ms, last_day, reviews)"
                                " VALUES (?, ?, ?, ?, ?, ?, ?, ?)"
                                " ON CONFLICT(language, kind, pattern) DO UPDATE SET"
                                " stability = excluded.stability,"
                                " difficulty = excluded.difficulty, last_ms = excluded.last_ms,"
                                " last_day = excluded.last_day, reviews = excluded.reviews"));
        !ready) {
        return ready;
    }
    for (const PatternKey& key : changed) {
        const PatternState* state = memory.Find(key);
        if (state == nullptr) {
            continue;
        }
        put.addBindValue(StoredCodeOf(key.language));
        put.addBindValue(StoredCodeOf(key.kind));
        put.addBindValue(QString::fromLatin1(key.id.data(), static_cast<qsizetype>(key.id.size())));
        put.addBindValue(state->memory.stability);
        put.addBindValue(state->memory.difficulty);
        put.addBindValue(static_cast<qint64>(state->lastMs));
        put.addBindValue(static_cast<qint64>(state->lastDay));
        put.addBindValue(state->reviews);
        if (Status done = Exec(put); !done) {
            return done;
        }
    }
    return SetThrough(connection, throughAnswer);
}

Result<DerivedPatterns> BroughtUpToDate(SqlConnection& connection, const RebuildProgress& progress,
                                        std::int64_t step) {
    const Result<std::optional<Rules>> rules = StoredRules(connection);
    if (!rules) {
        return rules.Error();
    }
    DerivedPatterns derived;
    if (*rules && (*rules)->version == kPatternRulesVersion) {
        derived.throughAnswer = (*rules)->throughAnswer;
        if (Status read = ReadStates(connection, derived.memory); !read) {
            return read.Error();
        }
    }
    const Result<QVariant> total =
        connection.Value(QStringLiteral("SELECT COUNT(*) FROM answers WHERE id > ?"),
                         {QVariant(static_cast<qint64>(derived.throughAnswer))});
    if (!total) {
        return total.Error();
    }
    const std::int64_t toApply = total->toLongLong();
    if (toApply == 0) {
        return derived;
    }
    // The rebuild writes into the file only once it is known whole: a
    // damaged file is kept aside as it was found, and is never written.
    const Result<QVariant> check = connection.Value(QStringLiteral("PRAGMA quick_check(1)"));
    const bool writes = check && check->toString() == QStringLiteral("ok");
    if (writes && !(*rules && (*rules)->version == kPatternRulesVersion)) {
        if (Status cleared = connection.InTransaction([&connection]() -> Status {
                if (Status gone = connection.Run(QStringLiteral("DELETE FROM pattern_states"));
                    !gone) {
                    return gone;
                }
                return SetThrough(connection, 0);
            });
            !cleared) {
            return cleared.Error();
        }
    }
    std::int64_t applied = 0;
    while (applied < toApply) {
        Result<std::int64_t> stepped = std::int64_t{0};
        if (writes) {
            stepped = AppliedStep(connection, derived, step);
        } else {
            Result<Applied> inMemory = ApplyAnswersAfter(connection, derived, step);
            stepped = inMemory ? Result<std::int64_t>(inMemory->count)
                               : Result<std::int64_t>(inMemory.Error());
        }
        if (!stepped) {
            return stepped.Error();
        }
        if (*stepped == 0) {
            break;
        }
        applied += *stepped;
        if (progress) {
            progress(applied, toApply);
        }
    }
    return derived;
}

} // namespace tavro::progress
