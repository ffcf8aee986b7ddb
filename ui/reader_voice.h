// The program's own voice where a screen reader runs: what the dialog would
// otherwise hand the reader to read goes to it, each part in its language.
#pragma once

#include <QString>

namespace tavro {

// While a screen reader runs, these keys have the keys that choose a
// language said, and the score with its full figures.
inline constexpr int kLanguageKeysKey = Qt::Key_F1;
inline constexpr int kFullScoreKey = Qt::Key_F2;

class ReaderVoice {
  public:
    virtual ~ReaderVoice() = default;

    // Whether the program speaks for the reader now: a reader runs, the
    // desktop's speech service answers and the learner has not left the
    // numbers to the reader.
    [[nodiscard]] virtual bool SpeaksForReader() = 0;
    // Says the words in the language of the BCP 47 tag. `first`: before
    // whatever the reader says or has waiting (a verdict and what follows
    // it); else in turn with the reader's speech.
    virtual void SayWords(const QString& words, const QString& languageTag, bool first) = 0;
    // Says the number on the screen in its language's voice.
    virtual void SayQuestion(bool first) = 0;
    // Says the verdict on the answer just scored, before whatever the
    // reader says, in its shortest clear form: "Right.", or "Sorry." and the
    // right number in its language's voice, then "Next." where the next
    // question follows, so that the two numbers are never heard as one; the
    // learner's next key cuts it short.
    virtual void SayVerdict(bool questionFollows) = 0;
    // Says the rest of the verdict, after the next question: the score in
    // its shortest form ("3 of 4."), which the next answer's first key cuts
    // short, so that a practised learner hears the number at once and one
    // who waits hears the score.
    virtual void SayVerdictEnd() = 0;
    // Says the program's own words before whatever the reader says; the
    // next key cuts them short, as a verdict.
    virtual void SayNote(const QString& words) = 0;
    // Cuts short the verdict or note that still sounds or waits, and says
    // what was to follow it at once.
    virtual void CutShort() = 0;
};

} // namespace tavro
