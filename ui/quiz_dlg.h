// The quiz dialog: the language buttons, the answer box, the picture buttons
// and, painted on the dialog itself, the flags, the question and the feedback.
#pragma once

#include "dialog.h"
#include "drill.h"
#include "focus_button.h"
#include "learner.h"
#include "quiz_accessible.h"
#include "quiz_paint.h"
#include "resource_module.h"
#include "shown_words.h"

#include <string>
#include <string_view>

namespace tavro {

class CQuizDlg : public tk::CDialog {
  public:
    // `resourceModule` holds the flag pictures; `learner`, where given,
    // holds the learner's options for this run and outlives the dialog.
    explicit CQuizDlg(tk::HINSTANCE resourceModule, LearnerSession* learner = nullptr);
    ~CQuizDlg() override;

    // Hides the eight arrows under the flags, English first.
    void HideAllArrows();

    [[nodiscard]] const Drill& GetDrill() const { return drill_; }
    // The checked language button as last read, -1 while none is checked.
    [[nodiscard]] int SelectedLanguage() const { return m_nLanguage; }
    // The answer box's text as last read, Windows-1252.
    [[nodiscard]] const std::string& Answer() const { return m_strAnswer; }
    // Whether Enter now scores the answer instead of ending the quiz.
    [[nodiscard]] bool SubmitsAnswer() const { return m_focusButton.SubmitsAnswer(); }
    [[nodiscard]] const QImage& DialogIcon() const { return m_hDialogIcon; }

    static constexpr int kMaxAnswerLength = 20;

  protected:
    void DoDataExchange(tk::CDataExchange* exchange) override;
    bool OnInitDialog() override;
    // Enter: scores while the focus button took the focus from the answer
    // box, else shows the summary of scores (if any answer was scored) and
    // ends the quiz.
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
    void OnFocusButtonClicked();

    void PaintIcon();
    void AskNextQuestion();
    void ShowArrowOf(int language);
    [[nodiscard]] WordsStyle Style() const;

    void HoldPaintedArea();
    void AppendAboutItem();
    void AttachArrows();
    void AttachPictureButtons();
    // Shows why the initialisation cannot go on, then abandons it.
    [[noreturn]] void StopInitialisation(std::string_view message);

    // The checked language button, -1 while none is checked.
    int m_nLanguage = -1;
    // The answer box's text, Windows-1252, at most kMaxAnswerLength characters.
    std::string m_strAnswer;
    CFocusButton m_focusButton;
    tk::HICON m_hDialogIcon;

    tk::HINSTANCE resourceModule_;
    LearnerSession* learner_;
    Drill drill_;
    // The language whose arrow is showing; -1 at start.
    int shownLanguage_ = -1;
    // The flags and fonts, kept from the first paint on.
    PaintTools paintTools_;
    ShownWords shownWords_;
    QuizReaderTexts readerTexts_;
};

} // namespace tavro
