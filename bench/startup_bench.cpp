// Start-up: the program's time from exec to its first painted frame and its
// peak memory, beside a minimal Qt dialog of the same size, in the same run,
// both on Qt's offscreen platform. Each iteration starts one of each.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

struct StartUp {
    double milliseconds = 0;
    double peakMegabytes = 0;
};

long long MonotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

std::vector<std::string> OffscreenEnvironment() {
    std::vector<std::string> variables;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        if (std::string(*variable).rfind("QT_QPA_PLATFORM=", 0) != 0) {
            variables.emplace_back(*variable);
        }
    }
    variables.emplace_back("QT_QPA_PLATFORM=offscreen");
    return variables;
}

// Starts the program, reads the time of its first frame from its output and
// its peak memory from the kernel. A zero result means the run failed.
StartUp Measure(const char* program) {
    int output[2];
    if (pipe(output) != 0) {
        return {};
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    std::vector<std::string> environment = OffscreenEnvironment();
    std::vector<char*> environmentPointers;
    for (std::string& variable : environment) {
        environmentPointers.push_back(variable.data());
    }
    environmentPointers.push_back(nullptr);
    std::string path = program;
    char* arguments[] = {path.data(), nullptr};

    pid_t child = 0;
    const long long started = MonotonicNanoseconds();
    const int spawned =
        posix_spawn(&child, program, &actions, nullptr, arguments, environmentPointers.data());
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    if (spawned != 0) {
        close(output[0]);
        return {};
    }
    char text[64] = {};
    const ssize_t length = read(output[0], text, sizeof text - 1);
    close(output[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (length <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return {};
    }
    const long long painted = std::atoll(text);
    return {.milliseconds = static_cast<double>(painted - started) / 1e6,
            .peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0};
}

double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void BM_StartUpBesideMinimalDialog(benchmark::State& state) {
    std::vector<double> tavroTimes, minimalTimes, tavroMemory, minimalMemory;
    for (auto _ : state) {
        const StartUp tavro = Measure(TAVRO_STARTUP_PROGRAM);
        const StartUp minimal = Measure(TAVRO_MINIMAL_DIALOG);
        if (tavro.milliseconds <= 0 || minimal.milliseconds <= 0) {
            state.SkipWithError("a program did not reach its first frame");
            return;
        }
        state.SetIterationTime(tavro.milliseconds / 1000.0);
        tavroTimes.push_back(tavro.milliseconds);
        minimalTimes.push_back(minimal.milliseconds);
        tavroMemory.push_back(tavro.peakMegabytes);
        minimalMemory.push_back(minimal.peakMegabytes);
    }
    const double tavroMs = Median(tavroTimes), minimalMs = Median(minimalTimes);
    const double tavroMb = Median(tavroMemory), minimalMb = Median(minimalMemory);
    state.counters["tavro_ms"] = tavroMs;
    state.counters["minimal_ms"] = minimalMs;
    state.counters["time_ratio"] = tavroMs / minimalMs;
    state.counters["tavro_MB"] = tavroMb;
    state.counters["minimal_MB"] = minimalMb;
    state.counters["memory_ratio"] = tavroMb / minimalMb;
}

// Medians of 21 runs each; the reported time is the program's.
BENCHMARK(BM_StartUpBesideMinimalDialog)
    ->Iterations(21)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
