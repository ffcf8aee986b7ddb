// What went wrong in a wrong answer: the parts of what was typed that are
// wrong, and, where the mistake is one learners of the language are known
// to make, one short line that names it ("tens and units swapped: in German
// the units come first"). The known mistakes are one table per language
// (engine/mistakes/<language>.cpp); the words the lines quote are the
// standard spelling, asked of a SpellOut. Text is Windows-1252.
#pragma once

#include "engine/kinds.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tavro {

// How a run of the typed answer compares with the right one. A Missing run
// stands where the right answer has digits or words that were not typed.
enum class PartMark { Right, Wrong, Missing };

struct TypedPart {
    std::string text;
    PartMark mark = PartMark::Right;

    bool operator==(const TypedPart&) const = default;
};

struct Diagnosis {
    // What was typed, in runs in the order typed; Missing runs hold "_".
    std::vector<TypedPart> typed;
    // The known mistake, or empty.
    std::string pattern;
};

// The mistakes a table can name. Each is recognised from the value asked
// and the value typed, both as digits.
enum class MistakePattern {
    TensUnitsSwapped, // 42 typed as 24: the language says the units first
    SoundAlike,       // 14 and 40, 60 and 70: two numbers whose words sound alike
    SixtyAndTen,      // French 70 to 79 typed as 60 and 10 to 19 one after the other
    FourTwenties,     // French 80 to 99 typed as 4, 20 (and 10 to 19) one after the other
    HundredsDropped,  // 472 typed as 72
    ThousandsDropped, // 3472 typed as 472
    WrittenAsSaid,    // 472 typed as 40072: each spoken part written out
};

// One known mistake of a language: what it is, the line that names it and
// the source that describes it. The line's placeholders: {right} and
// {typed}, the parts of the two values the mistake is about; {rightWords}
// and {typedWords}, their words in the language; {lower}, {higher},
// {lowerWords} and {higherWords}, the two of a SoundAlike pair; {rest},
// the part after sixty or four twenties in English words, " and ten";
// {parts}, the spoken parts as written ("400 72").
struct KnownMistake {
    MistakePattern pattern;
    std::string_view line;
    std::string_view reference;
    // A SoundAlike row's pairs of two-digit values, lower first.
    std::string_view pairs = {};
};

// A language's known mistakes, as its file lists them.
struct MistakeTable {
    const KnownMistake* rows;
    std::size_t count;

    [[nodiscard]] const KnownMistake* begin() const { return rows; }
    [[nodiscard]] const KnownMistake* end() const { return rows + count; }
};

// The table of `language`; empty outside the language table.
MistakeTable KnownMistakesOf(Language language);

// The two-digit values of `language` whose words sound alike (14 and 40),
// lower first, as its SoundAlike rows list them.
std::vector<std::pair<int, int>> SoundAlikePairs(Language language);

// The words of `value` in `language` as the pattern lines quote them: the
// standard cardinal (the Big numbers row's rule set and correction), not
// capitalised.
std::string CardinalWords(Language language, long long value, const SpellOut& spellOut);

// The wrong answer `answered` to `value` asked as `kind` in `language`:
// its digits that differ from the right answer's marked, a written
// ordinal's or group's marks left as they are, anything else marked wrong;
// and the language's known mistake that turns the asked value into the
// typed one, if any.
Diagnosis Diagnose(Language language, Kind kind, int value, std::string_view answered,
                   const SpellOut& spellOut);

// The same for an answer written in words: `typed` against the right
// `reference` words, word by word (blanks and hyphens part words; case is
// not compared). A wrong word is marked, a word left out is a Missing run,
// and where the typed words are the words of a number one of the
// language's known mistakes leads to ("vierzig" where "vierzehn" was
// right), the mistake is named.
Diagnosis DiagnoseWords(Language language, std::string_view reference, std::string_view typed,
                        const SpellOut& spellOut);

} // namespace tavro
