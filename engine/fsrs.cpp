#include "engine/fsrs.h"

#include <algorithm>
#include <cmath>

namespace tavro::fsrs {

namespace {

double Grade(Rating rating) {
    return static_cast<double>(rating);
}

double ClampDifficulty(double difficulty) {
    return std::clamp(difficulty, kMinDifficulty, kMaxDifficulty);
}

double ClampStability(double stability) {
    return std::max(stability, kMinStability);
}

} // namespace

double Model::Factor() const {
    return std::pow(0.9, 1.0 / Decay()) - 1.0;
}

// D0(G) = w4 - e^(w5 (G - 1)) + 1, not clamped: the mean reversion aims at
// the unclamped D0(Easy).
double Model::InitialDifficulty(Rating rating) const {
    return w_[4] - std::exp(w_[5] * (Grade(rating) - 1.0)) + 1.0;
}

Memory Model::First(Rating rating) const {
    const auto index = static_cast<std::size_t>(Grade(rating)) - 1;
    return {ClampStability(w_[index]), ClampDifficulty(InitialDifficulty(rating))};
}

// The change -w6 (G - 3) is damped as difficulty nears 10, then pulled by w7
// toward the first difficulty of an Easy answer.
double Model::NextDifficulty(double difficulty, Rating rating) const {
    const double change = -w_[6] * (Grade(rating) - 3.0);
    const double damped = difficulty + (10.0 - difficulty) * change / 9.0;
    const double reverted = w_[7] * InitialDifficulty(Rating::Easy) + (1.0 - w_[7]) * damped;
    return ClampDifficulty(reverted);
}

double Model::RecallStability(const Memory& memory, double retrievability, Rating rating) const {
    const double hardPenalty = rating == Rating::Hard ? w_[15] : 1.0;
    const double easyBonus = rating == Rating::Easy ? w_[16] : 1.0;
    const double growth =
        std::exp(w_[8]) * (11.0 - memory.difficulty) * std::pow(memory.stability, -w_[9]) *
        (std::exp((1.0 - retrievability) * w_[10]) - 1.0) * hardPenalty * easyBonus;
    return memory.stability * (1.0 + growth);
}

// A lapse never leaves the memory stronger than a same-day Again would.
double Model::LapseStability(const Memory& memory, double retrievability) const {
    const double longTerm = w_[11] * std::pow(memory.difficulty, -w_[12]) *
                            (std::pow(memory.stability + 1.0, w_[13]) - 1.0) *
                            std::exp((1.0 - retrievability) * w_[14]);
    const double shortTerm = memory.stability / std::exp(w_[17] * w_[18]);
    return std::min(longTerm, shortTerm);
}

// Good and Easy on the same day never lower stability; Again and Hard may.
double Model::SameDayStability(double stability, Rating rating) const {
    double increase =
        std::exp(w_[17] * (Grade(rating) - 3.0 + w_[18])) * std::pow(stability, -w_[19]);
    if (rating == Rating::Good || rating == Rating::Easy)
        increase = std::max(increase, 1.0);
    return ClampStability(stability * increase);
}

Memory Model::Next(const Memory& memory, double elapsedDays, Rating rating) const {
    double stability = 0;
    if (elapsedDays < 1.0) {
        stability = SameDayStability(memory.stability, rating);
    } else {
        const double recall = Retrievability(memory.stability, elapsedDays);
        stability = rating == Rating::Again ? LapseStability(memory, recall)
                                            : RecallStability(memory, recall, rating);
        stability = ClampStability(stability);
    }
    return {stability, NextDifficulty(memory.difficulty, rating)};
}

Memory Model::Review(const std::optional<Memory>& memory, double elapsedDays, Rating rating) const {
    return memory ? Next(*memory, elapsedDays, rating) : First(rating);
}

double Model::Retrievability(double stability, double elapsedDays) const {
    const double days = std::max(elapsedDays, 0.0);
    return std::pow(1.0 + Factor() * days / stability, Decay());
}

int Model::NextInterval(double stability, double retention) const {
    const double days = stability / Factor() * (std::pow(retention, 1.0 / Decay()) - 1.0);
    // Halves go to the even neighbour (the default rounding mode).
    const double rounded = std::nearbyint(days);
    return static_cast<int>(std::clamp(rounded, 1.0, static_cast<double>(kMaximumInterval)));
}

} // namespace tavro::fsrs
