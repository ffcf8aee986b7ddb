// "Practise my weak spots": each next value is drawn to exercise a pattern
// that is due, the one least likely remembered first, and about one in five
// times a pattern already known, so that practice never narrows to one
// pattern. Where nothing is due it takes a pattern not met yet, and where
// every pattern is known, the one longest unpractised: it never runs dry.
#pragma once

#include "engine/kinds.h"
#include "engine/pattern_memory.h"
#include "speller/languages.h"

#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace tavro {

// A pattern is due when its recall has fallen below this.
inline constexpr double kDueBelow = fsrs::kDesiredRetention;
// About one question in this many aims at a pattern already known.
inline constexpr int kKnownOneIn = 5;

// Where a pattern stands at a moment: due (recall below kDueBelow), not met
// yet, or known.
enum class PatternStanding { Due, New, Known };

struct DrawnValue {
    long long value = 0;
    std::string_view aimedAt; // the pattern it was drawn to exercise
    PatternStanding standing = PatternStanding::New;
};

class AdaptiveDraw {
  public:
    explicit AdaptiveDraw(std::uint64_t seed);

    // The next value of `kind` in `language`, within the range the kind
    // and the limit `upTo` give (0: none), from the memory at `nowMs`.
    DrawnValue Next(Language language, Kind kind, int upTo, const PatternMemory& memory,
                    std::int64_t nowMs);

    // The same while the learner only listens: where the pattern drawn for
    // is due and a number of one of the language's sound-alike pairs (14 and
    // 40) exercises it, the pair is asked, one right after the other, so that
    // the ear learns to tell the two apart. The second waits for a question
    // of the same language, kind and limit; any other, or a draw by Next,
    // drops it. Of the original's numbers only: the pairs are theirs.
    DrawnValue NextHeard(Language language, Kind kind, int upTo, const PatternMemory& memory,
                         std::int64_t nowMs);

    // The patterns the range exercises, each with the values that do.
    struct RangeIndex {
        std::vector<std::string_view> patterns;
        std::map<std::string_view, std::vector<long long>> values;
        bool complete = false; // every value of the range was read
    };
    const RangeIndex& IndexOf(Language language, Kind kind, int upTo);

  private:
    long long ValueFor(const RangeIndex& index, std::string_view pattern, Language language,
                       Kind kind, int upTo);
    long long AnyValue(Language language, Kind kind, int upTo);

    // The sound-alike pairs within the range with a number that exercises
    // `pattern`, that one first; where both do, in either order.
    std::vector<std::pair<long long, long long>> PairsFor(Language language, int upTo,
                                                          std::string_view pattern);

    struct PairedNext {
        Language language = kEnglish;
        Kind kind = Kind::Numbers;
        int upTo = 0;
        DrawnValue drawn;
    };

    std::mt19937_64 generator_;
    std::optional<PairedNext> pairedNext_;
    std::map<std::tuple<Language, Kind, int>, RangeIndex> indexes_;
};

} // namespace tavro
