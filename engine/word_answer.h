// An answer written in words, compared with the words of the number: right
// in every spelling the language's own authorities accept, right with a
// note where a letter was written without its mark or through its stand-in
// ("ss" for "ß"), wrong otherwise, with the typed words that differ. Text
// is Windows-1252, as the answer box and the spellers give it; the words
// to compare with come from outside (ICU's standard spelling or a kind's
// words), so that nothing here knows how they are made.
#pragma once

#include "speller/speller.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tavro {

enum class WordsVerdict { Wrong, Right, RightWithNote };

// A word of the typed text: a run of characters between blanks and hyphens.
struct TypedWord {
    std::size_t offset = 0;
    std::size_t length = 0;
    bool operator==(const TypedWord&) const = default;
};

struct WordsCheck {
    WordsVerdict verdict = WordsVerdict::Wrong;
    // RightWithNote: the letter written without its mark ("\xDF" for ß,
    // "\xE9" for é), and the first word of the reference that has it, in
    // small letters ("drei\xDFig").
    std::string letter;
    std::string word;
    // Wrong: the typed words that differ from the reference's, in order.
    std::vector<TypedWord> differing;
};

// How a language lets its number words be written apart or together: the
// separators that do not change a spelling.
enum class Separators {
    Kept,   // a blank is a blank, a hyphen a hyphen: "twenty-one", "treinta y uno"
    French, // the traditional joints ("vingt et un", "deux cent trois") or, as in
            // the 1990 spelling, hyphens throughout ("vingt-et-un", "deux-cent-trois")
    Free,   // compounds together or apart: "dreihundertzwei", "drei hundert zwei"
};

// Where an accepted variant stands in the words.
enum class Place { Anywhere, AtStart };

// One more spelling a language's authority accepts beside the reference's:
// `written` may stand for `canonical` (or the other way round; both sides
// are brought to `canonical` before they are compared), unless the words
// go on with `notBefore`.
struct WordsVariant {
    std::string_view written;
    std::string_view canonical;
    Place place = Place::Anywhere;
    std::string_view notBefore = {};
    std::string_view source = {}; // the authority that accepts it
};

struct LanguageSpelling {
    Separators separators = Separators::Kept;
    std::span<const WordsVariant> variants;
    // Stand-ins a language writes for its letters where they cannot be
    // typed, besides the bare letter: German "ue" for "ü", "ss" for "ß".
    bool germanStandIns = false;
};

// The language's rules of spelling its number words.
const LanguageSpelling& SpellingOf(Language language);

// Compares `typed` with `reference`, the words of the number in the
// language's standard spelling. Case is free; blanks around and between
// the words are not counted; separators and variants as the language's
// rules allow.
[[nodiscard]] WordsCheck CheckWords(Language language, std::string_view typed,
                                    std::string_view reference);

// The line shown under a right answer with a note: "right \x97 written with
// \xDF: drei\xDFig"; empty for any other verdict.
[[nodiscard]] std::string NoteOf(const WordsCheck& check);

} // namespace tavro
