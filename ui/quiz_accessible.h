// The quiz dialog as screen readers meet it: names and descriptions of the
// picture buttons, the separator as a separator, and the painted question
// and feedback as text objects of the dialog.
#pragma once

#include "quiz_paint.h"

#include <vector>

namespace tavro {

class CQuizDlg;

// Names the controls and makes the painted texts' objects; once the
// picture buttons are attached.
void ExposeQuizDialog(CQuizDlg& dialog);

// The question or the feedback block has just been painted there.
void QuestionPainted(CQuizDlg& dialog, const PlacedText& question);
void FeedbackPainted(CQuizDlg& dialog, const std::vector<PlacedText>& feedback);

} // namespace tavro
