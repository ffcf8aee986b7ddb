// Small helpers shared by the speller tests.
#pragma once

#include "speller/speller.h"

#include <string>
#include <string_view>

namespace tavro::speller_test {

// One row of a table of exact results.
struct SpellCase {
    const char* digits;
    const char* words;
};

// One row of a table that pins the words of a language's tables: the digits
// are built for the long texts that reach the highest group words.
struct TableWordCase {
    std::string digits;
    std::string_view words;
};

// A one and `zeros` zeros: the digits of a group word, or of a hundreds word
// of a higher group, spoken alone.
inline std::string OneAndZeros(int zeros) {
    return "1" + std::string(static_cast<std::size_t>(zeros), '0');
}

// The words with their capital first letter made small again, for putting a
// number's words together from the words of its parts.
inline std::string LowerFirst(std::string words) {
    if (!words.empty() && words.front() >= 'A' && words.front() <= 'Z') {
        words.front() = static_cast<char>(words.front() + ('a' - 'A'));
    }
    return words;
}

// Puts `digits` into SpellerInput and spells it with `speller`.
inline std::string Spell(SpellerFunction speller, std::string_view digits) {
    SpellerInput.Assign(digits);
    SpellerOutput out;
    return std::string(speller(out).View());
}

inline int TrailingBlanks(std::string_view words) {
    const auto last = words.find_last_not_of(' ');
    return static_cast<int>(last == std::string_view::npos ? words.size()
                                                           : words.size() - last - 1);
}

inline bool HasDoubleBlankInside(std::string_view words) {
    const auto last = words.find_last_not_of(' ');
    if (last == std::string_view::npos) {
        return false;
    }
    return words.substr(0, last + 1).find("  ") != std::string_view::npos;
}

// Tallies over a whole domain of numbers, for the exhaustive property tests.
struct DomainTally {
    int endingInBlanks[4] = {}; // results ending in 0, 1, 2 and 3 (or more) blanks
    int leadingBlank = 0;
    int withDoubleBlankInside = 0;
    std::size_t longest = 0;
    int longestNumber = -1;
};

template <typename OnResult>
DomainTally TallyDomain(SpellerFunction speller, int first, int last, OnResult onResult) {
    DomainTally tally;
    for (int number = first; number <= last; ++number) {
        const std::string words = Spell(speller, std::to_string(number));
        const int trailing = TrailingBlanks(words);
        ++tally.endingInBlanks[trailing < 3 ? trailing : 3];
        tally.leadingBlank += !words.empty() && words.front() == ' ';
        tally.withDoubleBlankInside += HasDoubleBlankInside(words);
        if (words.size() > tally.longest) {
            tally.longest = words.size();
            tally.longestNumber = number;
        }
        onResult(number, words);
    }
    return tally;
}

inline DomainTally TallyDomain(SpellerFunction speller, int first, int last) {
    return TallyDomain(speller, first, last, [](int, const std::string&) {});
}

} // namespace tavro::speller_test
