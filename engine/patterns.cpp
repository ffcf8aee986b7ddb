#include "engine/patterns.h"

#include <algorithm>
#include <string_view>

namespace tavro {
namespace {

constexpr long long kGroupSize = 1000;
constexpr long long kMinutesOfHour = 60;
constexpr long long kHalfDay = 12 * kMinutesOfHour;
constexpr long long kMinutesOfDay = 2 * kHalfDay;

bool Contains(const std::vector<std::string_view>& ids, std::string_view id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The groups its words say: three digits at a time, or a year in hundreds
// as its two halves ("nineteen" "eighty-four").
std::vector<DigitGroup> GroupsOf(long long value, bool inHundreds) {
    if (inHundreds) {
        return {{static_cast<int>(value / 100), 0, value},
                {static_cast<int>(value % 100), 0, value}};
    }
    std::vector<DigitGroup> groups;
    long long rest = value;
    for (int index = 0; rest > 0; ++index, rest /= kGroupSize) {
        groups.push_back({static_cast<int>(rest % kGroupSize), index, value});
    }
    return groups;
}

bool YearInHundreds(const KindPatternRows& kinds, long long value) {
    if (kinds.yearId.empty() || value % 1000 == 0) {
        return false;
    }
    return value < kinds.hundredsBelow || (kinds.hundredsFrom != 0 && value >= kinds.hundredsFrom);
}

// A clock time's patterns, from its language's clock rows; none for a value
// outside the day.
std::vector<std::string_view> ClockPatterns(Language language, long long value) {
    std::vector<std::string_view> ids;
    if (value < 0 || value >= kMinutesOfDay) {
        return ids;
    }
    for (const ClockPatternRow& row : ClockPatternsOf(language)) {
        if (row.exercisedBy(static_cast<int>(value))) {
            ids.push_back(row.id);
        }
    }
    return ids;
}

// The hour an answer slipped to: the same minutes an hour later (4:30 for
// "halb vier") or earlier (2:30 for "half past three"), on either half of
// the day; Current where it is neither.
HourNamed HourSlip(long long asked, long long answered) {
    const long long apart = ((answered - asked) % kHalfDay + kHalfDay) % kHalfDay;
    if (apart == kMinutesOfHour) {
        return HourNamed::Coming;
    }
    return apart == kHalfDay - kMinutesOfHour ? HourNamed::Gone : HourNamed::Current;
}

// The asked value's patterns that name the hour the answer slipped to.
std::vector<std::string_view> SlippedPatterns(Language language, HourNamed slip,
                                              const std::vector<std::string_view>& askedIds) {
    std::vector<std::string_view> slipped;
    if (slip == HourNamed::Current) {
        return slipped;
    }
    for (const ClockPatternRow& row : ClockPatternsOf(language)) {
        if (row.hour == slip && Contains(askedIds, row.id)) {
            slipped.push_back(row.id);
        }
    }
    return slipped;
}

} // namespace

bool KindHasPatterns(Kind kind) {
    return FactsOf(kind).phrase == nullptr || kind == Kind::ClockTime;
}

std::vector<std::string_view> PatternsOf(Language language, Kind kind, long long value) {
    if (kind == Kind::ClockTime) {
        return ClockPatterns(language, value);
    }
    // The other kinds said as phrases (a date, a price) are no one number
    // read group by group; they have no patterns of their own.
    if (FactsOf(kind).phrase != nullptr) {
        return {};
    }
    const LanguagePatterns& patterns = PatternsOfLanguage(language);
    const bool inHundreds = kind == Kind::Year && YearInHundreds(patterns.kinds, value);
    const std::vector<DigitGroup> groups = GroupsOf(value, inHundreds);
    std::vector<std::string_view> ids;
    for (const PatternRow& row : patterns.rows) {
        if (std::any_of(groups.begin(), groups.end(),
                        [&row](const DigitGroup& group) { return row.exercisedBy(group); })) {
            ids.push_back(row.id);
        }
    }
    if (kind == Kind::Ordinal) {
        ids.push_back(patterns.kinds.ordinalId);
    }
    if (inHundreds) {
        ids.push_back(patterns.kinds.yearId);
    }
    return ids;
}

std::optional<PatternRef> PatternById(std::string_view id) {
    for (int language = 0; language < kLanguageCount; ++language) {
        const auto lang = static_cast<Language>(language);
        const LanguagePatterns& patterns = PatternsOfLanguage(lang);
        for (const PatternRow& row : patterns.rows) {
            if (row.id == id) {
                return PatternRef{lang, row.id, row.name};
            }
        }
        if (patterns.kinds.ordinalId == id) {
            return PatternRef{lang, patterns.kinds.ordinalId, patterns.kinds.ordinalName};
        }
        if (!patterns.kinds.yearId.empty() && patterns.kinds.yearId == id) {
            return PatternRef{lang, patterns.kinds.yearId, patterns.kinds.yearName};
        }
        for (const ClockPatternRow& row : ClockPatternsOf(lang)) {
            if (row.id == id) {
                return PatternRef{lang, row.id, row.name};
            }
        }
    }
    return std::nullopt;
}

bool TensAndUnitsSwapped(long long asked, long long answered) {
    if (asked == answered || asked < 0 || answered < 0) {
        return false;
    }
    int swappedGroups = 0;
    for (; asked > 0 || answered > 0; asked /= kGroupSize, answered /= kGroupSize) {
        const auto a = static_cast<int>(asked % kGroupSize);
        const auto b = static_cast<int>(answered % kGroupSize);
        if (a == b) {
            continue;
        }
        // Both digits said: 7 for 70 is no swap.
        const bool bothSaid = a % 10 != 0 && a / 10 % 10 != 0;
        const bool swapped =
            bothSaid && a / 100 == b / 100 && a % 10 == b / 10 % 10 && a / 10 % 10 == b % 10;
        if (!swapped) {
            return false;
        }
        ++swappedGroups;
    }
    return swappedGroups == 1;
}

std::vector<std::string_view> PatternsMissed(Language language, Kind kind, long long asked,
                                             std::optional<long long> answered) {
    std::vector<std::string_view> askedIds = PatternsOf(language, kind, asked);
    if (!answered) {
        return askedIds;
    }
    if (kind == Kind::ClockTime) {
        std::vector<std::string_view> slipped =
            SlippedPatterns(language, HourSlip(asked, *answered), askedIds);
        if (!slipped.empty()) {
            return slipped;
        }
    } else {
        const std::string_view inversion = PatternsOfLanguage(language).inversionId;
        if (TensAndUnitsSwapped(asked, *answered) && Contains(askedIds, inversion)) {
            return {inversion};
        }
    }
    const std::vector<std::string_view> answeredIds = PatternsOf(language, kind, *answered);
    std::vector<std::string_view> missed;
    std::copy_if(askedIds.begin(), askedIds.end(), std::back_inserter(missed),
                 [&answeredIds](std::string_view id) { return !Contains(answeredIds, id); });
    return missed.empty() ? askedIds : missed;
}

} // namespace tavro
