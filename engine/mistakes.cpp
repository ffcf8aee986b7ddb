#include "engine/mistakes.h"

#include "engine/kind_answer.h"
#include "engine/mistakes/tables.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <iterator>
#include <optional>
#include <utility>

namespace tavro {
namespace {

// ---- The known mistakes, from the value asked and the digits typed.

// The digits of a whole number, or of part of one.
std::string Digits(long long value) {
    return std::to_string(value);
}

// The words a line quotes, by placeholder.
struct Filling {
    std::string_view name;
    std::string text;
};

std::string Filled(std::string_view line, const std::vector<Filling>& fillings) {
    std::string text(line);
    for (const Filling& filling : fillings) {
        const std::string placeholder = "{" + std::string(filling.name) + "}";
        for (std::size_t at = text.find(placeholder); at != std::string::npos;
             at = text.find(placeholder, at + filling.text.size())) {
            text.replace(at, placeholder.size(), filling.text);
        }
    }
    return text;
}

// A mistake found: the two values it is about, and any further words.
struct Found {
    long long right;
    long long typed;
    std::vector<Filling> more;
};

// The two-digit value after the hundreds, and what stands before it.
struct LastTwo {
    long long before; // the value's digits before the last two, as a number
    int lastTwo;
};

LastTwo SplitLastTwo(long long value) {
    return {value / 100, static_cast<int>(value % 100)};
}

// The digits before the last two, empty for none.
std::string Before(long long value) {
    return value >= 100 ? Digits(value / 100) : std::string();
}

std::optional<long long> ValueOf(std::string_view digits) {
    if (digits.empty() || digits.size() > 18) {
        return std::nullopt;
    }
    long long value = 0;
    for (const char digit : digits) {
        value = value * 10 + (digit - '0');
    }
    return value;
}

// 42 and 24: the tens and units of the last two digits changed places, for
// the numbers a units-first language says in two parts (from 13; 11 and 12
// are words of their own).
std::optional<Found> TensUnitsSwapped(long long asked, long long typed) {
    const auto [before, lastTwo] = SplitLastTwo(asked);
    const int tens = lastTwo / 10;
    const int units = lastTwo % 10;
    if (lastTwo < 13 || units == 0 || tens == units) {
        return std::nullopt;
    }
    const int swapped = units * 10 + tens;
    if (typed != before * 100 + swapped) {
        return std::nullopt;
    }
    return Found{lastTwo, swapped, {}};
}

// The pairs of a SoundAlike row: "13 30 14 40" as (13, 30), (14, 40).
std::vector<std::pair<int, int>> PairsOf(std::string_view pairs) {
    std::vector<std::pair<int, int>> parsed;
    std::vector<int> values;
    std::size_t at = 0;
    while (at < pairs.size()) {
        const std::size_t end = std::min(pairs.find(' ', at), pairs.size());
        if (const std::optional<long long> value = ValueOf(pairs.substr(at, end - at))) {
            values.push_back(static_cast<int>(*value));
        }
        at = end + 1;
    }
    for (std::size_t index = 0; index + 1 < values.size(); index += 2) {
        parsed.emplace_back(values[index], values[index + 1]);
    }
    return parsed;
}

// 14 and 40: the last two digits are one of the pair where the other was
// right, whichever was asked.
std::optional<Found> SoundAlike(const KnownMistake& row, long long asked, long long typed) {
    const auto [askedBefore, askedLast] = SplitLastTwo(asked);
    const auto [typedBefore, typedLast] = SplitLastTwo(typed);
    if (askedBefore != typedBefore) {
        return std::nullopt;
    }
    for (const auto& [lower, higher] : PairsOf(row.pairs)) {
        if ((askedLast == lower && typedLast == higher) ||
            (askedLast == higher && typedLast == lower)) {
            return Found{askedLast, typedLast, {}};
        }
    }
    return std::nullopt;
}

// French 70 to 79, "soixante-dix" to "soixante-dix-neuf": sixty and ten to
// nineteen written one after the other, 6010 or 610.
std::optional<Found> SixtyAndTen(long long asked, std::string_view typed,
                                 const SpellOut& spellOut) {
    const int lastTwo = SplitLastTwo(asked).lastTwo;
    if (lastTwo < 70 || lastTwo > 79) {
        return std::nullopt;
    }
    const std::string before = Before(asked);
    const std::string rest = Digits(lastTwo - 60);
    if (typed != before + "60" + rest && typed != before + "6" + rest) {
        return std::nullopt;
    }
    return Found{lastTwo, lastTwo, {{"rest", CardinalWords(kEnglish, lastTwo - 60, spellOut)}}};
}

// French 80 to 99, "quatre-vingts" to "quatre-vingt-dix-neuf": four, twenty
// and the rest written one after the other, 420, 4205, 42010, or eighty and
// the rest, 8010.
std::optional<Found> FourTwenties(long long asked, std::string_view typed,
                                  const SpellOut& spellOut) {
    const int lastTwo = SplitLastTwo(asked).lastTwo;
    if (lastTwo < 80) {
        return std::nullopt;
    }
    const std::string before = Before(asked);
    const int rest = lastTwo - 80;
    const std::string restDigits = rest > 0 ? Digits(rest) : std::string();
    const bool asHeard = typed == before + "420" + restDigits;
    const bool eightyAndRest = rest >= 10 && typed == before + "80" + restDigits;
    if (!asHeard && !eightyAndRest) {
        return std::nullopt;
    }
    const std::string restWords =
        rest > 0 ? " and " + CardinalWords(kEnglish, rest, spellOut) : std::string();
    return Found{lastTwo, lastTwo, {{"rest", restWords}}};
}

// The digits with `count` of them left out, `fromRight` places from the
// right end.
std::string WithoutDigits(const std::string& digits, std::size_t fromRight, std::size_t count) {
    if (digits.size() < fromRight + count) {
        return {};
    }
    std::string left = digits;
    left.erase(digits.size() - fromRight - count, count);
    return left;
}

// 472 typed as 72 or 1472 as 1072 or 172: the hundreds left out.
std::optional<Found> HundredsDropped(long long asked, std::string_view typed) {
    const long long hundreds = asked / 100 % 10 * 100;
    if (hundreds == 0) {
        return std::nullopt;
    }
    const std::optional<long long> typedValue = ValueOf(typed);
    const std::string without = WithoutDigits(Digits(asked), 2, 1);
    if (typedValue != asked - hundreds && typed != without) {
        return std::nullopt;
    }
    return Found{hundreds, hundreds, {}};
}

// 3472 typed as 472, 23472 as 20472 or 472: the thousands left out.
std::optional<Found> ThousandsDropped(long long asked, std::string_view typed) {
    const long long thousands = asked / 1000 % 1000 * 1000;
    if (thousands == 0) {
        return std::nullopt;
    }
    const std::optional<long long> typedValue = ValueOf(typed);
    const std::string digits = Digits(asked);
    const std::size_t groupDigits = std::min<std::size_t>(digits.size() - 3, 3);
    const std::string without = WithoutDigits(digits, 3, groupDigits);
    if (typedValue != asked - thousands && typed != without) {
        return std::nullopt;
    }
    return Found{thousands, thousands, {}};
}

// The parts a value is said in, as numbers: millions, thousands, hundreds
// and the rest ("4 hundred 72" as 400 and 72); a year also in hundreds
// (19 hundred 84 as 1900 and 84).
std::vector<std::vector<long long>> SpokenParts(long long value) {
    std::vector<std::vector<long long>> ways;
    std::vector<long long> parts;
    for (const long long unit : {1'000'000'000LL, 1'000'000LL, 1'000LL, 100LL, 1LL}) {
        const long long part = unit == 100 ? value / 100 % 10 * 100
                               : unit == 1 ? value % 100
                                           : value / unit % 1000 * unit;
        if (part != 0) {
            parts.push_back(part);
        }
    }
    ways.push_back(parts);
    if (value >= 1100 && value < 10000 && value / 100 % 10 != 0 && value % 100 != 0) {
        ways.push_back({value / 100 * 100, value % 100});
    }
    return ways;
}

// 472 typed as 40072, 2005 as 20005, 1984 as 190084: each spoken part
// written out in full, one after the other.
std::optional<Found> WrittenAsSaid(long long asked, std::string_view typed) {
    for (const std::vector<long long>& parts : SpokenParts(asked)) {
        if (parts.size() < 2) {
            continue;
        }
        std::string written;
        std::string shown;
        for (const long long part : parts) {
            written += Digits(part);
            shown += (shown.empty() ? "" : " ") + Digits(part);
        }
        if (typed == written) {
            return Found{asked, asked, {{"parts", shown}}};
        }
    }
    return std::nullopt;
}

std::optional<Found> Recognised(const KnownMistake& row, long long asked, std::string_view typed,
                                const SpellOut& spellOut) {
    const std::optional<long long> typedValue = ValueOf(typed);
    switch (row.pattern) {
    case MistakePattern::TensUnitsSwapped:
        return typedValue ? TensUnitsSwapped(asked, *typedValue) : std::nullopt;
    case MistakePattern::SoundAlike:
        return typedValue ? SoundAlike(row, asked, *typedValue) : std::nullopt;
    case MistakePattern::SixtyAndTen:
        return SixtyAndTen(asked, typed, spellOut);
    case MistakePattern::FourTwenties:
        return FourTwenties(asked, typed, spellOut);
    case MistakePattern::HundredsDropped:
        return HundredsDropped(asked, typed);
    case MistakePattern::ThousandsDropped:
        return ThousandsDropped(asked, typed);
    case MistakePattern::WrittenAsSaid:
        return WrittenAsSaid(asked, typed);
    }
    return std::nullopt;
}

std::string LineOf(const KnownMistake& row, Language language, const Found& found,
                   const SpellOut& spellOut) {
    const long long lower = std::min(found.right, found.typed);
    const long long higher = std::max(found.right, found.typed);
    std::vector<Filling> fillings = {
        {"rightWords", CardinalWords(language, found.right, spellOut)},
        {"typedWords", CardinalWords(language, found.typed, spellOut)},
        {"lowerWords", CardinalWords(language, lower, spellOut)},
        {"higherWords", CardinalWords(language, higher, spellOut)},
        {"right", Digits(found.right)},
        {"typed", Digits(found.typed)},
        {"lower", Digits(lower)},
        {"higher", Digits(higher)},
    };
    fillings.insert(fillings.end(), found.more.begin(), found.more.end());
    return Filled(row.line, fillings);
}

// The first of the language's known mistakes that leads from the asked
// value to the typed digits, named.
std::string PatternOf(Language language, long long asked, std::string_view typedDigits,
                      const SpellOut& spellOut) {
    for (const KnownMistake& row : KnownMistakesOf(language)) {
        if (const std::optional<Found> found = Recognised(row, asked, typedDigits, spellOut)) {
            return LineOf(row, language, *found, spellOut);
        }
    }
    return {};
}

// ---- Marking: which of the typed units (characters or words) are wrong.

// How each typed unit compares, and where right units are missing: for
// each typed unit its mark, and before each (and at the end) how many right
// units are missing there.
struct Alignment {
    std::vector<PartMark> marks;
    std::vector<std::size_t> missingBefore; // one more than marks
};

// Units of the same count are compared place by place, so that a swap is
// two wrong units; otherwise by their longest common run, so that a unit
// left out or put in is just that one.
template <class Unit, class Same>
Alignment Align(const std::vector<Unit>& typed, const std::vector<Unit>& right, Same same) {
    Alignment alignment{std::vector<PartMark>(typed.size(), PartMark::Right),
                        std::vector<std::size_t>(typed.size() + 1, 0)};
    if (typed.size() == right.size()) {
        for (std::size_t index = 0; index < typed.size(); ++index) {
            if (!same(typed[index], right[index])) {
                alignment.marks[index] = PartMark::Wrong;
            }
        }
        return alignment;
    }
    const std::size_t rows = typed.size() + 1;
    const std::size_t columns = right.size() + 1;
    std::vector<std::size_t> common(rows * columns, 0);
    for (std::size_t t = typed.size(); t-- > 0;) {
        for (std::size_t r = right.size(); r-- > 0;) {
            common[t * columns + r] =
                same(typed[t], right[r])
                    ? common[(t + 1) * columns + r + 1] + 1
                    : std::max(common[(t + 1) * columns + r], common[t * columns + r + 1]);
        }
    }
    std::size_t t = 0;
    std::size_t r = 0;
    // A typed unit in place of a right one is wrong, not also a missing one.
    while (t < typed.size() || r < right.size()) {
        if (t < typed.size() && r < right.size() && same(typed[t], right[r])) {
            ++t;
            ++r;
        } else if (r == right.size() || (t < typed.size() && common[(t + 1) * columns + r] >=
                                                                 common[t * columns + r + 1])) {
            alignment.marks[t++] = PartMark::Wrong;
        } else {
            ++alignment.missingBefore[t];
            ++r;
        }
    }
    for (std::size_t index = 0; index < typed.size(); ++index) {
        const bool wrongBeside = alignment.marks[index] == PartMark::Wrong ||
                                 (index > 0 && alignment.marks[index - 1] == PartMark::Wrong);
        if (wrongBeside) {
            alignment.missingBefore[index] = 0;
        }
    }
    if (!typed.empty() && alignment.marks.back() == PartMark::Wrong) {
        alignment.missingBefore.back() = 0;
    }
    return alignment;
}

// Runs of text joined where their marks agree.
class Runs {
  public:
    void Add(std::string_view text, PartMark mark) {
        if (!parts_.empty() && parts_.back().mark == mark) {
            parts_.back().text += text;
        } else {
            parts_.push_back({std::string(text), mark});
        }
    }
    void AddMissing() { Add("_", PartMark::Missing); }
    std::vector<TypedPart> Take() { return std::move(parts_); }

  private:
    std::vector<TypedPart> parts_;
};

bool IsDigit(char character) {
    return character >= '0' && character <= '9';
}

std::string DigitsIn(std::string_view text) {
    std::string digits;
    std::copy_if(text.begin(), text.end(), std::back_inserter(digits), IsDigit);
    return digits;
}

// Digits that differ from the right ones are marked; the other characters
// (a written ordinal's ending, group separators, blanks) are wrong only
// where the digits are all right, since then they are the mistake.
std::vector<TypedPart> MarkedDigits(std::string_view answered, const std::string& right) {
    const std::string typedDigits = DigitsIn(answered);
    const std::vector<char> typed(typedDigits.begin(), typedDigits.end());
    const std::vector<char> rightDigits(right.begin(), right.end());
    const Alignment alignment = Align(typed, rightDigits, std::equal_to<>());
    const PartMark others = typedDigits == right ? PartMark::Wrong : PartMark::Right;
    Runs runs;
    std::size_t digit = 0;
    for (const char character : answered) {
        if (!IsDigit(character)) {
            runs.Add(std::string_view(&character, 1), others);
            continue;
        }
        for (std::size_t missing = 0; missing < alignment.missingBefore[digit]; ++missing) {
            runs.AddMissing();
        }
        runs.Add(std::string_view(&character, 1), alignment.marks[digit++]);
    }
    for (std::size_t missing = 0; missing < alignment.missingBefore[digit]; ++missing) {
        runs.AddMissing();
    }
    return runs.Take();
}

// ---- Words.

bool PartsWords(char character) {
    return character == ' ' || character == '-';
}

// Windows-1252 letters in lower case: A to Z and the accented capitals.
char Lower(char character) {
    const auto code = static_cast<unsigned char>(character);
    if ((code >= 'A' && code <= 'Z') || (code >= 0xC0 && code <= 0xDE && code != 0xD7)) {
        return static_cast<char>(code + 0x20);
    }
    return character;
}

std::string Folded(std::string_view words) {
    std::string folded;
    for (const char character : words) {
        if (!PartsWords(character)) {
            folded += Lower(character);
        }
    }
    return folded;
}

struct Word {
    std::string_view text;
    std::size_t at;
};

std::vector<Word> WordsOf(std::string_view text) {
    std::vector<Word> words;
    std::size_t at = 0;
    while (at < text.size()) {
        if (PartsWords(text[at])) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && !PartsWords(text[end])) {
            ++end;
        }
        words.push_back({text.substr(at, end - at), at});
        at = end;
    }
    return words;
}

bool StartsWith(const std::string& text, const std::string& start) {
    return text.size() > start.size() && text.compare(0, start.size(), start) == 0;
}

// The words, a compound parted where it begins with the guide's next word:
// "vierhundertzwei" beside "vier hundert drei" is "vier", "hundert",
// "zwei", so that only "drei" is wrong. German and Dutch write a number as
// one word, and a learner may write its parts apart.
std::vector<Word> PartedLike(const std::vector<Word>& words, const std::vector<Word>& guide) {
    std::vector<Word> parted;
    std::size_t next = 0;
    for (Word rest : words) {
        while (next < guide.size() && StartsWith(Folded(rest.text), Folded(guide[next].text))) {
            const std::size_t length = guide[next++].text.size();
            parted.push_back({rest.text.substr(0, length), rest.at});
            rest = {rest.text.substr(length), rest.at + length};
        }
        if (next < guide.size() && Folded(rest.text) == Folded(guide[next].text)) {
            ++next;
        }
        parted.push_back(rest);
    }
    return parted;
}

std::vector<TypedPart> MarkedWords(std::string_view reference, std::string_view typed) {
    std::vector<Word> typedWords = WordsOf(typed);
    std::vector<Word> rightWords = WordsOf(reference);
    if (typedWords.size() != rightWords.size()) {
        const std::vector<Word> partedRight = PartedLike(rightWords, typedWords);
        typedWords = PartedLike(typedWords, rightWords);
        rightWords = partedRight;
    }
    const Alignment alignment =
        Align(typedWords, rightWords, [](const Word& one, const Word& other) {
            return Folded(one.text) == Folded(other.text);
        });
    Runs runs;
    std::size_t at = 0;
    for (std::size_t index = 0; index < typedWords.size(); ++index) {
        const Word& word = typedWords[index];
        runs.Add(typed.substr(at, word.at - at), PartMark::Right);
        for (std::size_t missing = 0; missing < alignment.missingBefore[index]; ++missing) {
            runs.AddMissing();
            runs.Add(" ", PartMark::Right);
        }
        runs.Add(word.text, alignment.marks[index]);
        at = word.at + word.text.size();
    }
    runs.Add(typed.substr(at), PartMark::Right);
    if (alignment.missingBefore[typedWords.size()] > 0) {
        runs.Add(" ", PartMark::Right);
        runs.AddMissing();
    }
    std::vector<TypedPart> parts = runs.Take();
    std::erase_if(parts, [](const TypedPart& part) { return part.text.empty(); });
    return parts;
}

// The pairs of values a row's mistake turns one into the other, for
// finding it in words: every units-first number and its swap, a row's
// sound-alike pairs both ways.
std::vector<std::pair<int, int>> WordPairsOf(const KnownMistake& row) {
    std::vector<std::pair<int, int>> pairs;
    if (row.pattern == MistakePattern::TensUnitsSwapped) {
        for (int value = 13; value < 100; ++value) {
            if (TensUnitsSwapped(value, value % 10 * 10 + value / 10)) {
                pairs.emplace_back(value, value % 10 * 10 + value / 10);
            }
        }
    } else if (row.pattern == MistakePattern::SoundAlike) {
        for (const auto& [lower, higher] : PairsOf(row.pairs)) {
            pairs.emplace_back(lower, higher);
            pairs.emplace_back(higher, lower);
        }
    }
    return pairs;
}

// Whether the typed words are the right ones with the words of `right`
// in them in place of those of `typed`: "vierhundertvierzig" for
// "vierhundertvierzehn" with 40 for 14. Compared folded, so that blanks,
// hyphens and case do not count.
bool OneInPlaceOfOther(const std::string& reference, const std::string& typed,
                       const std::string& rightWords, const std::string& typedWords) {
    if (rightWords.empty() || typedWords.empty()) {
        return false;
    }
    for (std::size_t at = reference.find(rightWords); at != std::string::npos;
         at = reference.find(rightWords, at + 1)) {
        std::string replaced = reference;
        replaced.replace(at, rightWords.size(), typedWords);
        if (replaced == typed) {
            return true;
        }
    }
    return false;
}

std::string WordPatternOf(Language language, std::string_view reference, std::string_view typed,
                          const SpellOut& spellOut) {
    const std::string folded = Folded(reference);
    const std::string foldedTyped = Folded(typed);
    // Of a row's pairs the one with the longest words: 67 for 77 rather
    // than 60 for 70 in "sesenta y siete".
    for (const KnownMistake& row : KnownMistakesOf(language)) {
        std::optional<Found> longest;
        std::size_t longestWords = 0;
        for (const auto& [right, wrong] : WordPairsOf(row)) {
            const std::string rightWords = Folded(CardinalWords(language, right, spellOut));
            if (rightWords.size() > longestWords &&
                OneInPlaceOfOther(folded, foldedTyped, rightWords,
                                  Folded(CardinalWords(language, wrong, spellOut)))) {
                longest = Found{right, wrong, {}};
                longestWords = rightWords.size();
            }
        }
        if (longest) {
            return LineOf(row, language, *longest, spellOut);
        }
    }
    return {};
}

const std::array<const MistakeTable*, kLanguageCount> kTables = {
    &mistakes::kEnglishMistakes, &mistakes::kGermanMistakes,     &mistakes::kSpanishMistakes,
    &mistakes::kFrenchMistakes,  &mistakes::kItalianMistakes,    &mistakes::kSwedishMistakes,
    &mistakes::kDutchMistakes,   &mistakes::kPortugueseMistakes,
};

} // namespace

MistakeTable KnownMistakesOf(Language language) {
    const auto index = static_cast<std::size_t>(language);
    return index < kTables.size() ? *kTables[index] : MistakeTable{nullptr, 0};
}

std::vector<std::pair<int, int>> SoundAlikePairs(Language language) {
    std::vector<std::pair<int, int>> pairs;
    for (const KnownMistake& row : KnownMistakesOf(language)) {
        if (row.pattern == MistakePattern::SoundAlike) {
            const std::vector<std::pair<int, int>> rowPairs = PairsOf(row.pairs);
            pairs.insert(pairs.end(), rowPairs.begin(), rowPairs.end());
        }
    }
    return pairs;
}

std::string CardinalWords(Language language, long long value, const SpellOut& spellOut) {
    const auto index = static_cast<std::size_t>(language);
    if (index >= kLanguageCount) {
        return {};
    }
    const KindWords& rule = FactsOf(Kind::Big).words[index];
    std::string words = spellOut.Spell(language, rule.ruleSet, value);
    if (!words.empty() && rule.correction != nullptr) {
        words = rule.correction(language, value, std::move(words), spellOut);
    }
    return words;
}

Diagnosis Diagnose(Language language, Kind kind, int value, std::string_view answered,
                   const SpellOut& spellOut) {
    // The digits of the form the feedback shows: a phrase's value is no
    // number to be written as it is (15:45 is 945 minutes).
    const std::string right = DigitsIn(WrittenAnswer(kind, language, value));
    Diagnosis diagnosis{MarkedDigits(answered, right), {}};
    const std::string typedDigits = DigitsIn(answered);
    if (typedDigits != right && FactsOf(kind).phrase == nullptr) {
        diagnosis.pattern = PatternOf(language, value, typedDigits, spellOut);
    }
    return diagnosis;
}

Diagnosis DiagnoseWords(Language language, std::string_view reference, std::string_view typed,
                        const SpellOut& spellOut) {
    Diagnosis diagnosis{MarkedWords(reference, typed), {}};
    if (Folded(reference) != Folded(typed)) {
        diagnosis.pattern = WordPatternOf(language, reference, typed, spellOut);
    }
    return diagnosis;
}

} // namespace tavro
