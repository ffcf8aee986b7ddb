// The patterns a number exercises in a language: the parts of its grammar
// that saying it calls on ("units before tens", "70 to 79: soixante-dix"),
// so that practice can bring back a pattern the learner is forgetting in
// other numbers than the one missed. Each language has one table of them
// (engine/pattern_rows.cpp); a pattern's id is stored in the progress file
// and never changes.
#pragma once

#include "engine/kinds.h"
#include "speller/languages.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace tavro {

// A group of three digits of a value, as its words say it: the units group
// (index 0), the thousands (1), the millions (2).
struct DigitGroup {
    int three = 0;       // 0 to 999
    int index = 0;       // 0 units, 1 thousands, 2 millions
    long long value = 0; // the whole value
    [[nodiscard]] constexpr int Tail() const { return three % 100; }
    [[nodiscard]] constexpr int Unit() const { return three % 10; }
    [[nodiscard]] constexpr int Hundreds() const { return three / 100; }
};

struct PatternRow {
    std::string_view id;   // stored: "de.units-before-tens"; never changes
    std::string_view name; // in My progress: "units before tens"
    // Whether saying a group of a value calls on the pattern.
    bool (*exercisedBy)(const DigitGroup& group);
};

// The kinds' own patterns beside a language's cardinal ones.
struct KindPatternRows {
    std::string_view ordinalId;   // the ordinal endings: "en.ordinal-endings"
    std::string_view ordinalName; // "ordinal endings: -st, -nd, -rd, -th"
    // Years said as two numbers of hundreds ("nineteen eighty-four"), below
    // `hundredsBelow`, and from `hundredsFrom` on; 0: never.
    std::string_view yearId;
    std::string_view yearName;
    int hundredsBelow = 0;
    int hundredsFrom = 0;
};

// Which hour a clock pattern's phrases name where it is not the hour the
// time is in: the coming one ("halb vier" is 3:30, "ten to four" 3:50) or
// the one gone ("half past three", where "halb" would name the coming one).
// A learner who takes it for the other answers an hour later (4:30 for
// "halb vier") or an hour earlier (2:30 for "half past three").
enum class HourNamed { Current, Coming, Gone };

// A pattern of telling the time on the 12-hour clock ("halb vier", "quarter
// to four"), by the minute of the day a clock time stands for.
struct ClockPatternRow {
    std::string_view id;   // stored: "de.clock.halb"; never changes
    std::string_view name; // in My progress
    bool (*exercisedBy)(int minuteOfDay);
    HourNamed hour = HourNamed::Current;
};

// A language's patterns of the clock, in the order My progress lists them.
[[nodiscard]] std::span<const ClockPatternRow> ClockPatternsOf(Language language);

struct LanguagePatterns {
    std::span<const PatternRow> rows;
    // Among the rows, the pattern a swapped tens and units answer points to
    // (47 for 74): the order in which the language says them.
    std::string_view inversionId;
    KindPatternRows kinds;
};

[[nodiscard]] const LanguagePatterns& PatternsOfLanguage(Language language);

// A pattern by its stored id, or nothing for an id no table has.
struct PatternRef {
    Language language = kEnglish;
    std::string_view id;
    std::string_view name;
};
[[nodiscard]] std::optional<PatternRef> PatternById(std::string_view id);

// The ids of the patterns saying `value` as `kind` exercises in `language`,
// in the table's order, each once. A clock time's are its language's
// clock patterns; the other kinds said as phrases have none.
[[nodiscard]] std::vector<std::string_view> PatternsOf(Language language, Kind kind,
                                                       long long value);

// The patterns a wrong answer points to, to be rated Again (the others of
// the asked value are rated Good): for tens and units swapped in a group
// (47 for 74), the language's order of tens and units; for a clock time
// answered an hour later or earlier with the same minutes, the patterns
// whose hour named that slip explains (4:30 for "halb vier"); else the patterns of the asked value
// that the answered one does not share; where the two share them all or the answer is no number,
// every pattern of the asked value. `answered` is a value of the kind (a clock time's minutes of
// the day: AnsweredValue).
[[nodiscard]] std::vector<std::string_view>
PatternsMissed(Language language, Kind kind, long long asked, std::optional<long long> answered);

// Whether `answered` is `asked` with the tens and units of one group
// swapped, every other digit the same.
[[nodiscard]] bool TensAndUnitsSwapped(long long asked, long long answered);

// Whether values of `kind` exercise patterns at all, so that practice can
// aim at them.
[[nodiscard]] bool KindHasPatterns(Kind kind);

} // namespace tavro
