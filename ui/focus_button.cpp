#include "ui/focus_button.h"

#include "res/resource.h"

namespace tavro {

CFocusButton::~CFocusButton() = default;

void CFocusButton::OnSetFocus(tk::CWnd* previous) {
    tk::CButton::OnSetFocus(previous);
    tk::CWnd* dialog = GetParent();
    if (dialog != nullptr && previous != nullptr && previous == dialog->GetDlgItem(IDC_ANSWER)) {
        m_bSubmitAnswer = true;
    }
}

void CFocusButton::OnKillFocus(tk::CWnd* next) {
    m_bSubmitAnswer = false;
    tk::CButton::OnKillFocus(next);
}

} // namespace tavro
