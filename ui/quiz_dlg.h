// The quiz dialog: the language buttons, the answer box, the picture buttons
// and, painted on the dialog itself, the flags, the question and the feedback.
#pragma once

#include "dialog.h"
#include "focus_button.h"
#include "resource_module.h"

#include <QImage>

#include <string>
#include <string_view>

namespace tavro {

class CQuizDlg : public tk::CDialog {
  public:
    explicit CQuizDlg(tk::CWnd* parent = nullptr);
    ~CQuizDlg() override;

    // Hides the eight arrows under the flags, English first.
    void HideAllArrows();

    // While non-zero, the OK command scores the answer instead of ending.
    int m_bSubmitAnswer = 0;
    CFocusButton m_focusButton;
    // The module that holds the flag pictures.
    tk::HINSTANCE m_hResourceModule = nullptr;
    // The checked language button, -1 while none is checked.
    int m_nLanguage = -1;
    // The answer box's text, Windows-1252, at most kMaxAnswerLength characters.
    std::string m_strAnswer;
    QImage m_hDialogIcon;

    static constexpr int kMaxAnswerLength = 20;

  protected:
    void DoDataExchange(tk::CDataExchange* exchange) override;
    bool OnInitDialog() override;
    void OnSysCommand(tk::UINT id, long param) override;

  private:
    void HoldPaintedArea();
    void AppendAboutItem();
    void AttachArrows();
    void AttachPictureButtons();
    // Shows why the initialisation cannot go on, then abandons it.
    [[noreturn]] void StopInitialisation(std::string_view message);
};

} // namespace tavro
