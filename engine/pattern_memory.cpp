#include "engine/pattern_memory.h"

#include "engine/patterns.h"
#include "engine/time_kinds.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tavro {
namespace {

constexpr double kQuickSeconds = 1.5;
constexpr double kQuickSecondsPerDigit = 0.5;

int DigitCount(long long value) {
    int digits = 1;
    for (; value >= 10; value /= 10) {
        ++digits;
    }
    return digits;
}

} // namespace

fsrs::Rating RatingOfRight(double seconds, long long value) {
    const double quick = kQuickSeconds + kQuickSecondsPerDigit * DigitCount(value);
    return seconds <= quick ? fsrs::Rating::Easy : fsrs::Rating::Good;
}

std::vector<std::pair<std::string_view, fsrs::Rating>> PatternRatings(const ScoredAnswer& answer) {
    const std::vector<std::string_view> patterns =
        PatternsOf(answer.language, answer.kind, answer.asked);
    std::vector<std::string_view> missed;
    if (!answer.right) {
        missed = PatternsMissed(answer.language, answer.kind, answer.asked, answer.answered);
    }
    const fsrs::Rating rightRating = RatingOfRight(answer.seconds, answer.asked);
    std::vector<std::pair<std::string_view, fsrs::Rating>> ratings;
    ratings.reserve(patterns.size());
    for (std::string_view id : patterns) {
        const bool isMissed = std::find(missed.begin(), missed.end(), id) != missed.end();
        const fsrs::Rating rating =
            answer.right ? rightRating : (isMissed ? fsrs::Rating::Again : fsrs::Rating::Good);
        ratings.emplace_back(id, rating);
    }
    return ratings;
}

std::optional<long long> TypedValue(std::string_view typed) {
    constexpr long long kLargest = std::numeric_limits<long long>::max() / 10 - 9;
    long long value = 0;
    bool anyDigit = false;
    for (const char c : typed) {
        if (c < '0' || c > '9') {
            continue;
        }
        if (value > kLargest) {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
        anyDigit = true;
    }
    return anyDigit ? std::optional<long long>(value) : std::nullopt;
}

std::optional<long long> AnsweredValue(Language language, Kind kind, std::string_view typed) {
    if (kind == Kind::ClockTime) {
        const std::optional<int> minute = MinuteOfDayTyped(language, typed);
        return minute ? std::optional<long long>(*minute) : std::nullopt;
    }
    return TypedValue(typed);
}

// The days-from-civil count (H. Hinnant's algorithm, proleptic Gregorian).
std::optional<std::int64_t> DayNumber(std::string_view isoDay) {
    if (isoDay.size() != 10 || isoDay[4] != '-' || isoDay[7] != '-') {
        return std::nullopt;
    }
    const auto number = [&isoDay](std::size_t at, std::size_t length) -> std::optional<int> {
        int value = 0;
        for (std::size_t i = at; i < at + length; ++i) {
            if (isoDay[i] < '0' || isoDay[i] > '9') {
                return std::nullopt;
            }
            value = value * 10 + (isoDay[i] - '0');
        }
        return value;
    };
    const auto year = number(0, 4);
    const auto month = number(5, 2);
    const auto dayOfMonth = number(8, 2);
    if (!year || !month || !dayOfMonth || *month < 1 || *month > 12 || *dayOfMonth < 1 ||
        *dayOfMonth > 31) {
        return std::nullopt;
    }
    const std::int64_t y = *year - (*month <= 2 ? 1 : 0);
    const std::int64_t era = y / 400;
    const std::int64_t yearOfEra = y - era * 400;
    const std::int64_t dayOfYear =
        (153 * (*month + (*month > 2 ? -3 : 9)) + 2) / 5 + *dayOfMonth - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

std::vector<PatternKey> PatternMemory::Apply(const ScoredAnswer& answer) {
    std::vector<PatternKey> changed;
    for (const auto& [id, rating] : PatternRatings(answer)) {
        const PatternKey key{answer.language, answer.kind, id};
        auto found = states_.find(key);
        if (found == states_.end()) {
            states_.emplace(key, PatternState{model_.First(rating), answer.atMs, answer.day, 1});
        } else {
            PatternState& state = found->second;
            // Calendar days, as FSRS counts them: none is the same day.
            const auto days =
                static_cast<double>(std::max<std::int64_t>(answer.day - state.lastDay, 0));
            state.memory = model_.Next(state.memory, days, rating);
            state.lastMs = answer.atMs;
            state.lastDay = answer.day;
            ++state.reviews;
        }
        changed.push_back(key);
    }
    return changed;
}

const PatternState* PatternMemory::Find(const PatternKey& key) const {
    const auto found = states_.find(key);
    return found == states_.end() ? nullptr : &found->second;
}

double PatternMemory::Retrievability(const PatternState& state, std::int64_t nowMs) const {
    const double days =
        static_cast<double>(std::max<std::int64_t>(nowMs - state.lastMs, 0)) / kMsPerDay;
    return model_.Retrievability(state.memory.stability, days);
}

void PatternMemory::Restore(Language language, Kind kind, std::string_view id,
                            const PatternState& state) {
    const std::optional<PatternRef> pattern = PatternById(id);
    if (!pattern || pattern->language != language) {
        return;
    }
    states_[PatternKey{language, kind, pattern->id}] = state;
}

} // namespace tavro
