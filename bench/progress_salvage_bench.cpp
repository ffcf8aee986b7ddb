// What one damaged page costs over 1,000,000 answers: the answer that meets
// a damaged index page while another page of the table is damaged too, from
// the store's open to the answer stored in the fresh file (quick_check, the
// file kept aside, every readable row copied), and the export of the
// damaged file. Reports the answers kept and lost.
#include "bench/million_answers.h"
#include "progress/sqlite_progress.h"
#include "speller/languages.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kAnswers = 1'000'000;

QVariant Value(QSqlDatabase& db, const QString& statement) {
    QSqlQuery query(db);
    if (!query.exec(statement) || !query.next()) {
        std::abort();
    }
    return query.value(0);
}

// The leaf of `name` at `which` of its leaves in key order, as dbstat lists
// them by path.
int LeafOf(QSqlDatabase& db, const char* name, const QString& which) {
    return Value(db, QStringLiteral("SELECT pageno FROM dbstat WHERE name = '%1' AND pagetype ="
                                    " 'leaf' ORDER BY path LIMIT 1 OFFSET (%2)")
                         .arg(QString::fromLatin1(name), which))
        .toInt();
}

// A file of a million answers with the middle page of the answers and the
// last of answers_by_day overwritten: its bytes.
QByteArray DamagedMillion() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("progress.sqlite"));
    tavro::bench::MakeAnswers(path, kAnswers, "2016-06-01", 3650);
    std::vector<int> pages;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "fill");
        db.setDatabaseName(path);
        if (!db.open()) {
            std::abort();
        }
        const QString leaves =
            QStringLiteral("SELECT count(*) FROM dbstat WHERE name = '%1' AND pagetype = 'leaf'");
        pages.push_back(
            LeafOf(db, "answers", "(" + leaves.arg(QStringLiteral("answers")) + ") / 2"));
        pages.push_back(LeafOf(db, "answers_by_day",
                               "(" + leaves.arg(QStringLiteral("answers_by_day")) + ") - 1"));
    }
    QSqlDatabase::removeDatabase("fill");
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite)) {
        std::abort();
    }
    for (const int page : pages) {
        file.seek(static_cast<qint64>(page - 1) * 4096);
        file.write(QByteArray(4096, '\x5a'));
    }
    file.seek(0);
    return file.readAll();
}

const QByteArray& Damaged() {
    static const QByteArray bytes = DamagedMillion();
    return bytes;
}

// A folder holding a fresh copy of the damaged file.
QString CopyInto(const QTemporaryDir& folder) {
    const QString path = folder.filePath(QStringLiteral("tavro/progress.sqlite"));
    QDir().mkpath(folder.filePath(QStringLiteral("tavro")));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(Damaged()) != Damaged().size()) {
        std::abort();
    }
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return path;
}

// Of the language stored under the largest code, on a day after all the
// others: it goes on the last page of answers_by_day.
tavro::progress::AnswerRecord LatestAnswer() {
    int last = 0;
    for (int index = 0; index < tavro::kLanguageCount; ++index) {
        if (tavro::kLanguages[index].storedCode > tavro::kLanguages[last].storedCode) {
            last = index;
        }
    }
    return {.language = static_cast<tavro::Language>(last),
            .number = 5000,
            .typed = "5000",
            .right = true,
            .answeredAtMs = 4'000'000'000'000,
            .localDay = "2030-01-01",
            .seconds = 1,
            .upTo = 0,
            .steady = false,
            .review = false};
}

void BM_SalvageAMillionAnswersAfterOneDamagedPage(benchmark::State& state) {
    Damaged();
    std::string told;
    for (auto _ : state) {
        state.PauseTiming();
        const QTemporaryDir folder;
        const QString path = CopyInto(folder);
        state.ResumeTiming();
        auto opened = tavro::progress::OpenProgressStore(path);
        if (!opened || !(*opened)->Record(LatestAnswer(), {})) {
            state.SkipWithError("the answer was not stored");
            return;
        }
        told = (*opened)->TakeNotice();
        state.PauseTiming();
        opened->reset();
        state.ResumeTiming();
    }
    state.SetLabel(told.substr(0, told.find(';')));
}
BENCHMARK(BM_SalvageAMillionAnswersAfterOneDamagedPage)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void BM_ExportAMillionAnswersWithOneDamagedPage(benchmark::State& state) {
    Damaged();
    const QTemporaryDir folder;
    const QString path = CopyInto(folder);
    std::string said;
    for (auto _ : state) {
        const tavro::Status exported =
            tavro::progress::ExportProgressCsv(path, folder.filePath(QStringLiteral("out.csv")));
        said = exported ? "whole" : exported.Error().message;
    }
    state.SetLabel(said.substr(said.find(':') + 2, said.find(';') - said.find(':') - 2));
}
BENCHMARK(BM_ExportAMillionAnswersWithOneDamagedPage)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
