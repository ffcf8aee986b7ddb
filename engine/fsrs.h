// FSRS-6, the memory model that schedules the patterns: a pattern's memory is
// its stability (days until recall falls to 90 %) and difficulty (1 to 10);
// each rated answer moves them, and the time since the last answer gives the
// probability of recall today (retrievability).
#pragma once

#include <array>
#include <optional>

namespace tavro::fsrs {

enum class Rating { Again = 1, Hard = 2, Good = 3, Easy = 4 };

// The 21 weights w0 to w20: w0-w3 the first stability of each rating, w4-w7
// difficulty, w8-w10 stability after a recall, w11-w14 after a lapse, w15 and
// w16 the Hard and Easy factors, w17-w19 answers on the same day, w20 the
// decay of the forgetting curve.
using Weights = std::array<double, 21>;

// FSRS-6's default weights, fitted on the open benchmark of Anki reviews.
inline constexpr Weights kDefaultWeights = {0.212,  1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194,
                                            0.001,  1.8722, 0.1666, 0.796,  1.4835, 0.0614, 0.2629,
                                            1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542};

inline constexpr double kDesiredRetention = 0.9;
inline constexpr int kMaximumInterval = 36500;
inline constexpr double kMinStability = 0.001;
inline constexpr double kMinDifficulty = 1.0;
inline constexpr double kMaxDifficulty = 10.0;

struct Memory {
    double stability = 0;
    double difficulty = 0;
};

class Model {
  public:
    explicit constexpr Model(const Weights& weights = kDefaultWeights) : w_(weights) {}

    // The memory after the very first rated answer.
    [[nodiscard]] Memory First(Rating rating) const;
    // The memory after an answer rated `rating`, `elapsedDays` whole days
    // after the previous one; under a day is an answer of the same day,
    // which moves stability by the short-term rule.
    [[nodiscard]] Memory Next(const Memory& memory, double elapsedDays, Rating rating) const;
    // The first answer when there is none yet, else Next.
    [[nodiscard]] Memory Review(const std::optional<Memory>& memory, double elapsedDays,
                                Rating rating) const;

    // The probability of recall `elapsedDays` after the last answer.
    [[nodiscard]] double Retrievability(double stability, double elapsedDays) const;
    // Whole days until recall falls to `retention`: at least 1, at most
    // kMaximumInterval, halves rounded to even.
    [[nodiscard]] int NextInterval(double stability, double retention = kDesiredRetention) const;

    // The parts of Next, each as FSRS-6 defines it.
    [[nodiscard]] double InitialDifficulty(Rating rating) const;
    [[nodiscard]] double NextDifficulty(double difficulty, Rating rating) const;
    [[nodiscard]] double RecallStability(const Memory& memory, double retrievability,
                                         Rating rating) const;
    [[nodiscard]] double LapseStability(const Memory& memory, double retrievability) const;
    [[nodiscard]] double SameDayStability(double stability, Rating rating) const;

  private:
    [[nodiscard]] double Decay() const { return -w_[20]; }
    [[nodiscard]] double Factor() const;

    Weights w_;
};

} // namespace tavro::fsrs
