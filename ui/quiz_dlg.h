// The quiz dialog: the language buttons, the answer box, the picture buttons
// and, painted on the dialog itself, the flags, the question and the feedback.
#pragma once

#include "dialog.h"
#include "focus_button.h"
#include "learner.h"
#include "quiz_paint.h"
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
    // The learner's options for this run; none leaves the quiz as it was.
    LearnerSession* m_pLearner = nullptr;

    static constexpr int kMaxAnswerLength = 20;

  protected:
    void DoDataExchange(tk::CDataExchange* exchange) override;
    bool OnInitDialog() override;
    // Enter: scores while m_bSubmitAnswer is set, else shows the summary of
    // scores (if any answer was scored) and ends the quiz.
    void OnOK() override;
    bool OnCommand(int id, int notification) override;
    void OnSysCommand(tk::UINT id, long param) override;
    // Draws the flags, the question and the feedback; a paint of the whole
    // question line and feedback block asks a new question first.
    void OnPaint() override;

  private:
    struct CommandEntry {
        int notification;
        int firstId;
        int lastId;
        void (CQuizDlg::*handler)();
    };
    static const CommandEntry kCommandMap[];

    void OnLanguageChosen();
    void OnExit();
    void OnGeneralHelp();
    void OnScore();
    void OnAnswerChanged();

    void PaintIcon();
    void AskNextQuestion();
    void ShowArrowOf(int language);
    // What the paint shows: the speller's words and the last answer's
    // feedback, or what the learner's options make of them.
    std::string_view QuestionWords();
    const FeedbackState& ShownFeedback();

    void HoldPaintedArea();
    void AppendAboutItem();
    void AttachArrows();
    void AttachPictureButtons();
    // Shows why the initialisation cannot go on, then abandons it.
    [[noreturn]] void StopInitialisation(std::string_view message);

    // The flags and fonts, kept from the first paint on.
    PaintTools paintTools_;
};

} // namespace tavro
