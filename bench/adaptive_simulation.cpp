// A learner with known weak patterns practises German numbers (0 to 999)
// for 2,000 questions drawn at random and, from the same start, 2,000 drawn
// by "Practise my weak spots". The learner fails a pattern with a fixed
// probability of its own (a slip), and otherwise recalls it with the
// probability FSRS-6 gives its true memory, which each answer moves (a
// recalled pattern as Good, a forgotten one as Again) and time wears down. Twenty questions a
// day, twenty seconds apart, for a hundred days; each morning the learner's
// error on the weak patterns is taken before practice: the probability of
// failing each weak pattern, averaged over them. Averaged over many learners.
#include "engine/adaptive_draw.h"
#include "engine/fsrs.h"
#include "engine/pattern_memory.h"
#include "engine/patterns.h"
#include "engine/up_to_draw.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <random>
#include <string_view>
#include <vector>

namespace {

using namespace tavro;

constexpr Language kLanguage = kGerman;
constexpr int kLast = 999;
constexpr int kPerDay = 20;
constexpr int kDays = 100;
constexpr int kQuestions = kPerDay * kDays;
constexpr int kLearners = 40;
constexpr std::int64_t kStart = 1'700'000'000'000;
constexpr std::int64_t kBetweenQuestionsMs = 20'000;

struct Weakness {
    std::string_view id;
    double slipRate;   // fails it this often however well it is remembered
    double stability;  // days, at the start
    double difficulty; // how slowly its memory grows
};
// The weak ones, each met by few numbers: "ein" before "und", dreißig, elf
// and zwölf. The learner met every pattern a week before the start.
constexpr std::array<Weakness, 3> kWeak = {{{"de.ein-und", 0.02, 0.5, 9.0},
                                            {"de.dreissig", 0.02, 0.5, 9.0},
                                            {"de.elf-zwoelf", 0.02, 0.5, 9.0}}};
constexpr Weakness kStrong = {{}, 0.01, 30.0, 3.0};
constexpr std::int64_t kLastMetBeforeStart = 7 * kMsPerDay;

const Weakness* WeaknessOf(std::string_view id) {
    for (const Weakness& weak : kWeak) {
        if (weak.id == id) {
            return &weak;
        }
    }
    return nullptr;
}

class Learner {
  public:
    explicit Learner(std::uint64_t seed) : random_(seed) {
        for (std::string_view id : AllPatterns()) {
            const Weakness* weak = WeaknessOf(id);
            const Weakness& facts = weak ? *weak : kStrong;
            truth_[id] = {{facts.stability, facts.difficulty}, kStart - kLastMetBeforeStart, -7, 1};
        }
    }

    static std::vector<std::string_view> AllPatterns() {
        std::vector<std::string_view> ids;
        for (const PatternRow& row : PatternsOfLanguage(kLanguage).rows) {
            ids.push_back(row.id);
        }
        return ids;
    }

    // Answers `value` at `atMs`: whether right, and what was typed.
    ScoredAnswer Answer(long long value, std::int64_t atMs, std::int64_t day) {
        bool inverted = false;
        bool failed = false;
        std::vector<std::string_view> failedPatterns;
        for (std::string_view id : PatternsOf(kLanguage, Kind::Numbers, value)) {
            PatternState& truth = truth_[id];
            const double recall = model_.Retrievability(
                truth.memory.stability, static_cast<double>(atMs - truth.lastMs) / kMsPerDay);
            // Forgetting moves the memory; a slip does not.
            const bool recalled = Chance(recall);
            const bool fails = !recalled || Chance(ErrorRate(id));
            const auto days = static_cast<double>(day - truth.lastDay);
            truth.memory = model_.Next(truth.memory, days,
                                       recalled ? fsrs::Rating::Good : fsrs::Rating::Again);
            truth.lastMs = atMs;
            truth.lastDay = day;
            failed = failed || fails;
            if (fails) {
                failedPatterns.push_back(id);
            }
            inverted = inverted || (fails && id == PatternsOfLanguage(kLanguage).inversionId);
        }
        std::optional<long long> typed = value;
        if (inverted) {
            const long long tail = value % 100;
            typed = value - tail + (tail % 10) * 10 + tail / 10;
        } else if (failed) {
            typed = OneDigitWrong(value, failedPatterns);
        }
        return {kLanguage, Kind::Numbers, value, !failed, typed, failed ? 6.0 : 3.5, atMs, day};
    }

    // The probability of failing each weak pattern now, averaged.
    [[nodiscard]] double WeakError(std::int64_t atMs) const {
        double sum = 0;
        for (const Weakness& weak : kWeak) {
            const PatternState& truth = truth_.at(weak.id);
            const double recall = model_.Retrievability(
                truth.memory.stability, static_cast<double>(atMs - truth.lastMs) / kMsPerDay);
            sum += 1.0 - (1.0 - weak.slipRate) * recall;
        }
        return sum / kWeak.size();
    }

  private:
    // A mistake changes one digit: a number that exercises none of the
    // patterns that failed, else none at all.
    std::optional<long long> OneDigitWrong(long long value,
                                           const std::vector<std::string_view>& failedPatterns) {
        std::vector<long long> candidates;
        for (long long place = 1; place <= 100; place *= 10) {
            const long long digit = value / place % 10;
            for (long long other = 0; other <= 9; ++other) {
                const long long candidate = value + (other - digit) * place;
                if (other == digit || candidate > kLast) {
                    continue;
                }
                const auto ids = PatternsOf(kLanguage, Kind::Numbers, candidate);
                const bool avoidsAll = std::none_of(
                    failedPatterns.begin(), failedPatterns.end(), [&ids](std::string_view id) {
                        return std::find(ids.begin(), ids.end(), id) != ids.end();
                    });
                if (avoidsAll) {
                    candidates.push_back(candidate);
                }
            }
        }
        if (candidates.empty()) {
            return std::nullopt;
        }
        std::uniform_int_distribution<std::size_t> at(0, candidates.size() - 1);
        return candidates[at(random_)];
    }

    static double ErrorRate(std::string_view id) {
        const Weakness* weak = WeaknessOf(id);
        return weak ? weak->slipRate : kStrong.slipRate;
    }
    bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(random_) < p; }

    fsrs::Model model_;
    std::mt19937_64 random_;
    std::map<std::string_view, PatternState> truth_;
};

struct Run {
    std::array<double, kDays + 1> weakErrorByDay{}; // each morning, day 0 before any practice
    int questionsOnWeak = 0;
    int errorsOnWeak = 0;
};

bool ExercisesWeak(long long value) {
    for (std::string_view id : PatternsOf(kLanguage, Kind::Numbers, value)) {
        if (WeaknessOf(id) != nullptr) {
            return true;
        }
    }
    return false;
}

Run Simulate(bool adaptive, std::uint64_t seed) {
    Learner learner(seed);
    PatternMemory memory;
    AdaptiveDraw weakSpots(seed + 1);
    UpToDraw random(seed + 2);
    Run run;
    for (int day = 0; day < kDays; ++day) {
        const std::int64_t morning = kStart + day * kMsPerDay;
        run.weakErrorByDay[day] = learner.WeakError(morning);
        for (int q = 0; q < kPerDay; ++q) {
            const std::int64_t at = morning + q * kBetweenQuestionsMs;
            const long long value =
                adaptive ? weakSpots.Next(kLanguage, Kind::Numbers, kLast, memory, at).value
                         : random.Next(kLanguage, kLast);
            const ScoredAnswer answer = learner.Answer(value, at, day);
            memory.Apply(answer);
            if (ExercisesWeak(value)) {
                ++run.questionsOnWeak;
                run.errorsOnWeak += answer.right ? 0 : 1;
            }
        }
    }
    run.weakErrorByDay[kDays] = learner.WeakError(kStart + kDays * kMsPerDay);
    return run;
}

} // namespace

int main() {
    std::array<double, kDays + 1> random{};
    std::array<double, kDays + 1> adaptive{};
    double randomWeakShare = 0;
    double adaptiveWeakShare = 0;
    for (int learner = 0; learner < kLearners; ++learner) {
        const auto seed = static_cast<std::uint64_t>(1000 + learner);
        const Run r = Simulate(false, seed);
        const Run a = Simulate(true, seed);
        for (int day = 0; day <= kDays; ++day) {
            random[day] += r.weakErrorByDay[day] / kLearners;
            adaptive[day] += a.weakErrorByDay[day] / kLearners;
        }
        randomWeakShare += static_cast<double>(r.questionsOnWeak) / kQuestions / kLearners;
        adaptiveWeakShare += static_cast<double>(a.questionsOnWeak) / kQuestions / kLearners;
    }
    std::printf("Simulated learners: %d, German 0-999, %d questions a day for %d days\n", kLearners,
                kPerDay, kDays);
    std::printf("%-10s %-10s %-14s %-14s\n", "day", "questions", "random", "weak spots");
    for (int day : {0, 1, 2, 5, 10, 20, 30, 50, 75, 100}) {
        std::printf("%-10d %-10d %-14.3f %-14.3f\n", day, day * kPerDay, random[day],
                    adaptive[day]);
    }
    std::printf("questions on the weak patterns: random %.0f %%, weak spots %.0f %%\n",
                randomWeakShare * 100, adaptiveWeakShare * 100);
    const double target = random[kDays];
    int reachedAt = -1;
    for (int day = 0; day <= kDays; ++day) {
        if (adaptive[day] <= target) {
            reachedAt = day * kPerDay;
            break;
        }
    }
    std::printf("error on the weak patterns after %d random questions: %.3f; weak spots reach it "
                "after %d questions\n",
                kQuestions, target, reachedAt);
    return reachedAt >= 0 && reachedAt < kQuestions ? 0 : 1;
}
