// Start-up with Keep my progress on: the program's time to its first frame
// over a progress file of 1,000,000 answers beside the same over a file with
// none, in the same run; and the instructions each executes to that frame,
// under callgrind, beside a minimal Qt dialog's. Opening the file must not
// read the whole history.
#include "bench/million_answers.h"
#include "bench/offscreen_application.h"
#include "bench/startup_measure.h"
#include "progress/sqlite_progress.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kAnswers = 1'000'000;

// A learner's folders: settings that keep the progress, and a progress file
// of `answers` answers over eight languages and 200 days.
class LearnerHome {
  public:
    explicit LearnerHome(int answers) {
        tavro::bench::OpenOffscreenApplication();
        QDir().mkpath(home_.filePath(QStringLiteral("config/tavro")));
        QFile settings(home_.filePath(QStringLiteral("config/tavro/tavro.conf")));
        if (!settings.open(QIODevice::WriteOnly) ||
            settings.write("[practice]\nkeepProgress=true\n") < 0) {
            std::abort();
        }
        const QString progress = home_.filePath(QStringLiteral("data/tavro/progress.sqlite"));
        tavro::bench::MakeAnswers(progress, answers, "2026-06-01", 200);
        // The patterns' memory is derived once, at the first opening after
        // the answers came; the starts measured read it.
        if (!tavro::progress::OpenProgressStore(progress)) {
            std::abort();
        }
    }

    // Whether a program started from here opened the file: it leaves the
    // write-ahead journal beside it when it ends at its first frame.
    [[nodiscard]] bool Opened() const {
        return QFile::exists(home_.filePath(QStringLiteral("data/tavro/progress.sqlite-wal")));
    }

    // The program started from here takes these folders for the learner's.
    void Enter() const {
        setenv("HOME", home_.path().toLocal8Bit().constData(), 1);
        setenv("XDG_CONFIG_HOME", home_.filePath(QStringLiteral("config")).toLocal8Bit(), 1);
        setenv("XDG_DATA_HOME", home_.filePath(QStringLiteral("data")).toLocal8Bit(), 1);
    }

  private:
    QTemporaryDir home_;
};

// The learner's folders as they were before a benchmark entered others.
class KeptEnvironment {
  public:
    KeptEnvironment() {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            values_.emplace_back(value != nullptr ? std::optional<std::string>(value)
                                                  : std::nullopt);
        }
    }
    ~KeptEnvironment() {
        for (std::size_t index = 0; index < std::size(kNames); ++index) {
            if (values_[index]) {
                setenv(kNames[index], values_[index]->c_str(), 1);
            } else {
                unsetenv(kNames[index]);
            }
        }
    }
    KeptEnvironment(const KeptEnvironment&) = delete;
    KeptEnvironment& operator=(const KeptEnvironment&) = delete;

  private:
    static constexpr const char* kNames[] = {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"};
    std::vector<std::optional<std::string>> values_;
};

const LearnerHome& Empty() {
    static const LearnerHome home(0);
    return home;
}

const LearnerHome& Million() {
    static const LearnerHome home(kAnswers);
    return home;
}

// Medians of 21 starts each, taken in turns; the reported time is the
// start over 1,000,000 answers.
void BM_StartUpKeepingProgressOverAMillionAnswers(benchmark::State& state) {
    const KeptEnvironment kept;
    const LearnerHome& empty = Empty();
    const LearnerHome& million = Million();
    std::vector<double> emptyTimes, millionTimes;
    for (auto _ : state) {
        empty.Enter();
        const tavro::bench::StartUp fromEmpty = tavro::bench::MeasureStartUp(TAVRO_STARTUP_PROGRAM);
        million.Enter();
        const tavro::bench::StartUp fromMillion =
            tavro::bench::MeasureStartUp(TAVRO_STARTUP_PROGRAM);
        if (fromEmpty.milliseconds <= 0 || fromMillion.milliseconds <= 0) {
            state.SkipWithError("the program did not reach its first frame");
            return;
        }
        if (!empty.Opened() || !million.Opened()) {
            state.SkipWithError("the program did not open the progress file");
            return;
        }
        state.SetIterationTime(fromMillion.milliseconds / 1000.0);
        emptyTimes.push_back(fromEmpty.milliseconds);
        millionTimes.push_back(fromMillion.milliseconds);
    }
    const double emptyMs = tavro::bench::Median(emptyTimes);
    const double millionMs = tavro::bench::Median(millionTimes);
    state.counters["empty_ms"] = emptyMs;
    state.counters["million_ms"] = millionMs;
    state.counters["time_ratio"] = millionMs / emptyMs;
}

BENCHMARK(BM_StartUpKeepingProgressOverAMillionAnswers)
    ->Iterations(21)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// One start of each under callgrind: the counts repeat from run to run.
void BM_StartUpKeepingProgressInstructions(benchmark::State& state) {
    const KeptEnvironment kept;
    const LearnerHome& empty = Empty();
    const LearnerHome& million = Million();
    double fromEmpty = 0, fromMillion = 0, minimal = 0;
    for (auto _ : state) {
        empty.Enter();
        fromEmpty = tavro::bench::CountStartUpInstructions(TAVRO_STARTUP_PROGRAM);
        million.Enter();
        fromMillion = tavro::bench::CountStartUpInstructions(TAVRO_STARTUP_PROGRAM);
        minimal = tavro::bench::CountStartUpInstructions(TAVRO_MINIMAL_DIALOG);
        if (fromEmpty <= 0 || fromMillion <= 0 || minimal <= 0 || !empty.Opened() ||
            !million.Opened()) {
            state.SkipWithError(
                "callgrind did not count the program's start-up (is valgrind there?)");
            return;
        }
    }
    state.counters["empty_Minstr"] = fromEmpty / 1e6;
    state.counters["million_Minstr"] = fromMillion / 1e6;
    state.counters["instr_ratio"] = fromMillion / fromEmpty;
    // Beside a minimal Qt dialog that keeps nothing, started in the same run.
    state.counters["minimal_Minstr"] = minimal / 1e6;
    state.counters["minimal_ratio"] = fromEmpty / minimal;
}

BENCHMARK(BM_StartUpKeepingProgressInstructions)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
