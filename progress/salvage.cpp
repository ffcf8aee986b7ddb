#include "progress/salvage.h"

#include "progress/sqlite_connection.h"

#include <QLocale>
#include <QSqlRecord>

#include <algorithm>
#include <optional>
#include <utility>

namespace tavro::progress {
namespace {

// A rowid table read in the order of its integer key.
struct Table {
    const char* name;
    const char* key;
};
constexpr Table kAnswers = {"answers", "id"};
constexpr Table kQueue = {"review_queue", "rowid"};

constexpr char kAnswerColumns[] = "id, language, number, typed, right, answered_at_ms, local_day,"
                                  " seconds, up_to, steady, review, kind";
constexpr char kQueueColumns[] = "language, kind, number, questions_to_wait, right_in_a_row";

// Where the search for the next readable key gives up: past any key the
// program writes.
constexpr std::int64_t kFarthestKey = std::int64_t{1} << 62;

using TakeRow = std::function<void(const QSqlQuery&)>;

// What one table gave: its rows kept and the largest key among them.
struct Read {
    std::int64_t kept = 0;
    std::int64_t largestKey = 0;
    std::int64_t largestKnown = 0; // where the table reaches, where damage was met
    bool damaged = false;
};

class TableReader {
  public:
    // `largestKnown` says where the table is known to reach (from its
    // indexes), asked only once a damaged page is met: the lookups' end where
    // the damage runs to the table's last page.
    TableReader(
        SqlConnection& connection, Table table, const QString& columns, TakeRow takeRow,
        std::function<std::int64_t()> largestKnown = [] { return std::int64_t{0}; })
        : connection_(connection), table_(table), columns_(columns), takeRow_(std::move(takeRow)),
          largestKnown_(std::move(largestKnown)) {}

    // Reads on from each damaged page's far side.
    Result<Read> ReadAll() {
        std::int64_t after = 0;
        for (;;) {
            const std::int64_t keptBefore = read_.kept;
            const Status pass = ReadAfter(after);
            if (pass) {
                return read_;
            }
            if (!IsDamage(pass.Error())) {
                return pass.Error();
            }
            if (!read_.damaged) {
                read_.damaged = true;
                read_.largestKnown = largestKnown_();
            }
            after = std::max(after, read_.largestKey);
            Result<std::optional<std::int64_t>> beyond = FirstReadableFrom(after + 1);
            if (!beyond) {
                return beyond.Error();
            }
            // Never the same start twice: a key that reads alone but not in a
            // run is looked up on its own.
            std::int64_t end = beyond->value_or(std::max(read_.largestKnown, read_.largestKey) + 1);
            if (read_.kept == keptBefore && end == after + 1) {
                ++end;
            }
            if (Status looked = LookUpEach(after + 1, end); !looked) {
                return looked.Error();
            }
            if (!beyond->has_value()) {
                return read_;
            }
            after = end - 1;
        }
    }

  private:
    QString Select(const char* condition) const {
        return QStringLiteral("SELECT %1, %2 FROM %3 WHERE %2 %4 ? ORDER BY %2")
            .arg(columns_, QString::fromLatin1(table_.key), QString::fromLatin1(table_.name),
                 QString::fromLatin1(condition));
    }

    void Take(const QSqlQuery& row) {
        if (keyAt_ < 0) {
            keyAt_ = row.record().count() - 1;
        }
        read_.largestKey = std::max<std::int64_t>(read_.largestKey, row.value(keyAt_).toLongLong());
        ++read_.kept;
        takeRow_(row);
    }

    Status ReadAfter(std::int64_t after) {
        return connection_.EachRow(Select(">"), {QVariant::fromValue(after)},
                                   [this](const QSqlQuery& row) { Take(row); });
    }

    // Whether reading from `key` on gets past its first row (or finds the
    // table's end) without meeting a damaged page.
    Result<bool> ReadsFrom(std::int64_t key) {
        const Status read = connection_.EachRow(
            QStringLiteral("SELECT %1 FROM %2 WHERE %1 >= ? ORDER BY %1 LIMIT 1")
                .arg(QString::fromLatin1(table_.key), QString::fromLatin1(table_.name)),
            {QVariant::fromValue(key)}, [](const QSqlQuery&) {});
        if (read) {
            return true;
        }
        if (IsDamage(read.Error())) {
            return false;
        }
        return read.Error();
    }

    // The first of `from`, `from` + 1, + 2, + 4... from which the table reads
    // again; none where the damage runs to its end.
    Result<std::optional<std::int64_t>> FirstReadableFrom(std::int64_t from) {
        for (std::int64_t jump = 0; from + jump < kFarthestKey; jump = jump == 0 ? 1 : jump * 2) {
            const Result<bool> reads = ReadsFrom(from + jump);
            if (!reads) {
                return reads.Error();
            }
            if (*reads) {
                return std::optional<std::int64_t>(from + jump);
            }
        }
        return std::optional<std::int64_t>();
    }

    // Each key of [from, to) on its own: a readable row between two damaged
    // pages is kept.
    Status LookUpEach(std::int64_t from, std::int64_t to) {
        QSqlQuery lookup(connection_.Db());
        if (!lookup.prepare(Select("="))) {
            return DriverFailure(lookup.lastError());
        }
        for (std::int64_t key = from; key < to; ++key) {
            lookup.addBindValue(QVariant::fromValue(key));
            if (lookup.exec() && lookup.next()) {
                Take(lookup);
            }
            if (lookup.lastError().isValid() && !IsDamage(DriverFailure(lookup.lastError()))) {
                return DriverFailure(lookup.lastError());
            }
            lookup.finish();
        }
        return {};
    }

    SqlConnection& connection_;
    Table table_;
    QString columns_;
    TakeRow takeRow_;
    std::function<std::int64_t()> largestKnown_;
    Read read_;
    int keyAt_ = -1;
};

// The largest id the answers' indexes list: where the table's last pages
// are damaged, the answers they held are counted from there.
std::int64_t LargestIndexedId(SqlConnection& connection) {
    std::int64_t largest = 0;
    for (const char* index : {"answers_by_day", "answers_missed"}) {
        const Result<QVariant> id =
            connection.Value(QStringLiteral("SELECT max(id) FROM answers INDEXED BY %1")
                                 .arg(QString::fromLatin1(index)));
        if (id) {
            largest = std::max<std::int64_t>(largest, id->toLongLong());
        }
    }
    return largest;
}

// Binds the row's values, all but the key at its end, and runs the insert.
bool Inserted(QSqlQuery& insert, const QSqlQuery& row, int values) {
    for (int column = 0; column < values; ++column) {
        insert.addBindValue(row.value(column));
    }
    return insert.exec();
}

Result<SalvageCount> CopyAll(SqlConnection& damaged, SqlConnection& fresh) {
    QSqlQuery answer(fresh.Db());
    QSqlQuery item(fresh.Db());
    if (!answer.prepare(QStringLiteral("INSERT INTO answers(%1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?,"
                                       " ?, ?, ?)")
                            .arg(QString::fromLatin1(kAnswerColumns))) ||
        !item.prepare(
            QStringLiteral("INSERT OR IGNORE INTO review_queue(%1) VALUES (?, ?, ?, ?, ?)")
                .arg(QString::fromLatin1(kQueueColumns)))) {
        return DriverFailure(answer.lastError().isValid() ? answer.lastError() : item.lastError());
    }
    std::optional<Failure> notCopied;
    const auto copy = [&notCopied](QSqlQuery& insert, int values) {
        return [&notCopied, &insert, values](const QSqlQuery& row) {
            if (!notCopied && !Inserted(insert, row, values)) {
                notCopied = DriverFailure(insert.lastError());
            }
        };
    };
    Result<SalvageCount> answers =
        EachReadableAnswer(damaged, QString::fromLatin1(kAnswerColumns), copy(answer, 12));
    if (!answers) {
        return answers.Error();
    }
    const Result<Read> queue =
        TableReader(damaged, kQueue, QString::fromLatin1(kQueueColumns), copy(item, 5)).ReadAll();
    if (!queue) {
        return queue.Error();
    }
    if (notCopied) {
        return *notCopied;
    }
    return answers;
}

// The fresh file's indexes, dropped while the rows go in and made again
// after: one sort is far faster than a million scattered inserts.
Result<QStringList> DroppedIndexes(SqlConnection& fresh) {
    QStringList made;
    QStringList names;
    const Status listed = fresh.EachRow(
        QStringLiteral(
            "SELECT name, sql FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL"),
        {}, [&](const QSqlQuery& row) {
            names.append(row.value(0).toString());
            made.append(row.value(1).toString());
        });
    if (!listed) {
        return listed.Error();
    }
    for (const QString& name : names) {
        if (Status dropped = fresh.Run(QStringLiteral("DROP INDEX \"%1\"").arg(name)); !dropped) {
            return dropped.Error();
        }
    }
    return made;
}

Result<SalvageCount> CopyInTransaction(SqlConnection& damaged, SqlConnection& fresh) {
    const Result<QStringList> indexes = DroppedIndexes(fresh);
    if (!indexes) {
        return indexes.Error();
    }
    Result<SalvageCount> copied = CopyAll(damaged, fresh);
    if (!copied) {
        return copied;
    }
    for (const QString& index : *indexes) {
        if (Status made = fresh.Run(index); !made) {
            return made.Error();
        }
    }
    return copied;
}

QString Figure(std::int64_t count) {
    return QLocale(QLocale::English).toString(static_cast<qlonglong>(count));
}

} // namespace

bool IsDamage(const Failure& failure) {
    constexpr std::string_view kPrefix = "SQLite ";
    const std::string& detail = failure.detail;
    if (detail.rfind(kPrefix, 0) != 0) {
        return false;
    }
    // The extended code's low byte is the primary one.
    const int code = std::atoi(detail.c_str() + kPrefix.size()) & 0xff;
    return code == 11 /* SQLITE_CORRUPT */ || code == 26 /* SQLITE_NOTADB */;
}

Result<SalvageCount> EachReadableAnswer(SqlConnection& connection, const QString& columns,
                                        const std::function<void(const QSqlQuery&)>& takeRow) {
    // Only a file that reads with damage pays for the indexes' scan.
    const Result<Read> read = TableReader(connection, kAnswers, columns, takeRow, [&connection] {
                                  return LargestIndexedId(connection);
                              }).ReadAll();
    if (!read) {
        return read.Error();
    }
    if (!read->damaged) {
        return SalvageCount{.kept = read->kept, .lost = 0, .damaged = false};
    }
    return SalvageCount{.kept = read->kept,
                        .lost = std::max(read->largestKnown, read->largestKey) - read->kept,
                        .damaged = true};
}

Result<SalvageCount> CopyReadable(SqlConnection& damaged, SqlConnection& fresh) {
    if (Status begun = fresh.Run(QStringLiteral("BEGIN")); !begun) {
        return begun.Error();
    }
    Result<SalvageCount> copied = CopyInTransaction(damaged, fresh);
    if (!copied) {
        return fresh.RolledBack(copied.Error());
    }
    if (Status committed = fresh.Run(QStringLiteral("COMMIT")); !committed) {
        return fresh.RolledBack(committed.Error());
    }
    return copied;
}

QString SalvageWords(const SalvageCount& count, const QString& kept) {
    const std::int64_t all = count.kept + count.lost;
    if (count.kept == 0) {
        return count.lost == 0
                   ? QStringLiteral("none of its answers could be read")
                   : QStringLiteral("none of its %1 answers could be read").arg(Figure(all));
    }
    if (count.lost == 0) {
        return QStringLiteral("all of its %1 answers %2").arg(Figure(all), kept);
    }
    return QStringLiteral("%1 of its %2 answers %3 and %4 could not be read")
        .arg(Figure(count.kept), Figure(all), kept, Figure(count.lost));
}

} // namespace tavro::progress
