// The quiz dialog as screen readers meet it: how to begin, names and roles
// of the picture buttons, the painted question and feedback as texts of the
// dialog, and each new question and verdict said as it comes.
#pragma once

#include "ui/quiz_paint.h"
#include "ui/reader_voice.h"

#include <QString>

#include <array>
#include <optional>

namespace tavro {

namespace tk {
class Announcer;
class CWnd;
class PaintedText;
} // namespace tk

class QuizReaderTexts {
  public:
    // Names the dialog's controls and makes the painted texts' objects;
    // once the picture buttons are attached.
    void Expose(tk::CWnd& dialog);

    // The score book whose figures the score line is read from, in words.
    void ReadScoresFrom(const ScoreBook& book) { book_ = &book; }

    // A new question has been asked; it is said when it is painted.
    void QuestionAsked() { questionAsked_ = true; }
    // The quiz ends: the questions that the window, painted again behind the
    // summary, still asks are not said; the summary comes next.
    void QuizEnds() { ending_ = true; }

    // Where a reader runs and this voice speaks for it, what would be
    // announced is said by the voice instead, the verdict before anything
    // else; nullptr: everything is announced.
    void SpeakThrough(ReaderVoice* voice) { voice_ = voice; }

    // A block has just been painted with these tools; its lines are measured
    // only if a screen reader asks where they are. `language` is that of the
    // number's words in the block, -1 if it has none. The feedback is painted
    // last: what changed is said then, the verdict before the question.
    // `wordsShown`: the question's words are on the screen, not what to do
    // instead (the learner only listens), which is the program's English.
    void QuestionPainted(const PaintedBlock& question, const PaintTools& tools, int language = -1,
                         bool wordsShown = true);
    void FeedbackPainted(const PaintedBlock& feedback, const PaintTools& tools, int language = -1);

  private:
    // A key pressed in the dialog while a reader runs: any key but a
    // modifier cuts the voice's verdict short; F1 and F2 have the language
    // keys and the full score said.
    void KeyPressed(int key);
    // Said by the voice before the reader, or announced.
    void SayNote(const QString& words);
    [[nodiscard]] bool VoiceSpeaks() const;
    void SayThroughVoice(bool feedbackChanged);

    // All three owned by the dialog's window.
    tk::PaintedText* question_ = nullptr;
    tk::PaintedText* feedback_ = nullptr;
    tk::Announcer* announcer_ = nullptr;
    const ScoreBook* book_ = nullptr;
    bool questionAsked_ = false;
    bool ending_ = false;
    // The question to say once the feedback is painted.
    std::optional<QString> questionToSay_;
    // The language buttons' names, and the language of the question said last.
    std::array<QString, kLanguageCount> languageNames_;
    // The keys that choose a language, as F1 says them.
    QString languageKeys_;
    int saidLanguage_ = -1;
    // The language named before the question to say ("Deutsch selected."),
    // if it was chosen anew.
    QString namedLanguage_;
    ReaderVoice* voice_ = nullptr;
};

} // namespace tavro
