// A kind's question asked in the running dialog's own drill, with the words
// the window shows for it (learn::KindSpeller's), as the dialog asks one
// when the kind is chosen. Nothing is painted until the dialog next paints.
#pragma once

#include "tests/learn/kind_questions.h"
#include "tests/support/quiz_driver.h"

#include <string>

namespace tavro::test {

// Returns the question's words (Windows-1252).
inline std::string AskKindInDialog(const KindQuestion& asked) {
    const std::string words = ShownKindWords(asked);
    // The dialog hands tests its drill to read; a kind's question is asked
    // through it here as the dialog itself would.
    auto& drill = const_cast<Drill&>(TheDrill());
    drill.AskKind(asked.language, asked.kind, asked.value, words);
    return words;
}

} // namespace tavro::test
