// Opening "My progress" over 100,000 stored answers: reading the figures, and
// the whole window built and shown offscreen. The file is generated once,
// with the answers spread over eight languages and 120 days.
#include "progress/progress_window.h"
#include "progress/sqlite_progress.h"

#include "bench/offscreen_application.h"

#include <QApplication>
#include <QDate>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <random>

namespace {

constexpr int kAnswers = 100'000;
constexpr int kDays = 120;

// The answers go in as one transaction: the store commits each answer on
// its own, which is right for a learner and far too slow for 100,000.
void FillAnswers(const QString& path) {
    // The store makes the file and its schema; the answers go in below.
    if (!tavro::progress::OpenProgressStore(path)) {
        std::abort();
    }
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "fill");
        db.setDatabaseName(path);
        db.open();
        QSqlQuery(db).exec(QStringLiteral("BEGIN"));
        QSqlQuery insert(db);
        insert.prepare(QStringLiteral(
            "INSERT INTO answers(language, number, typed, right, answered_at_ms, local_day,"
            " seconds, up_to, steady, review) VALUES (?, ?, ?, ?, ?, ?, 2.5, 0, 0, 0)"));
        std::mt19937 random(7);
        const QDate first(2026, 8, 1);
        for (int index = 0; index < kAnswers; ++index) {
            const int number = static_cast<int>(random() % 1000);
            insert.addBindValue(static_cast<int>(random() % 8));
            insert.addBindValue(number);
            insert.addBindValue(QString::number(number + 1));
            insert.addBindValue(random() % 4 != 0 ? 1 : 0);
            insert.addBindValue(qint64{1'785'000'000'000} + index);
            insert.addBindValue(first.addDays(index * kDays / kAnswers).toString(Qt::ISODate));
            insert.exec();
        }
        QSqlQuery(db).exec(QStringLiteral("COMMIT"));
    }
    QSqlDatabase::removeDatabase("fill");
}

const QString& GeneratedProgress() {
    static QTemporaryDir folder;
    static const QString path = [] {
        tavro::bench::OpenOffscreenApplication();
        const QString file = folder.filePath(QStringLiteral("progress.sqlite"));
        FillAnswers(file);
        return file;
    }();
    return path;
}

void ProgressFigures(benchmark::State& state) {
    const QString& path = GeneratedProgress();
    for (auto _ : state) {
        const auto figures = tavro::progress::ReadProgressFigures(path);
        benchmark::DoNotOptimize(figures.Value().size());
    }
}
BENCHMARK(ProgressFigures)->Unit(benchmark::kMillisecond);

void ProgressWindowOpen(benchmark::State& state) {
    const QString& path = GeneratedProgress();
    for (auto _ : state) {
        const std::unique_ptr<QDialog> window = tavro::progress::MakeProgressWindow(nullptr, path);
        window->show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(window->isVisible());
    }
}
BENCHMARK(ProgressWindowOpen)->Unit(benchmark::kMillisecond);

} // namespace
