// The patterns' memory rebuilt from a progress file of 1,000,000 answers
// (eight languages, 200 days), as the first start after an update of the
// rules does it: in committed steps, with its progress reported.
#include "progress/sqlite_progress.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

constexpr int kAnswers = 1'000'000;

void Run(const QString& path, const QString& statement) {
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "rebuild-fill");
        db.setDatabaseName(path);
        if (!db.open() || !QSqlQuery(db).exec(statement)) {
            std::abort();
        }
    }
    QSqlDatabase::removeDatabase("rebuild-fill");
}

void BM_PatternsRebuiltFromAMillionAnswers(benchmark::State& state) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("progress.sqlite"));
    if (!tavro::progress::OpenProgressStore(path)) {
        std::abort();
    }
    Run(path, QStringLiteral(
                  "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1)"
                  " INSERT INTO answers(language, number, typed, right, answered_at_ms, local_day,"
                  " seconds, up_to, steady, review)"
                  " SELECT i % 8, (i * 7919) % 1000, CAST((i * 7919) % 1000 + (i % 4 = 0) AS TEXT),"
                  " (i % 4) != 0, 1785000000000 + i * 1000,"
                  " date('2026-06-01', '+' || (i * 200 / %1) || ' days'), 2.5, 0, 0, 1 FROM n")
                  .arg(kAnswers));
    std::int64_t reports = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Run(path, QStringLiteral("DELETE FROM pattern_rules"));
        state.ResumeTiming();
        auto opened = tavro::progress::OpenProgressStore(
            path, [&reports](std::int64_t, std::int64_t) { ++reports; });
        if (!opened) {
            std::abort();
        }
        benchmark::DoNotOptimize((*opened)->Patterns());
    }
    state.counters["progress_reports"] = static_cast<double>(reports);
}
BENCHMARK(BM_PatternsRebuiltFromAMillionAnswers)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
