// Choosing the next question: today's draws (the program's own number
// source, and numbers up to a limit) beside "Practise my weak spots" over
// the memory 1,000,000 stored answers leave, in the same run.
#include "engine/adaptive_draw.h"
#include "engine/number_source.h"
#include "engine/pattern_memory.h"
#include "engine/up_to_draw.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

using namespace tavro;

constexpr int kAnswers = 1'000'000;
constexpr std::int64_t kStart = 1'785'000'000'000;

// A million answers over every language and kind, 200 days, one in five
// wrong, as Apply derives them.
const PatternMemory& MemoryOfAMillionAnswers() {
    static const PatternMemory memory = [] {
        PatternMemory built;
        std::mt19937_64 random(7);
        UpToDraw values(11);
        for (int i = 0; i < kAnswers; ++i) {
            const auto language = static_cast<Language>(i % kLanguageCount);
            const auto kind = static_cast<Kind>((i / kLanguageCount) % kKindCount);
            const long long asked =
                kind == Kind::Numbers ? values.Next(language, 999) : values.NextOf(kind, 0);
            const bool right = random() % 5 != 0;
            const std::int64_t day = i * 200LL / kAnswers;
            built.Apply({language, kind, asked, right, right ? asked : asked + 1, 2.5,
                         kStart + day * kMsPerDay + i % 1000, 20'600 + day});
        }
        return built;
    }();
    return memory;
}

void BM_TodaysDrawNumberSource(benchmark::State& state) {
    NumberSource source(ClockSeededDrawSource());
    NumberDigits out;
    for (auto _ : state) {
        source.Next(kGerman + kLanguageModeOffset, out);
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_TodaysDrawNumberSource);

void BM_TodaysDrawUpToALimit(benchmark::State& state) {
    UpToDraw draw(3);
    for (auto _ : state) {
        benchmark::DoNotOptimize(draw.Next(kGerman, 999));
    }
}
BENCHMARK(BM_TodaysDrawUpToALimit);

// Each drawn at a later moment, as questions come; the range's index is
// made before the first measured draw, once a run.
void BM_WeakSpotsDraw(benchmark::State& state, Kind kind) {
    const PatternMemory& memory = MemoryOfAMillionAnswers();
    AdaptiveDraw draw(5);
    draw.IndexOf(kGerman, kind, 0);
    std::int64_t now = kStart + 201 * kMsPerDay;
    for (auto _ : state) {
        benchmark::DoNotOptimize(draw.Next(kGerman, kind, 0, memory, now));
        now += 5'000;
    }
    state.counters["states"] = static_cast<double>(memory.States().size());
}
BENCHMARK_CAPTURE(BM_WeakSpotsDraw, Numbers, Kind::Numbers)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_WeakSpotsDraw, BigNumbers, Kind::Big)->Unit(benchmark::kMicrosecond);

} // namespace
