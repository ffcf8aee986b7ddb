// Questions of every kind but the original's numbers in every language, as
// the window asks them: the drill's question with the kind's words from
// learn::KindSpeller. The values are each kind's own example (its hint's),
// read from the kind table, or a phrase kind's first value.
#pragma once

#include "engine/drill.h"
#include "engine/kinds.h"
#include "engine/up_to_draw.h"
#include "learn/kind_speller.h"
#include "speller/languages.h"

#include <string>
#include <vector>

namespace tavro::test {

struct KindQuestion {
    Language language;
    Kind kind;
    int value;
};

inline std::vector<KindQuestion> EveryKindInEveryLanguage() {
    std::vector<KindQuestion> questions;
    for (int kind = 0; kind < kKindCount; ++kind) {
        if (static_cast<Kind>(kind) == Kind::Numbers) {
            continue;
        }
        const KindFacts& facts = FactsOf(static_cast<Kind>(kind));
        for (int language = 0; language < kLanguageCount; ++language) {
            const auto in = static_cast<Language>(language);
            // A kind said as a phrase has no example of its own: its first
            // value in the language (English temperatures are Fahrenheit).
            const int value = facts.phrase != nullptr
                                  ? KindValueAt(static_cast<Kind>(kind), in, facts.first)
                                  : facts.hintExample;
            questions.push_back({in, static_cast<Kind>(kind), value});
        }
    }
    return questions;
}

// The words a kind's question shows: what the voices must be handed.
inline std::string ShownKindWords(const KindQuestion& question) {
    static const learn::KindSpeller speller;
    return speller.Words(question.kind, question.language, question.value);
}

// Windows-1252 words as UTF-8, by the test's own rule: the letters of every
// language's words are Latin-1 ones, whose code is the character's own
// (the words of the byte range 0x80 to 0x9F, where Windows-1252 differs,
// are refused by the test that uses this).
inline std::string Latin1AsUtf8(std::string_view words) {
    std::string utf8;
    for (const char letter : words) {
        const auto byte = static_cast<unsigned char>(letter);
        if (byte < 0x80) {
            utf8 += letter;
        } else {
            utf8 += static_cast<char>(0xC0 | (byte >> 6));
            utf8 += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return utf8;
}

inline bool HasWindows1252OnlyLetters(std::string_view words) {
    for (const char letter : words) {
        const auto byte = static_cast<unsigned char>(letter);
        if (byte >= 0x80 && byte < 0xA0) {
            return true;
        }
    }
    return false;
}

} // namespace tavro::test
