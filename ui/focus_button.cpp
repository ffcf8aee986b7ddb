#include "focus_button.h"

#include "quiz_dlg.h"
#include "resource.h"

namespace tavro {
namespace {

CQuizDlg* QuizDialogOf(const tk::CWnd& button) {
    return dynamic_cast<CQuizDlg*>(button.GetParent());
}

} // namespace

CFocusButton::~CFocusButton() = default;

void CFocusButton::OnSetFocus(tk::CWnd* previous) {
    tk::CButton::OnSetFocus(previous);
    CQuizDlg* dialog = QuizDialogOf(*this);
    if (dialog != nullptr && previous != nullptr && previous == dialog->GetDlgItem(IDC_ANSWER)) {
        dialog->m_bSubmitAnswer = 1;
    }
}

void CFocusButton::OnKillFocus(tk::CWnd* next) {
    if (CQuizDlg* dialog = QuizDialogOf(*this)) {
        dialog->m_bSubmitAnswer = 0;
    }
    tk::CButton::OnKillFocus(next);
}

} // namespace tavro
