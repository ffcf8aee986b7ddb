// A button that tells the quiz dialog when it takes the focus straight from
// the answer box, so that Enter there scores the answer instead of ending
// the quiz.
#pragma once

#include "button.h"

namespace tavro {

class CFocusButton : public tk::CButton {
  public:
    ~CFocusButton() override;

  protected:
    void OnSetFocus(tk::CWnd* previous) override;
    void OnKillFocus(tk::CWnd* next) override;
};

} // namespace tavro
