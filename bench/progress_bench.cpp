// Opening "My progress" from the click to the painted window, over 100,000
// and 1,000,000 stored answers spread over eight languages and ten years,
// and the memory the open window adds. Each file is generated once. Beside
// it, the instructions one open executes under callgrind over 1,000,000
// answers across ten years and over a month's answers, in the same run:
// the window must not grow with the history.
#include "progress/progress_window.h"
#include "progress/sqlite_progress.h"

#include "bench/million_answers.h"
#include "bench/offscreen_application.h"

#include <QApplication>
#include <QDate>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <map>
#include <random>
#include <string>

namespace {

constexpr int kYears = 10;
const QDate kToday(2026, 12, 16);

// The answers go in as one transaction: the store commits each answer on
// its own, which is right for a learner and far too slow for a million.
void FillAnswers(const QString& path, int answers) {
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
        const QDate first = kToday.addYears(-kYears).addDays(1);
        const qint64 days = first.daysTo(kToday) + 1;
        for (int index = 0; index < answers; ++index) {
            const int number = static_cast<int>(random() % 1000);
            insert.addBindValue(static_cast<int>(random() % 8));
            insert.addBindValue(number);
            insert.addBindValue(QString::number(number + 1));
            insert.addBindValue(random() % 4 != 0 ? 1 : 0);
            insert.addBindValue(qint64{1'470'000'000'000} + index);
            insert.addBindValue(
                first.addDays(static_cast<qint64>(index) * days / answers).toString(Qt::ISODate));
            if (!insert.exec()) {
                std::abort();
            }
        }
        QSqlQuery(db).exec(QStringLiteral("COMMIT"));
    }
    QSqlDatabase::removeDatabase("fill");
    // Opened again, as the program's next start opens it: the day totals
    // count the answers that went in behind the store's back.
    if (!tavro::progress::OpenProgressStore(path)) {
        std::abort();
    }
}

const QString& GeneratedProgress(int answers) {
    static QTemporaryDir folder;
    static std::map<int, QString> files;
    auto [file, made] = files.try_emplace(answers);
    if (made) {
        tavro::bench::OpenOffscreenApplication();
        file->second = folder.filePath(QStringLiteral("progress-%1.sqlite").arg(answers));
        FillAnswers(file->second, answers);
    }
    return file->second;
}

// The process's resident memory, in kB.
long ResidentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').value(0).toLong();
        }
    }
    return 0;
}

// From the click (the window asked for) to its first paint done, the window
// drawn as the learner sees it: the first language, all its answers.
void ProgressWindowOpen(benchmark::State& state) {
    const QString& path = GeneratedProgress(static_cast<int>(state.range(0)));
    // The first window of the run also loads what Qt loads once per program
    // (fonts, styles, the charts' code): counted apart.
    const long beforeFirst = ResidentKb();
    auto first = tavro::progress::MakeProgressWindow(nullptr, path, kToday);
    first->show();
    first->repaint();
    QApplication::processEvents();
    state.counters["first_added_MB"] = static_cast<double>(ResidentKb() - beforeFirst) / 1024.0;
    first.reset();
    long addedKb = 0;
    for (auto _ : state) {
        const long before = ResidentKb();
        const std::unique_ptr<QDialog> window =
            tavro::progress::MakeProgressWindow(nullptr, path, kToday);
        window->show();
        window->repaint();
        QApplication::processEvents();
        addedKb = std::max(addedKb, ResidentKb() - before);
        benchmark::DoNotOptimize(window->isVisible());
    }
    state.counters["added_MB"] = static_cast<double>(addedKb) / 1024.0;
}
BENCHMARK(ProgressWindowOpen)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// A learner's file of `answers` answers over eight languages from `first`
// to `today`, opened once more by the store after they went in, as the
// program opens it at its next start.
QString SpreadAnswers(const QTemporaryDir& folder, const QString& name, int answers, QDate first) {
    const QString path = folder.filePath(name);
    const std::string firstDay = first.toString(Qt::ISODate).toStdString();
    tavro::bench::MakeAnswers(path, answers, firstDay.c_str(),
                              static_cast<int>(first.daysTo(kToday)));
    if (!tavro::progress::OpenProgressStore(path)) {
        std::abort();
    }
    return path;
}

// The instructions one open of the window executes, as callgrind counts
// them; 0 where valgrind is missing or the run failed.
double CountOpenInstructions(const QString& path) {
    QProcess probe;
    probe.start(QStringLiteral("valgrind"),
                {QStringLiteral("--tool=callgrind"), QStringLiteral("--collect-atstart=no"),
                 QStringLiteral("--callgrind-out-file=/dev/null"),
                 QStringLiteral(TAVRO_PROGRESS_WINDOW_PROBE), path, kToday.toString(Qt::ISODate)});
    if (!probe.waitForFinished(600'000) || probe.exitStatus() != QProcess::NormalExit ||
        probe.exitCode() != 0) {
        return 0;
    }
    const QByteArray log = probe.readAllStandardError();
    const QByteArray kTotal = "Collected : ";
    const qsizetype total = log.indexOf(kTotal);
    if (total < 0) {
        return 0;
    }
    return log.mid(total + kTotal.size()).split('\n').value(0).trimmed().toDouble();
}

// One open of each under callgrind: the counts repeat from run to run. A
// month of a learner who answers a hundred questions a day, beside ten
// years of a million answers.
void BM_ProgressWindowInstructions(benchmark::State& state) {
    tavro::bench::OpenOffscreenApplication();
    const QTemporaryDir folder;
    const QString month =
        SpreadAnswers(folder, QStringLiteral("month.sqlite"), 3'000, kToday.addDays(-29));
    const QString years = SpreadAnswers(folder, QStringLiteral("years.sqlite"), 1'000'000,
                                        kToday.addYears(-kYears).addDays(1));
    double overMonth = 0, overYears = 0;
    for (auto _ : state) {
        overMonth = CountOpenInstructions(month);
        overYears = CountOpenInstructions(years);
        if (overMonth <= 0 || overYears <= 0) {
            state.SkipWithError("callgrind did not count the window's open (is valgrind there?)");
            return;
        }
    }
    state.counters["30_days_Minstr"] = overMonth / 1e6;
    state.counters["million_Minstr"] = overYears / 1e6;
    state.counters["instr_ratio"] = overYears / overMonth;
}
BENCHMARK(BM_ProgressWindowInstructions)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
