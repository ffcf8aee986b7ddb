// The dialog templates of the program.
#pragma once

#include "toolkit/dialog_template.h"

namespace tavro::res {

extern const tk::DialogTemplate AboutDialog; // IDD_ABOUT
extern const tk::DialogTemplate QuizDialog;  // IDD_QUIZ_DIALOG

} // namespace tavro::res
