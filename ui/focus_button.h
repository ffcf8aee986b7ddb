// A button that keeps whether it took the focus straight from the answer
// box, so that Enter on it scores the answer instead of ending the quiz.
#pragma once

#include "toolkit/button.h"

namespace tavro {

class CFocusButton : public tk::CButton {
  public:
    ~CFocusButton() override;

    // Whether the focus came here straight from the answer box and is
    // still here.
    [[nodiscard]] bool SubmitsAnswer() const { return m_bSubmitAnswer; }
    // Exit ends the quiz whatever the focus did before.
    void ForgetAnswerFocus() { m_bSubmitAnswer = false; }

  protected:
    void OnSetFocus(tk::CWnd* previous) override;
    void OnKillFocus(tk::CWnd* next) override;

  private:
    bool m_bSubmitAnswer = false;
};

} // namespace tavro
