// Scoring the typed answers: the score book, the feedback shown under the next
// question, and the summary of scores at the end of the quiz.
#pragma once

#include "engine/kinds.h"
#include "engine/number_source.h"
#include "speller/languages.h"
#include "speller/speller.h"

#include <array>

namespace tavro {

struct ScoreBook {
    std::array<int, kLanguageCount> right{};
    std::array<int, kLanguageCount> wrong{};
    std::array<int, kLanguageCount> attempts{};
    int totalRight = 0;
    int totalAttempts = 0;
};

// The last scored answer, as the feedback block shows it.
enum class FeedbackResult : int { None = -1, Wrong = 0, Right = 1 };

struct FeedbackState {
    FeedbackResult result = FeedbackResult::None;
    SpellerOutput answeredWords;
    BoundedText<64> correctAnswerLine;
    BoundedText<64> scoreLine;
    // An answer in words that is right but for a letter written without its
    // mark: the line that names it. Empty otherwise.
    BoundedText<160> note;
};

enum class CheckOutcome { Wrong, Right };

using SummaryBuffer = BoundedText<2000>;

extern ScoreBook Scores;
extern FeedbackState Feedback;

// Scores `answerText` against NumberText for the question asked in `language`.
// The answer is right only if it equals NumberText byte for byte. A language
// outside the language table is not a question that was asked: nothing is
// counted.
CheckOutcome CheckAnswer(std::string_view answerText, int language);

// Scores `answerText` against `value` asked as `kind` (not Numbers) in
// `language` with the kind's `words`: right in any written form the kind
// allows; a wrong answer's feedback shows `words` and the kind's written
// answer. Counted in the same score book as the original's numbers.
CheckOutcome CheckKindAnswer(std::string_view answerText, int language, Kind kind, int value,
                             std::string_view words);

// Scores `answerText`, the words typed for the number shown as `written`
// (its kind's written form: "472", "21.", "1.234.567"), against `words`,
// the number's words: right in any spelling the language accepts
// (engine/word_answer.h), with the feedback's note where a letter was
// written without its mark. A wrong answer's feedback shows `words` and
// "The correct answer for 472". Counted in the same score book.
CheckOutcome CheckWordsAnswer(std::string_view answerText, int language, std::string_view written,
                              std::string_view words);

using PercentText = BoundedText<32>;

// The share of `part` in `whole` (not 0) as a percentage with two decimals,
// "66.67", as the score line and the summary show it.
PercentText PercentFigure(int part, int whole);

// The per-language summary shown when the quiz ends.
SummaryBuffer SummaryText();

// The summary's name of each language; empty outside the language table.
std::string_view LanguageName(int language);

} // namespace tavro
