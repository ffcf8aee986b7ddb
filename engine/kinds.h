// Each kind of number the quiz asks, described once: its name on the
// command line, in the settings file and in the window menu, the values it
// draws and how "Numbers up to" limits them, the words each language gives
// it (an ICU rule set, with the kind's own corrections), the written forms
// its answer may take, the hint that says how to type it, and the code
// under which kept progress stores it. Every layer that depends on the
// kinds reads this table; a kind's position in it is its Kind value.
#pragma once

#include "engine/phrase_kind.h"
#include "speller/languages.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tavro {

// In the order of the table's rows.
enum class Kind : int {
    Numbers = 0,
    Ordinal = 1,
    Year = 2,
    Big = 3,
    ClockTime = 4,
    Time24 = 5,
    Temperature = 6,
};

// How an answer may be written. The original's numbers are scored byte for
// byte against their digits; the other kinds read the digits out of the
// written forms the language uses.
enum class AnswerForm {
    TableDigits, // the digits exactly, as the original scored them
    Ordinal,     // the digits, or the language's written ordinal: 21., 21st, 21º, 21e, 21:a
    Digits,      // the digits alone: a year
    Grouped,     // the digits, with or without the language's group separator
    Phrase,      // the forms the kind's PhraseKind takes: 15:45, 21.3., 3,50 €
};

// What ICU's spell-out is asked for, in Windows-1252 like every text of the
// engine; the words of a kind are made through this, so that the kind's
// corrections know nothing of ICU.
class SpellOut {
  public:
    virtual ~SpellOut() = default;
    // The words of `value` by `ruleSet` of the language's spell-out rules
    // ("%spellout-cardinal"), soft hyphens left out; empty where the locale
    // has no such rule set.
    [[nodiscard]] virtual std::string Spell(Language language, std::string_view ruleSet,
                                            long long value) const = 0;
};

// A correction of ICU's words where a grammar says otherwise: given the
// value and ICU's words for it, the words to show.
using WordsCorrection = std::string (*)(Language language, long long value, std::string icuWords,
                                        const SpellOut& spellOut);

// A language's words for a kind: the ICU rule set, and the kind's
// correction where ICU is wrong for the language (none: ICU's words).
struct KindWords {
    std::string_view ruleSet;
    WordsCorrection correction = nullptr;
};

struct KindFacts {
    std::string_view option;   // on the command line and in the settings file: "ordinal"
    std::string_view menuText; // in the window menu's "Kind of number": "&Ordinals"
    std::string_view name;     // in My progress and the exported progress: "Ordinals"
    int storedCode;            // how the progress file stores it; never changes once used
    // The values drawn: first to last. "Numbers up to" N makes the last
    // min(N, lastUpTo) (never below first); a lastUpTo of 0 leaves the
    // range as it is. The Numbers row draws from the original number source.
    int first;
    int last;
    int lastUpTo;
    // Drawn with each count of digits equally likely rather than each value,
    // so that a range of many sizes is met in all of them.
    bool evenDigitCounts;
    AnswerForm answers;
    // The hint under the words: its lead, and the value whose written forms
    // it shows ("Type the number: 21 or 21st").
    std::string_view hintLead;
    int hintExample;
    // Each language's words, in the language table's order; a language
    // without a rule set has no words of the kind.
    std::array<KindWords, kLanguageCount> words;
    // A kind said as a phrase of its own: its draw, words, answers and hint
    // come from here, and first..last number its values (PhraseKind::ValueAt).
    const PhraseKind* phrase = nullptr;
};

} // namespace tavro

// The rows. The corrections they name are declared in engine/kind_rules.h.
#include "engine/kind_rows.h"

namespace tavro {

inline constexpr int kKindCount = static_cast<int>(kKinds.size());

constexpr const KindFacts& FactsOf(Kind kind) {
    return kKinds[static_cast<std::size_t>(kind)];
}

constexpr int StoredCodeOf(Kind kind) {
    return FactsOf(kind).storedCode;
}

// The kind stored under `code`, or nothing for a code no row has.
constexpr std::optional<Kind> KindOfStoredCode(int code) {
    for (int kind = 0; kind < kKindCount; ++kind) {
        if (kKinds[static_cast<std::size_t>(kind)].storedCode == code) {
            return static_cast<Kind>(kind);
        }
    }
    return std::nullopt;
}

// The kind whose option is `option`, or nothing.
constexpr std::optional<Kind> KindOfOption(std::string_view option) {
    for (int kind = 0; kind < kKindCount; ++kind) {
        if (kKinds[static_cast<std::size_t>(kind)].option == option) {
            return static_cast<Kind>(kind);
        }
    }
    return std::nullopt;
}

namespace detail {

constexpr bool KindCodesAndOptionsDiffer() {
    for (std::size_t one = 0; one < kKinds.size(); ++one) {
        for (std::size_t other = one + 1; other < kKinds.size(); ++other) {
            if (kKinds[one].storedCode == kKinds[other].storedCode ||
                kKinds[one].option == kKinds[other].option) {
                return false;
            }
        }
    }
    return true;
}

constexpr bool KindRangesHold() {
    for (const KindFacts& kind : kKinds) {
        if (kind.first > kind.last || (kind.lastUpTo != 0 && kind.lastUpTo < kind.first)) {
            return false;
        }
    }
    return true;
}

// A phrase kind answers in its own forms, and only a phrase kind does.
constexpr bool PhraseKindsAnswerAsPhrases() {
    for (const KindFacts& kind : kKinds) {
        if ((kind.phrase != nullptr) != (kind.answers == AnswerForm::Phrase)) {
            return false;
        }
    }
    return true;
}

} // namespace detail

// The rows stand in the order of the Kind enum's names.
static_assert(FactsOf(Kind::Numbers).option == "numbers" &&
                  FactsOf(Kind::Ordinal).option == "ordinal" &&
                  FactsOf(Kind::Year).option == "year" && FactsOf(Kind::Big).option == "big" &&
                  FactsOf(Kind::ClockTime).option == "time" &&
                  FactsOf(Kind::Time24).option == "time24" &&
                  FactsOf(Kind::Temperature).option == "temperature",
              "the kind table is out of the Kind enum's order");
static_assert(detail::KindCodesAndOptionsDiffer(), "two kinds share a stored code or an option");
static_assert(detail::KindRangesHold(), "a kind's range is empty");
// GCC cannot compare an object's address with null in a constant expression
// where null-pointer checks are kept, as -fsanitize=undefined keeps them; the
// table is the same in every build, and the others check it.
#ifndef __SANITIZE_ADDRESS__
static_assert(detail::PhraseKindsAnswerAsPhrases(),
              "a kind said as a phrase must answer as one, and no other kind may");
#endif
// The original's numbers are the first row, the kind a missing choice and
// every answer stored before kinds were kept stand for.
static_assert(kKinds[0].answers == AnswerForm::TableDigits && kKinds[0].storedCode == 0,
              "the first kind must be the original's numbers, stored as 0");

} // namespace tavro
