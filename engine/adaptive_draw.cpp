#include "engine/adaptive_draw.h"

#include "engine/drill.h"
#include "engine/mistakes.h"
#include "engine/patterns.h"
#include "engine/up_to_draw.h"

#include <algorithm>

namespace tavro {
namespace {

// Ranges up to this many values are read whole once; larger ones (the big
// numbers) are sampled.
constexpr long long kIndexWholeUpTo = 40'000;
constexpr int kSampledValues = 4'000;
constexpr int kTriesForAPattern = 400;

struct Range {
    long long first = 0;
    long long last = 0;
};

Range RangeFor(Language language, Kind kind, int upTo) {
    if (kind == Kind::Numbers) {
        return {0, UpToLimit(language, upTo > 0 ? upTo : LargestNumberIn(language))};
    }
    const KindRange range = RangeOf(kind, upTo);
    return {range.first, range.last};
}

template <typename T> const T& Pick(const std::vector<T>& from, std::mt19937_64& generator) {
    std::uniform_int_distribution<std::size_t> at(0, from.size() - 1);
    return from[at(generator)];
}

} // namespace

AdaptiveDraw::AdaptiveDraw(std::uint64_t seed) : generator_(seed) {}

long long AdaptiveDraw::AnyValue(Language language, Kind kind, int upTo) {
    if (kind == Kind::Numbers) {
        const Range range = RangeFor(language, kind, upTo);
        std::uniform_int_distribution<long long> values(range.first, range.last);
        return values(generator_);
    }
    UpToDraw draw(generator_());
    return draw.NextOf(kind, language, upTo);
}

const AdaptiveDraw::RangeIndex& AdaptiveDraw::IndexOf(Language language, Kind kind, int upTo) {
    const auto key = std::make_tuple(language, kind, upTo);
    auto found = indexes_.find(key);
    if (found != indexes_.end()) {
        return found->second;
    }
    RangeIndex index;
    const Range range = RangeFor(language, kind, upTo);
    const auto add = [&index, language, kind](long long value) {
        for (std::string_view id : PatternsOf(language, kind, value)) {
            auto& values = index.values[id];
            if (values.empty()) {
                index.patterns.push_back(id);
            }
            values.push_back(value);
        }
    };
    index.complete = range.last - range.first < kIndexWholeUpTo;
    if (index.complete) {
        // A kind said as a phrase draws an index that stands for its value
        // (a clock time's five minutes of the day).
        for (long long at = range.first; at <= range.last; ++at) {
            add(kind == Kind::Numbers ? at : KindValueAt(kind, language, static_cast<int>(at)));
        }
    } else {
        for (int i = 0; i < kSampledValues; ++i) {
            add(AnyValue(language, kind, upTo));
        }
    }
    return indexes_.emplace(key, std::move(index)).first->second;
}

// A value that exercises `pattern`: any of a whole range's, or for a sampled
// range a fresh draw that does, else one of the sample's.
long long AdaptiveDraw::ValueFor(const RangeIndex& index, std::string_view pattern,
                                 Language language, Kind kind, int upTo) {
    if (!index.complete) {
        for (int tries = 0; tries < kTriesForAPattern; ++tries) {
            const long long value = AnyValue(language, kind, upTo);
            const auto ids = PatternsOf(language, kind, value);
            if (std::find(ids.begin(), ids.end(), pattern) != ids.end()) {
                return value;
            }
        }
    }
    return Pick(index.values.at(pattern), generator_);
}

DrawnValue AdaptiveDraw::Next(Language language, Kind kind, int upTo, const PatternMemory& memory,
                              std::int64_t nowMs) {
    // A question drawn for reading breaks a heard pair: its second, asked
    // later, would no longer be heard beside the first.
    pairedNext_.reset();
    const RangeIndex& index = IndexOf(language, kind, upTo);
    if (index.patterns.empty()) {
        return {AnyValue(language, kind, upTo), {}, PatternStanding::New};
    }
    struct Standing {
        std::string_view id;
        double recall;
        std::int64_t lastMs;
    };
    std::vector<Standing> due;
    std::vector<Standing> known;
    std::vector<std::string_view> fresh;
    for (std::string_view id : index.patterns) {
        const PatternState* state = memory.Find({language, kind, id});
        if (state == nullptr) {
            fresh.push_back(id);
            continue;
        }
        const double recall = memory.Retrievability(*state, nowMs);
        (recall < kDueBelow ? due : known).push_back({id, recall, state->lastMs});
    }
    const auto leastRecalled = [](const Standing& a, const Standing& b) {
        return a.recall < b.recall;
    };
    std::bernoulli_distribution aimAtKnown(1.0 / kKnownOneIn);
    std::string_view aim;
    PatternStanding standing = PatternStanding::Known;
    // The mix only where there is something else to mix with.
    const bool mixIn = !known.empty() && (!due.empty() || !fresh.empty()) && aimAtKnown(generator_);
    if (mixIn) {
        aim = Pick(known, generator_).id;
    } else if (!due.empty()) {
        aim = std::min_element(due.begin(), due.end(), leastRecalled)->id;
        standing = PatternStanding::Due;
    } else if (!fresh.empty()) {
        aim = Pick(fresh, generator_);
        standing = PatternStanding::New;
    } else {
        // Asking again what was just asked would add little to its memory
        // (an answer of the same day): the longest unpractised instead.
        aim =
            std::min_element(known.begin(), known.end(), [](const Standing& a, const Standing& b) {
                return a.lastMs < b.lastMs;
            })->id;
    }
    return {ValueFor(index, aim, language, kind, upTo), aim, standing};
}

std::vector<std::pair<long long, long long>> AdaptiveDraw::PairsFor(Language language, int upTo,
                                                                    std::string_view pattern) {
    const long long last = RangeFor(language, Kind::Numbers, upTo).last;
    const auto exercises = [language, pattern](long long value) {
        const auto ids = PatternsOf(language, Kind::Numbers, value);
        return std::find(ids.begin(), ids.end(), pattern) != ids.end();
    };
    std::vector<std::pair<long long, long long>> pairs;
    for (const auto& [lower, higher] : SoundAlikePairs(language)) {
        if (higher > last) {
            continue;
        }
        const bool lowerDoes = exercises(lower);
        const bool higherDoes = exercises(higher);
        // Where both exercise it, which comes first is left to chance: the
        // learner cannot tell the second from the first.
        const bool higherFirst =
            higherDoes && (!lowerDoes || std::bernoulli_distribution(0.5)(generator_));
        if (lowerDoes || higherDoes) {
            pairs.emplace_back(higherFirst ? higher : lower, higherFirst ? lower : higher);
        }
    }
    return pairs;
}

DrawnValue AdaptiveDraw::NextHeard(Language language, Kind kind, int upTo,
                                   const PatternMemory& memory, std::int64_t nowMs) {
    std::optional<PairedNext> paired = std::exchange(pairedNext_, std::nullopt);
    if (paired && paired->language == language && paired->kind == kind && paired->upTo == upTo) {
        return paired->drawn;
    }
    DrawnValue drawn = Next(language, kind, upTo, memory, nowMs);
    if (kind != Kind::Numbers || drawn.standing != PatternStanding::Due) {
        return drawn;
    }
    const std::vector<std::pair<long long, long long>> pairs =
        PairsFor(language, upTo, drawn.aimedAt);
    if (pairs.empty()) {
        return drawn;
    }
    const auto& [first, second] = Pick(pairs, generator_);
    pairedNext_ = PairedNext{language, kind, upTo, {second, drawn.aimedAt, drawn.standing}};
    return {first, drawn.aimedAt, drawn.standing};
}

} // namespace tavro
