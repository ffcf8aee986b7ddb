// The program's own voice where a screen reader runs: what the dialog would
// otherwise hand the reader to read goes to it, each part in its language.
#pragma once

#include <QString>

namespace tavro {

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
};

} // namespace tavro
