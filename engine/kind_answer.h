// The answers of each kind: which written forms of the number count as
// right in a language, the form the feedback shows, and the hint that says
// how to type it. Text is Windows-1252, as the answer box gives it.
#pragma once

#include "engine/kinds.h"

#include <optional>
#include <string>
#include <string_view>

namespace tavro {

// Whether `typed` is a right answer to `value` of `kind` in `language`:
// the digits, or one of the written forms the kind's AnswerForm allows in
// the language (21st, 21., 21º, 21e, 21:a; 1.234.567, 1 234 567, 1,234,567).
// Blanks around the answer are not read; anything else that is not one of
// those forms is wrong.
[[nodiscard]] bool AcceptsAnswer(Kind kind, Language language, int value, std::string_view typed);

// The number `typed` writes where slips are forgiven: blanks around it, the
// language's digit groups (1.234 in German, 1 234 in French, 1,234 in
// English) and leading zeros; the digits without them ("072" is "72"), or
// nothing where the text is not digits so written.
[[nodiscard]] std::optional<std::string> ForgivenDigits(Language language, std::string_view typed);

// `typed` as it is scored where slips are forgiven: the number it writes
// (ForgivenDigits), or, for a kind written with marks (21st, 21.), the text
// where it is the kind's written form of the number it starts with. Nothing
// where it is no number at all ("12a"): such an answer is not scored.
[[nodiscard]] std::optional<std::string> ForgivenAnswer(Kind kind, Language language,
                                                        std::string_view typed);

// The answer as the feedback shows it: the kind's written form in the
// language ("21st", "21.", "1.234.567"; a year's or a number's digits).
[[nodiscard]] std::string WrittenAnswer(Kind kind, Language language, int value);

// The value as a list of answers shows it free of any language: a phrase
// kind's neutral text ("15:45", "-3"), the digits of any other kind's.
[[nodiscard]] std::string ValueText(Kind kind, int value);

// The line that says how to type a kind's answer in the language: the
// row's lead and its example's forms ("Type the number: 21 or 21st");
// empty for the original's numbers.
[[nodiscard]] std::string HintOf(Kind kind, Language language);

} // namespace tavro
