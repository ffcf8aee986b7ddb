// The quiz dialog: the language buttons, the answer box, the picture buttons
// and, painted on the dialog itself, the flags, the question and the feedback.
#pragma once

#include "engine/drill.h"
#include "toolkit/button.h"
#include "toolkit/dialog.h"
#include "toolkit/resource_module.h"
#include "ui/focus_button.h"
#include "ui/learner.h"
#include "ui/practice.h"
#include "ui/quiz_accessible.h"
#include "ui/quiz_paint.h"
#include "ui/shown_words.h"

#include <array>
#include <string>
#include <string_view>

namespace tavro {

class CQuizDlg : public tk::CDialog {
  public:
    // `resourceModule` holds the flag pictures; `learner` and `practice`,
    // where given, hold the options for this run and outlive the dialog;
    // `draws` gives the raw draws of the drill's numbers.
    explicit CQuizDlg(tk::HINSTANCE resourceModule, LearnerSession* learner = nullptr,
                      PracticeSession* practice = nullptr,
                      DrawSource draws = ClockSeededDrawSource());
    ~CQuizDlg() override;

    // Hides the eight arrows under the flags, English first.
    void HideAllArrows();

    [[nodiscard]] const Drill& GetDrill() const { return m_drill; }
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
    // A click on the question says it again while speaking is on.
    void OnLButtonDown(QPoint point) override;

  private:
    struct CommandEntry {
        int notification;
        int firstId;
        int lastId;
        void (CQuizDlg::*handler)();
    };
    static const CommandEntry kCommandMap[];

    struct PictureButton {
        tk::CBitmapButton& button;
        int controlId;
        std::string_view bitmap;
        std::string_view failure;
    };
    std::array<PictureButton, 5> PictureButtons();

    void OnLanguageChosen();
    void OnExit();
    void OnGeneralHelp();
    void OnScore();
    // Scores the answer box's text against the question on the screen.
    // Returns whether the answer was scored: one that is no number, where
    // slips are forgiven, is not.
    bool ScoreAnswer();
    void TakeLearnerStep();
    void StartWithLanguage(int language);
    void OnAnswerChanged();
    void OnFocusButtonClicked();

    void PaintIcon();
    // Whether this paint asks a new question: every full paint, or while
    // the question is kept, only once it was scored or a language chosen.
    [[nodiscard]] bool AsksOnPaint(const tk::CPaintDC& dc) const;
    void AskNextQuestion();
    // Repaints the question and the feedback as they are, in the learner's
    // style of now: the next paint asks no new question.
    void RedrawQuestion();
    // Shows the summary of scores (if any answer was scored) and ends.
    void EndQuiz();
    void ShowArrowOf(int language);
    [[nodiscard]] WordsStyle Style() const;
    [[nodiscard]] PaintedBlock DescribeShownQuestion(const Question& question);
    [[nodiscard]] PaintedBlock DescribeShownFeedback();
    // The kind whose painted areas the question and feedback take.
    [[nodiscard]] Kind PaintedKind() const;
    // Whether a question answered in words is asked or still on the screen:
    // its blocks are laid out as a kind's.
    [[nodiscard]] bool PaintedInWords() const;
    // The answer box's limit: the original's, or room for words.
    [[nodiscard]] int AnswerLength() const;

    void HoldPaintedArea();
    void AppendAboutItem();
    void AttachArrows();
    void AttachPictureButtons();
    // Shows why the initialisation cannot go on, then abandons it.
    [[noreturn]] void StopInitialisation(std::string_view message);

    // The checked language button, -1 while none is checked.
    int m_nLanguage = -1;
    // The answer box's text, Windows-1252, at most AnswerLength() characters.
    std::string m_strAnswer;
    CFocusButton m_focusButton;
    // The picture buttons keep their pictures from the initialisation on.
    std::array<tk::CBitmapButton, kLanguageCount> m_arrowButtons;
    tk::CBitmapButton m_scoreButton;
    tk::CBitmapButton m_quitButton;
    tk::CBitmapButton m_helpButton;
    tk::CBitmapButton m_lineButton;
    tk::CBitmapButton m_directionsButton;
    tk::HICON m_hDialogIcon;

    tk::HINSTANCE m_resourceModule;
    LearnerSession* m_learner;
    PracticeSession* m_practice;
    Drill m_drill;
    // Set until the paint that redraws the question without replacing it.
    bool m_keepQuestion = false;
    // While the question is kept: a new one is to be asked at the next paint.
    bool m_questionDue = true;
    // The language whose arrow is showing; -1 at start.
    int m_shownLanguage = -1;
    // The flags and fonts, kept from the first paint on.
    PaintTools m_paintTools;
    ShownWords m_shownWords;
    QuizReaderTexts m_readerTexts;
};

} // namespace tavro
