// Start-up: the program's time from exec to its first painted frame and its
// peak memory, beside a minimal Qt dialog of the same size, in the same run,
// both on Qt's offscreen platform. Each iteration starts one of each.
// Times on a shared machine are noisy, so the instructions each executes up
// to its first frame are also counted, under valgrind's callgrind, which
// gives the same count on every run whatever the load.
#include "bench/startup_measure.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace tavro::bench {
namespace {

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

// A child started with one of its outputs (standard output or error) on a
// pipe, the other thrown away, offscreen.
struct Child {
    pid_t pid = 0;
    int output = -1; // the read end of the pipe, or -1 if the start failed
};

Child Start(std::vector<std::string> arguments, int kept) {
    int output[2];
    if (pipe(output) != 0) {
        return {};
    }
    const int dropped = kept == STDOUT_FILENO ? STDERR_FILENO : STDOUT_FILENO;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], kept);
    posix_spawn_file_actions_addopen(&actions, dropped, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    std::vector<std::string> environment = OffscreenEnvironment();
    std::vector<char*> environmentPointers;
    for (std::string& variable : environment) {
        environmentPointers.push_back(variable.data());
    }
    environmentPointers.push_back(nullptr);
    std::vector<char*> argumentPointers;
    for (std::string& argument : arguments) {
        argumentPointers.push_back(argument.data());
    }
    argumentPointers.push_back(nullptr);

    Child child;
    const int spawned = posix_spawnp(&child.pid, argumentPointers[0], &actions, nullptr,
                                     argumentPointers.data(), environmentPointers.data());
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    if (spawned != 0) {
        close(output[0]);
        return {};
    }
    child.output = output[0];
    return child;
}

std::string ReadAll(int descriptor) {
    std::string text;
    char buffer[4096];
    ssize_t length = 0;
    while ((length = read(descriptor, buffer, sizeof buffer)) > 0) {
        text.append(buffer, static_cast<std::size_t>(length));
    }
    close(descriptor);
    return text;
}

} // namespace

// Starts the program, reads the time of its first frame from its output and
// its peak memory from the kernel. A zero result means the run failed.
StartUp MeasureStartUp(const char* program) {
    const long long started = MonotonicNanoseconds();
    const Child child = Start({program}, STDOUT_FILENO);
    if (child.output < 0) {
        return {};
    }
    const std::string text = ReadAll(child.output);
    int status = 0;
    rusage usage{};
    wait4(child.pid, &status, 0, &usage);
    if (text.empty() || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return {};
    }
    const long long painted = std::atoll(text.c_str());
    return {.milliseconds = static_cast<double>(painted - started) / 1e6,
            .peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0};
}

// The instructions the program executes up to its first frame, as callgrind
// counts them; 0 where valgrind is missing or the run failed.
double CountStartUpInstructions(const char* program) {
    const Child child = Start(
        {"valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null", program}, STDERR_FILENO);
    if (child.output < 0) {
        return 0;
    }
    const std::string log = ReadAll(child.output);
    int status = 0;
    waitpid(child.pid, &status, 0);
    constexpr std::string_view kTotal = "Collected : ";
    const std::size_t total = log.find(kTotal);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || total == std::string::npos) {
        return 0;
    }
    return std::atof(log.c_str() + total + kTotal.size());
}

double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace tavro::bench

namespace {

using tavro::bench::CountStartUpInstructions;
using tavro::bench::MeasureStartUp;
using tavro::bench::Median;
using tavro::bench::StartUp;

void BM_StartUpBesideMinimalDialog(benchmark::State& state) {
    std::vector<double> tavroTimes, minimalTimes, tavroMemory, minimalMemory;
    for (auto _ : state) {
        const StartUp tavro = MeasureStartUp(TAVRO_STARTUP_PROGRAM);
        const StartUp minimal = MeasureStartUp(TAVRO_MINIMAL_DIALOG);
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

// One run of each under callgrind: the counts repeat from run to run.
void BM_StartUpInstructionsBesideMinimalDialog(benchmark::State& state) {
    double tavro = 0, minimal = 0;
    for (auto _ : state) {
        tavro = CountStartUpInstructions(TAVRO_STARTUP_PROGRAM);
        minimal = CountStartUpInstructions(TAVRO_MINIMAL_DIALOG);
        if (tavro <= 0 || minimal <= 0) {
            state.SkipWithError(
                "callgrind did not count a program's start-up (is valgrind there?)");
            return;
        }
    }
    state.counters["tavro_Minstr"] = tavro / 1e6;
    state.counters["minimal_Minstr"] = minimal / 1e6;
    state.counters["instr_ratio"] = tavro / minimal;
}

BENCHMARK(BM_StartUpInstructionsBesideMinimalDialog)->Iterations(1)->Unit(benchmark::kSecond);

// The program as installed: its command and the program proper it loads,
// each stripped of its symbols as the package ships them, beside the
// megabyte they should stay within together.
void BM_StrippedProgramSize(benchmark::State& state) {
    const std::string stripped = std::string(TAVRO_BENCH_SCRATCH) + "/tavro.stripped";
    double kilobytes = 0;
    for (auto _ : state) {
        kilobytes = 0;
        for (const char* part : {TAVRO_PROGRAM, TAVRO_PROGRAM_LIBRARY}) {
            const std::string command = "strip -o '" + stripped + "' '" + std::string(part) + "'";
            struct stat info {};
            if (std::system(command.c_str()) != 0 || stat(stripped.c_str(), &info) != 0) {
                state.SkipWithError("the program could not be stripped (is binutils there?)");
                return;
            }
            kilobytes += static_cast<double>(info.st_size) / 1024.0;
        }
    }
    std::remove(stripped.c_str());
    state.counters["stripped_KB"] = kilobytes;
    state.counters["bound_KB"] = 1024;
    state.counters["size_ratio"] = kilobytes / 1024.0;
}

BENCHMARK(BM_StrippedProgramSize)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
