// A kind whose words are a phrase of each language's own rather than one
// ICU rule set: a clock time, a date, a price, a phone number. Its row in
// the kinds table points to one of these, which knows how the kind's values
// are drawn and written free of any language, the words each language says
// for them and the written answers each language takes. Text is
// Windows-1252, like every text of the engine.
#pragma once

#include "speller/languages.h"

#include <optional>
#include <string>
#include <string_view>

namespace tavro {

class SpellOut;

class PhraseKind {
  public:
    // The value of the index-th of the kind's values, index from the row's
    // first to its last: the draw picks an index, this gives what it means
    // (minutes of the day, a date, an amount in cents).
    [[nodiscard]] virtual int ValueAt(int index) const = 0;

    // The value the index-th draw asks in `language`: ValueAt, unless the
    // language says the kind's values on a scale of its own (temperatures
    // in Fahrenheit).
    [[nodiscard]] virtual int ValueIn(Language /*language*/, int index) const {
        return ValueAt(index);
    }

    // The value written free of any language, as the command line takes it
    // ("15:45", "2024-03-21", "3.50", "-3"), and back: nothing for a text
    // that is no value of the kind ("25:00", "2024-02-30", "3.505").
    [[nodiscard]] virtual std::string NeutralText(int value) const = 0;
    [[nodiscard]] virtual std::optional<int> ValueOfNeutral(std::string_view text) const = 0;

    // The words a language says for the value, ICU's numbers through
    // `spellOut`; empty where the language has no words for it.
    [[nodiscard]] virtual std::string Words(Language language, int value,
                                            const SpellOut& spellOut) const = 0;

    // Whether `answer` (blanks around it already left out) is one of the
    // written forms a speaker of the language would write for the value.
    [[nodiscard]] virtual bool Accepts(Language language, int value,
                                       std::string_view answer) const = 0;

    // The value in the written form the hint asks for ("15.45", "21.3.").
    [[nodiscard]] virtual std::string Written(Language language, int value) const = 0;

    // The line that says how to type the answer ("Type the time: 15.45").
    [[nodiscard]] virtual std::string Hint(Language language) const = 0;

  protected:
    PhraseKind() = default;
    ~PhraseKind() = default;
    PhraseKind(const PhraseKind&) = default;
    PhraseKind& operator=(const PhraseKind&) = default;
};

} // namespace tavro
