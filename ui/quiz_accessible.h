// The quiz dialog as screen readers meet it: names and descriptions of the
// picture buttons, the separator as a separator, and the painted question
// and feedback as text objects of the dialog.
#pragma once

#include "quiz_paint.h"

namespace tavro {

namespace tk {
class CWnd;
class PaintedText;
} // namespace tk

class QuizReaderTexts {
  public:
    // Names the dialog's controls and makes the painted texts' objects;
    // once the picture buttons are attached.
    void Expose(tk::CWnd& dialog);

    // A block has just been painted with these tools; its lines are measured
    // only if a screen reader asks where they are.
    void QuestionPainted(const PaintedBlock& question, const PaintTools& tools);
    void FeedbackPainted(const PaintedBlock& feedback, const PaintTools& tools);

  private:
    // Both owned by the dialog's window.
    tk::PaintedText* question_ = nullptr;
    tk::PaintedText* feedback_ = nullptr;
};

} // namespace tavro
