#include "progress/sqlite_progress.h"

#include "progress/day_totals.h"
#include "progress/progress_files.h"
#include "progress/progress_log.h"
#include "progress/sqlite_connection.h"
#include "progress/store_failures.h"
#include "progress/writable_file.h"

#include <QDir>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QThread>
#include <QVariant>

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>

namespace tavro::progress {
namespace {

// The queue as a map, for the items one answer changed: an item is its
// language, its kind and its number, by their stored codes.
using QueueKey = std::tuple<int, int, int>;
using QueueMap = std::map<QueueKey, ReviewItem>;

QueueKey KeyOf(const ReviewItem& item) {
    return {StoredCodeOf(item.language), StoredCodeOf(item.kind), item.number};
}

QueueMap MapOf(const std::vector<ReviewItem>& queue) {
    QueueMap items;
    for (const ReviewItem& item : queue) {
        items[KeyOf(item)] = item;
    }
    return items;
}

bool SameState(const ReviewItem& one, const ReviewItem& other) {
    return one.questionsToWait == other.questionsToWait && one.rightInARow == other.rightInARow;
}

class SqliteProgressStore : public ProgressStore {
  public:
    // `written`: the queue as the file holds it now.
    SqliteProgressStore(std::unique_ptr<SqlConnection> connection, QString path,
                        std::vector<ReviewItem> written)
        : connection_(std::move(connection)), path_(std::move(path)), written_(MapOf(written)) {}

    // A failure leaves the store as it was: the next answer tries again,
    // with every change to the queue since the last one stored.
    Status Record(const AnswerRecord& answer, const std::vector<ReviewItem>& queue) override {
        if (Status followed = FollowedToItsPlace(); !followed) {
            return NotStored(followed.Error());
        }
        if (connection_ == nullptr) {
            return Failure{.message = Text(
                               QStringLiteral("Your answer could not be stored: %1 %2.")
                                   .arg(QDir::toNativeSeparators(path_), Reason(Trouble::Damaged))),
                           .detail = {}};
        }
        QueueMap now = MapOf(queue);
        DerivedPatterns patterns = patterns_;
        Status stored = Stored(answer, now, patterns);
        if (!stored && TroubleIn(stored.Error()) == Trouble::Damaged &&
            RepairAfter(stored.Error())) {
            patterns = patterns_;
            stored = Stored(answer, now, patterns);
        }
        if (!stored) {
            return NotStored(stored.Error());
        }
        written_ = std::move(now);
        patterns_ = std::move(patterns);
        return {};
    }

    [[nodiscard]] const PatternMemory* Patterns() const override { return &patterns_.memory; }

    // The patterns' memory read, or rebuilt from the answers where it must
    // be. A rebuild that fails is logged and leaves every answer kept: the
    // next start goes on with it from the last step committed.
    void DerivePatterns(const RebuildProgress& progress) {
        if (connection_ == nullptr) {
            return;
        }
        Result<DerivedPatterns> derived = BroughtUpToDate(*connection_, progress);
        if (!derived) {
            qCInfo(ProgressLog) << "The patterns could not be brought up to date:"
                                << derived.Error().detail.c_str();
            return;
        }
        patterns_ = std::move(*derived);
    }

    // The day totals counted up to the last answer, where they must be. A
    // count that fails is logged and leaves every answer kept: the window
    // then counts the answers themselves, and the next start goes on.
    void CountTotals() {
        if (connection_ == nullptr) {
            return;
        }
        if (Status counted = TotalsBroughtUpToDate(*connection_); !counted) {
            qCInfo(ProgressLog) << "The day totals could not be brought up to date:"
                                << counted.Error().detail.c_str();
        }
    }

    std::string TakeNotice() override { return std::exchange(notice_, {}); }

    Result<std::vector<ReviewItem>> StoredReviewQueue() override {
        if (connection_ == nullptr) {
            return Logged(
                Result<std::vector<ReviewItem>>(CannotKeep(path_, Reason(Trouble::Damaged))));
        }
        Result<std::vector<ReviewItem>> items = ReadQueue(*connection_);
        if (!items) {
            return Logged(Result<std::vector<ReviewItem>>(NotRead(items.Error())));
        }
        written_ = MapOf(*items);
        return items;
    }

    Result<bool> HasAnswers() override {
        if (connection_ == nullptr) {
            return false;
        }
        const Result<QVariant> any =
            connection_->Value(QStringLiteral("SELECT EXISTS(SELECT 1 FROM answers)"));
        if (!any) {
            return Logged(Result<bool>(NotRead(any.Error())));
        }
        return any->toBool();
    }

    // A repair made at the start, said with the first notice.
    void Told(const QString& told) { notice_ = Text(told); }

  private:
    // One transaction; a failure rolled back.
    Status Stored(const AnswerRecord& answer, const QueueMap& queue, DerivedPatterns& patterns) {
        if (Status begun = connection_->Run(QStringLiteral("BEGIN IMMEDIATE")); !begun) {
            return begun;
        }
        if (Status written = WriteBoth(answer, queue, patterns); !written) {
            return connection_->RolledBack(written.Error());
        }
        return {};
    }

    // Each answer goes to the file at the progress file's name. Where that
    // is no longer the file this window opened (another window set a
    // damaged one aside and put a fresh one there, or the learner removed or
    // moved it), the window goes on with the file now there, or a new one,
    // rather than storing into a file nobody will read again.
    // The file this window opened is closed first: its journal at the name
    // may be the one a fresh file there would take for its own.
    Status FollowedToItsPlace() {
        if (connection_ != nullptr && !connection_->Pinned().StillInPlace()) {
            qCInfo(ProgressLog) << "The progress file was replaced or removed:" << path_;
            connection_.reset();
            followPlace_ = true;
        }
        if (!followPlace_) {
            return {};
        }
        // Opened as at the start: a file of a newer Tavro is not written, a
        // damaged one is repaired first.
        if (Status mine = MakePrivate(path_); !mine) {
            return Failure{.message = {}, .detail = mine.Error().message};
        }
        Result<WritableFile> now = OpenOnce(path_);
        if (!now) {
            repairFailure_ = now.Error();
            return Failure{.message = {}, .detail = now.Error().detail};
        }
        connection_ = std::move(now->connection);
        written_ = MapOf(now->queue);
        if (!now->told.isEmpty()) {
            Told(now->told);
        }
        followPlace_ = false;
        return {};
    }

    // The store goes on in the repaired or fresh file, or with none.
    bool RepairAfter(const Failure& met) {
        Result<Repair> repaired = Repaired(std::move(connection_), path_, met);
        if (!repaired) {
            repairFailure_ = repaired.Error();
            return false;
        }
        connection_ = std::move(repaired->connection);
        if (!repaired->told.isEmpty()) {
            Told(repaired->told);
            Result<std::vector<ReviewItem>> items = ReadQueue(*connection_);
            written_ = items ? MapOf(*items) : QueueMap{};
        }
        return true;
    }

    // The learner is told what happened and what comes next; a damaged file
    // is closed and kept aside at once, and nothing more is stored.
    Status NotStored(const Failure& failure) {
        const Trouble trouble = TroubleIn(failure);
        QString what = QStringLiteral("the progress file %1").arg(Reason(trouble));
        QString next = QStringLiteral("The next answer will be tried again.");
        if (trouble == Trouble::Busy) {
            what = QStringLiteral("the progress file is in use by another program");
        } else if (trouble == Trouble::Full) {
            what = QStringLiteral("the disk is full");
            next = QStringLiteral("Free some space: the next answer will be tried again.");
        } else if (trouble == Trouble::Damaged && connection_ == nullptr) {
            // The repair failed: its words say where the file went.
            return Logged<void>(Failure{.message = repairFailure_.message,
                                        .detail = failure.detail + "; " + repairFailure_.detail});
        } else if (trouble == Trouble::Damaged) {
            connection_.reset();
            what = QStringLiteral("%1 %2").arg(QDir::toNativeSeparators(path_),
                                               DamagedKeptAside(path_));
            next = QStringLiteral("The quiz goes on without storing it.");
        }
        return Logged<void>(Failure{
            .message =
                Text(QStringLiteral("Your answer could not be stored: %1.\n%2").arg(what, next)),
            .detail = failure.detail});
    }

    [[nodiscard]] Failure NotRead(const Failure& failure) const {
        return CannotKeep(path_, QStringLiteral("cannot be read"), failure.detail);
    }

    // The answer, the queue's changes and the commit: the commit is the one
    // moment both are kept.
    // The patterns' memory goes with them: derived from the answers, the
    // new one included, in the same transaction; so do the day totals.
    Status WriteBoth(const AnswerRecord& answer, const QueueMap& queue, DerivedPatterns& patterns) {
        if (Status inserted = InsertAnswer(answer); !inserted) {
            return inserted;
        }
        if (Status changed = ChangeQueue(queue); !changed) {
            return changed;
        }
        if (Status derived = CaughtUpInTransaction(*connection_, patterns); !derived) {
            return derived;
        }
        if (Status counted = TotalsCaughtUpInTransaction(*connection_); !counted) {
            return counted;
        }
        return connection_->Run(QStringLiteral("COMMIT"));
    }

    Status InsertAnswer(const AnswerRecord& answer) {
        QSqlQuery insert(connection_->Db());
        if (Status prepared = Prepare(
                insert,
                QStringLiteral(
                    "INSERT INTO answers(language, number, typed, right, answered_at_ms, local_day,"
                    " seconds, up_to, steady, review, kind)"
                    " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
            !prepared) {
            return prepared;
        }
        for (const QVariant& value :
             {QVariant(StoredCodeOf(answer.language)), QVariant(answer.number),
              QVariant(QString::fromStdString(answer.typed)), QVariant(answer.right ? 1 : 0),
              QVariant(static_cast<qint64>(answer.answeredAtMs)),
              QVariant(QString::fromStdString(answer.localDay)), QVariant(answer.seconds),
              QVariant(answer.upTo), QVariant(answer.steady ? 1 : 0),
              QVariant(answer.review ? 1 : 0), QVariant(StoredCodeOf(answer.kind))}) {
            insert.addBindValue(value);
        }
        return Run(insert);
    }

    // Only the items this window changed since it last stored: another
    // window's items, which this one never saw, are left as they are.
    Status ChangeQueue(const QueueMap& queue) {
        for (const auto& [key, item] : written_) {
            if (!queue.contains(key)) {
                if (Status removed = RemoveItem(key); !removed) {
                    return removed;
                }
            }
        }
        for (const auto& [key, item] : queue) {
            const auto before = written_.find(key);
            if (before == written_.end() || !SameState(before->second, item)) {
                if (Status put = PutItem(item); !put) {
                    return put;
                }
            }
        }
        return {};
    }

    Status RemoveItem(const QueueKey& key) {
        QSqlQuery remove(connection_->Db());
        if (Status prepared = Prepare(remove, QStringLiteral("DELETE FROM review_queue WHERE"
                                                             " language = ? AND kind = ? AND"
                                                             " number = ?"));
            !prepared) {
            return prepared;
        }
        remove.addBindValue(std::get<0>(key));
        remove.addBindValue(std::get<1>(key));
        remove.addBindValue(std::get<2>(key));
        return Run(remove);
    }

    Status PutItem(const ReviewItem& item) {
        QSqlQuery put(connection_->Db());
        if (Status prepared = Prepare(
                put, QStringLiteral("INSERT INTO review_queue(language, kind, number,"
                                    " questions_to_wait, right_in_a_row) VALUES (?, ?, ?, ?, ?)"
                                    " ON CONFLICT(language, kind, number) DO UPDATE SET"
                                    " questions_to_wait = excluded.questions_to_wait,"
                                    " right_in_a_row = excluded.right_in_a_row"));
            !prepared) {
            return prepared;
        }
        put.addBindValue(StoredCodeOf(item.language));
        put.addBindValue(StoredCodeOf(item.kind));
        put.addBindValue(item.number);
        put.addBindValue(item.questionsToWait);
        put.addBindValue(item.rightInARow);
        return Run(put);
    }

    std::unique_ptr<SqlConnection> connection_; // none once the file was found damaged
    bool followPlace_ = false; // the file was taken away: the next answer opens the one there
    QString path_;
    QueueMap written_;         // the queue as this window last stored or read it
    DerivedPatterns patterns_; // as this window last stored or read them
    std::string notice_;
    Failure repairFailure_;
};

Result<std::unique_ptr<ProgressStore>> OpenToWrite(const QString& path,
                                                   const RebuildProgress& progress) {
    if (Status mine = MakePrivate(path); !mine) {
        return CannotKeep(QString::fromStdString(mine.Error().message));
    }
    // Two first starts meet each other's lock while one turns the journal on
    // or makes the tables, where SQLite answers busy at once instead of
    // waiting: the start is tried again for as long as a lock is waited for.
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        Result<WritableFile> opened = OpenOnce(path);
        if (opened) {
            auto store = std::make_unique<SqliteProgressStore>(std::move(opened->connection), path,
                                                               std::move(opened->queue));
            store->Told(opened->told);
            store->DerivePatterns(progress);
            store->CountTotals();
            return std::unique_ptr<ProgressStore>(std::move(store));
        }
        if (TroubleIn(opened.Error()) != Trouble::Busy || waited.elapsed() >= 2000) {
            return opened.Error();
        }
        QThread::msleep(20);
    }
}

} // namespace

Result<std::unique_ptr<ProgressStore>> OpenProgressStore(const QString& path,
                                                         const RebuildProgress& progress) {
    return Logged(OpenToWrite(path, progress));
}

} // namespace tavro::progress
