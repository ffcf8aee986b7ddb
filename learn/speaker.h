// Something that says a number aloud: the sound output, or a test's fake.
#pragma once

#include "engine/drill.h"

#include <string>
#include <string_view>

namespace tavro::learn {

class Speaker {
  public:
    virtual ~Speaker() = default;

    // Starts saying the number of the digit text in the language's voice
    // (0 to 7, in the quiz's order) and returns at once. Whatever it was
    // still saying is cut off.
    virtual void Speak(int language, std::string_view digits) = 0;
    // The same for words as the window shows them (Windows-1252), said as
    // written.
    virtual void SpeakWords(int language, std::string_view words) = 0;
    // Stops speaking now.
    virtual void Stop() = 0;
    // The speed of the numbers said from now on: -1 slow, 0 the voice's
    // own, 1 fast.
    virtual void SetRate(int rate) = 0;
};

// The original's numbers are said from their digits, which the voices read
// as the cardinal the word tables spell. Every other kind is said from its
// words: from digits the voices would say a cardinal ("21." in German,
// "21e" in French as twenty-one and a letter), a year as a thousand and more,
// or a grouped number digit by digit.
[[nodiscard]] constexpr bool SaidFromDigits(Kind kind) {
    return kind == Kind::Numbers;
}

// Starts saying the question by the rule above. A number answered in words
// is not said when it is asked (the voice would give the answer), but once
// the answer is scored.
void SpeakQuestion(Speaker& speaker, const Question& question);
// Starts saying the words of a question answered in words, once scored.
void SpeakScoredWords(Speaker& speaker, const Question& question);

// Windows-1252 words as the UTF-8 that the voices are given.
[[nodiscard]] std::string Utf8Words(std::string_view windows1252);

} // namespace tavro::learn
