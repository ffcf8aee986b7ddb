// The words the quiz dialog shows for the question and for the last wrong
// answer: the word tables' own, today's standard spelling of the same
// number, or, while the learner only listens, what to do instead; and for a
// kind of number other than the original's, its own words (already in
// today's spelling, which the learner's choice leaves alone) and the hint
// that says how to type its answer.
#pragma once

#include "engine/drill.h"
#include "learn/standard_speller.h"

#include <string>
#include <string_view>

namespace tavro {

// In the question's place while the learner only listens (Windows-1252).
inline constexpr std::string_view kListenHint = "Listen\x85 (Ctrl+R to hear it again)";

struct WordsStyle {
    bool standardSpelling = false;
    bool hideQuestion = false;
};

class ShownWords {
  public:
    [[nodiscard]] std::string_view OfQuestion(const Question& question, WordsStyle style);
    // The words that the feedback shows for the number last answered wrongly.
    [[nodiscard]] std::string_view OfWrongAnswer(const Drill& drill, WordsStyle style);
    // How to type the answer to a kind's question (engine/kind_answer.h);
    // empty for the original's numbers. Shown while the learner only
    // listens too: the words are heard, the written form is still to learn.
    [[nodiscard]] std::string_view HintOf(const AskedNumber& number);

  private:
    // Today's spelling of the last number asked for, kept between paints.
    struct Spelled {
        int language = -1;
        std::string digits;
        std::string words;
    };
    std::string_view StandardWords(Spelled& cache, const AskedNumber& number);

    learn::StandardSpeller speller_;
    Spelled question_;
    Spelled answered_;
    // The hint of the last kind and language asked.
    struct Hint {
        Kind kind = Kind::Numbers;
        int language = -1;
        std::string text;
    };
    Hint hint_;
};

} // namespace tavro
