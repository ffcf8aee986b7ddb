// What the learner remembers of each pattern: its FSRS memory, moved by
// every scored answer that exercised it. The memory is derived from the
// answers alone, so that the stored answers stay the one truth: replaying
// them in order gives the same states.
#pragma once

#include "engine/fsrs.h"
#include "engine/kinds.h"
#include "speller/languages.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace tavro {

// Raised whenever the pattern tables, the rating of answers or the model
// change: states kept under another version are rebuilt from the answers.
inline constexpr int kPatternRulesVersion = 2;

struct PatternKey {
    Language language = kEnglish;
    Kind kind = Kind::Numbers;
    std::string_view id; // a pattern table's own id, which outlives every key
    friend bool operator<(const PatternKey& a, const PatternKey& b) {
        return std::tie(a.language, a.kind, a.id) < std::tie(b.language, b.kind, b.id);
    }
    friend bool operator==(const PatternKey& a, const PatternKey& b) = default;
};

struct PatternState {
    fsrs::Memory memory;
    std::int64_t lastMs = 0;  // UTC milliseconds of the last answer that rated it
    std::int64_t lastDay = 0; // its calendar day (DayNumber)
    int reviews = 0;
};

// One scored answer as the memory needs it.
struct ScoredAnswer {
    Language language = kEnglish;
    Kind kind = Kind::Numbers;
    long long asked = 0;
    bool right = false;
    std::optional<long long> answered; // the value typed, where it was one (AnsweredValue)
    double seconds = 0;                // from the question shown to the answer scored
    std::int64_t atMs = 0;
    // The learner's calendar day (DayNumber): FSRS counts the days between
    // answers as calendar days, so that yesterday evening and this morning
    // are a day apart, and two answers of one day are of the same day.
    std::int64_t day = 0;
};

// Days since 1970-01-01 of a calendar day written "2026-12-16"; nothing for
// text of another form.
[[nodiscard]] std::optional<std::int64_t> DayNumber(std::string_view isoDay);

// A right answer is quick (Easy) within a second and a half and half a
// second a digit; a slower one is Good.
[[nodiscard]] fsrs::Rating RatingOfRight(double seconds, long long value);

// Each pattern of the asked value with its rating: a right answer rates
// them all by its time; a wrong one rates Again only what its mistake points
// to (PatternsMissed), the others Good.
[[nodiscard]] std::vector<std::pair<std::string_view, fsrs::Rating>>
PatternRatings(const ScoredAnswer& answer);

// The value typed in an answer: its digits, read past the group separators
// and the written ordinal's ending ("1 000", "21st", "21."); nothing where
// it holds no digit or more than fit.
[[nodiscard]] std::optional<long long> TypedValue(std::string_view typed);

// The value of `kind` an answer typed: a clock time's minutes of the day as
// the language writes a time ("4:30", "16.30 Uhr"), else TypedValue.
[[nodiscard]] std::optional<long long> AnsweredValue(Language language, Kind kind,
                                                     std::string_view typed);

class PatternMemory {
  public:
    // Rates the answer's patterns; returns the keys whose state changed.
    std::vector<PatternKey> Apply(const ScoredAnswer& answer);

    [[nodiscard]] const PatternState* Find(const PatternKey& key) const;
    // The probability of recall of a state at `nowMs`, the time since its
    // last answer counted in fractions of a day.
    [[nodiscard]] double Retrievability(const PatternState& state, std::int64_t nowMs) const;
    // A state kept in the progress file, for the pattern named `id`; an id
    // no table knows is dropped.
    void Restore(Language language, Kind kind, std::string_view id, const PatternState& state);
    void Clear() { states_.clear(); }

    [[nodiscard]] const std::map<PatternKey, PatternState>& States() const { return states_; }
    [[nodiscard]] const fsrs::Model& Model() const { return model_; }

  private:
    fsrs::Model model_;
    std::map<PatternKey, PatternState> states_;
};

inline constexpr std::int64_t kMsPerDay = 86'400'000;

} // namespace tavro
