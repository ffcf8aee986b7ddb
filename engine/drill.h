// The drill as the window sees it: one object asks each question, scores the
// answer to it and keeps the score. Underneath, the number source, the
// spellers and the answer check keep their shared buffers (NumberText,
// SpellerInput, WordsBuffer, Feedback, Scores); above the engine nothing
// reads or writes them but through this object.
#pragma once

#include "engine/answer_check.h"
#include "engine/kinds.h"
#include "engine/number_source.h"
#include "engine/value_digits.h"
#include "speller/speller.h"

#include <optional>
#include <string_view>

namespace tavro {

// A number asked in a language: its digits as the spellers read them, and
// its value for whatever counts or stores numbers, and the kind of number it
// was asked as.
struct AskedNumber {
    Language language;
    std::string_view digits;
    int value = 0;
    Kind kind = Kind::Numbers;
    // Answered in words: the number was shown in its written form and its
    // words typed.
    bool inWords = false;
};

// The question on the screen: the number and its words: the language's word
// table's for the original's numbers, the kind's for any other kind.
struct Question {
    AskedNumber number;
    std::string_view words;
    // Answered in words: the number as the question shows it ("472", "21.").
    std::string_view written = {};
};

// The largest number asked in a language: the largest draw, 32767, or the
// largest number of its digit cap (9999, 999).
int LargestNumberIn(Language language);

// The quiz's whole state lives for the run, so there is one drill at a time;
// it starts afresh when it is made.
class Drill {
  public:
    // `source` gives the raw draws of the numbers; the program's own draws
    // from the clock-seeded generator.
    explicit Drill(DrawSource source = ClockSeededDrawSource());
    Drill(const Drill&) = delete;
    Drill& operator=(const Drill&) = delete;

    // Draws the next number under the cap of `language` and spells it.
    Question Ask(Language language);
    // Asks `number` (0 to LargestNumberIn(language)) instead of drawing
    // one; the number source is left as it was.
    Question AskNumber(Language language, int number);
    // Asks `value` as `kind` (not Numbers) with the kind's `words` (from
    // learn::KindSpeller; Windows-1252): scored by the kind's written forms
    // (engine/kind_answer.h), its feedback showing those words and the
    // kind's written answer. The number source is left as it was.
    Question AskKind(Language language, Kind kind, int value, std::string_view words);
    // Asks `value` of `kind` to be answered in words: the question shows
    // `written`, the kind's written form ("472", "21.", "1.234.567"), and
    // any spelling of `words` (Windows-1252) the language accepts is right
    // (engine/word_answer.h); the feedback of a wrong answer shows `words`.
    // The number source is left as it was.
    Question AskInWords(Language language, Kind kind, int value, std::string_view written,
                        std::string_view words);
    // The question asked last, until the first one nothing.
    [[nodiscard]] std::optional<Question> Current() const;

    // Scores `answer` against the current question; before the first
    // question nothing is scored and the answer counts as wrong.
    CheckOutcome Score(std::string_view answer);
    // Scores `answer` with its slips forgiven (engine/kind_answer.h,
    // ForgivenAnswer): as the number it writes. An answer that writes no
    // number is not scored (nothing): the score stays, and Refusal() asks
    // for digits until the next answer is scored or question asked.
    std::optional<CheckOutcome> ScoreForgiving(std::string_view answer);
    // The line that asks for digits after an answer that was no number;
    // empty otherwise.
    [[nodiscard]] std::string_view Refusal() const { return refusal_.View(); }
    // The last scored answer's feedback.
    [[nodiscard]] const FeedbackState& LastFeedback() const;
    // The number whose words the feedback holds, from the first wrong
    // answer on.
    [[nodiscard]] std::optional<AskedNumber> AnsweredWrongly() const;
    [[nodiscard]] const ScoreBook& Book() const;
    // The summary of scores shown when the quiz ends.
    [[nodiscard]] SummaryBuffer Summary() const;

    // Everything back as at start-up, the number source included.
    void Reset();

  private:
    Question SpellAsked(Language language, int value);
    static CheckOutcome Check(const Question& question, std::string_view answer);

    DrawSource source_;
    int askedValue_ = 0;
    Kind kind_ = Kind::Numbers;
    bool inWords_ = false;
    BoundedText<64> written_;
    // A kind's digits: up to nine, more than the number source's buffer holds.
    ValueDigits kindDigits_;
    SpellerOutput words_;
    std::optional<Language> wrongLanguage_;
    ValueDigits wrongDigits_;
    int wrongValue_ = 0;
    Kind wrongKind_ = Kind::Numbers;
    bool wrongInWords_ = false;
    // The answer box's 20 characters and the words around them.
    BoundedText<96> refusal_;
};

} // namespace tavro
