// The export of 1,000,000 answers by the program itself (tavro
// --export-progress, a process of its own) beside SQLite's own command line
// writing the same rows as CSV (sqlite3 -csv), in the same run: the time and
// the peak memory of each, medians of five runs.
#include "bench/million_answers.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr int kAnswers = 1'000'000;

struct Run {
    double seconds = 0;
    double peakMegabytes = 0;
};

// `argv` run to its end with standard output into `output`; a zero Run
// where it did not end well. Its peak memory comes from GNU time, a small
// process that starts it: a child spawned from this large benchmark would
// count this one's pages for its own until it replaced them.
Run Measure(const std::vector<std::string>& command, const std::string& output,
            const std::string& memoryFile) {
    std::vector<std::string> argv = {"/usr/bin/time", "-f", "%M", "-o", memoryFile};
    argv.insert(argv.end(), command.begin(), command.end());
    std::vector<char*> args;
    for (const std::string& arg : argv) {
        args.push_back(const_cast<char*>(arg.c_str()));
    }
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    timespec started{}, ended{};
    clock_gettime(CLOCK_MONOTONIC, &started);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        return {};
    }
    int status = 0;
    waitpid(pid, &status, 0);
    clock_gettime(CLOCK_MONOTONIC, &ended);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return {};
    }
    std::ifstream memory(memoryFile);
    double kilobytes = 0;
    if (!(memory >> kilobytes)) {
        return {};
    }
    return {.seconds = static_cast<double>(ended.tv_sec - started.tv_sec) +
                       static_cast<double>(ended.tv_nsec - started.tv_nsec) / 1e9,
            .peakMegabytes = kilobytes / 1024.0};
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

void BM_ExportAMillionAnswersBesideSqliteCsv(benchmark::State& state) {
    const QTemporaryDir home;
    const QString data = home.filePath(QStringLiteral("data"));
    QDir().mkpath(data + QStringLiteral("/tavro"));
    const QString progress = data + QStringLiteral("/tavro/progress.sqlite");
    tavro::bench::MakeAnswers(progress, kAnswers, "2016-06-01", 3650);
    const std::string csv = home.filePath(QStringLiteral("export.csv")).toStdString();
    const std::string sqliteCsv = home.filePath(QStringLiteral("sqlite.csv")).toStdString();
    const std::string memoryFile = home.filePath(QStringLiteral("peak")).toStdString();
    const std::string program = TAVRO_PROGRAM;
    const std::vector<std::string> ours = {
        "env",
        "XDG_DATA_HOME=" + data.toStdString(),
        "XDG_CONFIG_HOME=" + home.filePath(QStringLiteral("config")).toStdString(),
        program,
        "--export-progress",
        csv};
    const std::vector<std::string> sqlite = {
        "sqlite3", "-csv", progress.toStdString(),
        "SELECT answered_at_ms, language, number, typed, right, seconds, up_to, steady, review,"
        " kind FROM answers ORDER BY id"};
    std::vector<double> ourTimes, sqliteTimes, ourMemory, sqliteMemory;
    for (auto _ : state) {
        const Run tavro = Measure(ours, "/dev/null", memoryFile);
        const Run sqlite3 = Measure(sqlite, sqliteCsv, memoryFile);
        if (tavro.seconds <= 0 || sqlite3.seconds <= 0) {
            state.SkipWithError("an export failed (is sqlite3 there?)");
            return;
        }
        state.SetIterationTime(tavro.seconds);
        ourTimes.push_back(tavro.seconds);
        sqliteTimes.push_back(sqlite3.seconds);
        ourMemory.push_back(tavro.peakMegabytes);
        sqliteMemory.push_back(sqlite3.peakMegabytes);
    }
    state.counters["tavro_s"] = Median(ourTimes);
    state.counters["sqlite3_s"] = Median(sqliteTimes);
    state.counters["time_ratio"] = Median(ourTimes) / Median(sqliteTimes);
    state.counters["tavro_MB"] = Median(ourMemory);
    state.counters["sqlite3_MB"] = Median(sqliteMemory);
    state.counters["memory_ratio"] = Median(ourMemory) / Median(sqliteMemory);
}

BENCHMARK(BM_ExportAMillionAnswersBesideSqliteCsv)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
