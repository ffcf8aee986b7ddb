#include "ui/quiz_dlg.h"

#include "learn/choices.h"
#include "res/resource.h"
#include "toolkit/accessible.h"
#include "toolkit/app.h"
#include "toolkit/button.h"
#include "toolkit/dc.h"
#include "toolkit/menu.h"
#include "ui/about_dlg.h"
#include "ui/learner_help.h"
#include "ui/quiz_layout.h"
#include "ui/spoken_score.h"

#include <array>
#include <utility>

namespace tavro {
namespace {

constexpr std::string_view kArrowFailure =
    "Failed to load an UP arrow bitmap on a button under the flags.\n";

// Under a number whose words the learner types.
constexpr std::string_view kInWordsHint = "Write it in words";

constexpr std::string_view kQuitQuestion = "\n\n     Are you sure you want to quit?     \n\n";
constexpr std::string_view kNoLanguageWarning =
    "You didn't select a language!\nTo start, click OK and then select a language.";
constexpr std::array<std::string_view, 8> kHelpPieces = {
    "This program is intended to help users learn numbers",
    "\nin various native languages.  The best advice",
    "\nwhen using the program is to always make your",
    "\nbest guess.  If your guess is incorrect, study the",
    "\ncorrect answer that will be provided to you.\n",
    "\nDon't be discouraged.  Language skills improve with",
    "\npractice.  Your cumulative score is provided at the",
    "\nend of each session.",
};

bool EndsInLineBreak(const std::string& text) {
    return !text.empty() && (text.back() == '\n' || text.back() == '\r');
}

void DropTrailingLineBreaks(std::string& text) {
    while (EndsInLineBreak(text)) {
        text.pop_back();
    }
}

// The same picture idle, pressed and focused; none for disabled.
bool LoadSamePicture(tk::CBitmapButton& button, std::string_view bitmap) {
    return button.LoadBitmaps(bitmap, bitmap, bitmap);
}

} // namespace

// A click on any language button chooses its language: the buttons' ids
// are one run from English's, in the languages' order.
static_assert(
    [] {
        for (int language = 0; language < kLanguageCount; ++language) {
            if (LanguageButtonOf(language) != IDC_LANG_ENGLISH + language) {
                return false;
            }
        }
        return true;
    }(),
    "the language buttons' ids are not one run, one id for each language");

const CQuizDlg::CommandEntry CQuizDlg::kCommandMap[] = {
    {tk::BN_CLICKED, IDC_LANG_ENGLISH, LanguageButtonOf(kLanguageCount - 1),
     &CQuizDlg::OnLanguageChosen},
    {tk::BN_CLICKED, IDC_QUIT, IDC_QUIT, &CQuizDlg::OnExit},
    {tk::BN_CLICKED, IDC_GENERAL_HELP, IDC_GENERAL_HELP, &CQuizDlg::OnGeneralHelp},
    {tk::BN_CLICKED, IDC_SCORE, IDC_SCORE, &CQuizDlg::OnScore},
    {tk::BN_CLICKED, IDC_FOCUS, IDC_FOCUS, &CQuizDlg::OnFocusButtonClicked},
    {tk::EN_CHANGE, IDC_ANSWER, IDC_ANSWER, &CQuizDlg::OnAnswerChanged},
};

CQuizDlg::CQuizDlg(tk::HINSTANCE resourceModule, LearnerSession* learner, PracticeSession* practice,
                   DrawSource draws)
    : tk::CDialog(IDD_QUIZ_DIALOG), m_hDialogIcon(tk::AfxGetApp()->LoadIcon(IDI_QUIZ)),
      m_resourceModule(resourceModule), m_learner(learner), m_practice(practice),
      m_drill(std::move(draws)) {}

CQuizDlg::~CQuizDlg() = default;

void CQuizDlg::DoDataExchange(tk::CDataExchange* exchange) {
    tk::CDialog::DoDataExchange(exchange);
    tk::DDX_Radio(exchange, IDC_LANG_ENGLISH, m_nLanguage);
    tk::DDX_Text(exchange, IDC_ANSWER, m_strAnswer);
    tk::DDV_MaxChars(exchange, m_strAnswer, AnswerLength());
}

bool CQuizDlg::OnInitDialog() {
    tk::CDialog::OnInitDialog();
    HoldPaintedArea();
    AppendAboutItem();
    SetIcon(m_hDialogIcon, true);
    SetIcon(m_hDialogIcon, false);
    AttachArrows();
    AttachPictureButtons();
    m_focusButton.SubclassDlgItem(IDC_FOCUS, this);
    if (m_learner != nullptr) {
        m_learner->Start(*this, m_drill, [this] { RedrawQuestion(); });
    }
    if (m_practice != nullptr) {
        m_practice->Start(*this);
        if (const std::optional<Language> language = m_practice->StartingLanguage()) {
            StartWithLanguage(*language);
        }
    }
    m_readerTexts.Expose(*this);
    m_readerTexts.SpeakThrough(m_learner);
    m_readerTexts.ReadScoresFrom(m_drill.Book());
    // The focus goes to the first tab stop, the answer box.
    return true;
}

// The question is painted in a font whose widths differ from the one the
// layout was made with: the client area grows to the right until the longest
// question of every language shows whole.
void CQuizDlg::HoldPaintedArea() {
    EnsureClientSize(layout::kClientWidth, layout::kPaintedBottom);
}

void CQuizDlg::AppendAboutItem() {
    tk::CMenu* menu = GetSystemMenu(false);
    if (menu == nullptr) {
        return;
    }
    const std::string aboutText = tk::AfxGetResourceHandle()->LoadString(IDS_ABOUT);
    if (!aboutText.empty()) {
        menu->AppendMenu(tk::MF_SEPARATOR);
        menu->AppendMenu(tk::MF_STRING, IDM_ABOUT, aboutText);
    }
}

// Every arrow's picture is loaded before any arrow is attached.
void CQuizDlg::AttachArrows() {
    for (tk::CBitmapButton& arrow : m_arrowButtons) {
        if (!LoadSamePicture(arrow, "UP")) {
            StopInitialisation(kArrowFailure);
        }
    }
    for (int language = 0; language < kLanguageCount; ++language) {
        m_arrowButtons[language].SubclassDlgItem(ArrowOf(language), this);
        m_arrowButtons[language].SizeToContent();
    }
    HideAllArrows();
}

// Loaded, attached and sized one after the other, in this order.
std::array<CQuizDlg::PictureButton, 5> CQuizDlg::PictureButtons() {
    return {{
        {m_scoreButton, IDC_SCORE, "SCORE2", "Failed to load SCORE bitmap for button.\n"},
        {m_quitButton, IDC_QUIT, "QUIT2", "Failed to load QUIT bitmap for button.\n"},
        {m_helpButton, IDC_GENERAL_HELP, "ART", "Failed to load cup bitmap for ART button.\n"},
        {m_lineButton, IDC_LINE2, "LINE2", "Failed to load line bitmap for IDC_LINE2 separator.\n"},
        {m_directionsButton, IDC_DIRECTIONS, "DIREC",
         "Failed to load bitmap for directions to user.\n"},
    }};
}

void CQuizDlg::AttachPictureButtons() {
    for (const PictureButton& picture : PictureButtons()) {
        if (!LoadSamePicture(picture.button, picture.bitmap)) {
            StopInitialisation(picture.failure);
        }
        picture.button.SubclassDlgItem(picture.controlId, this);
        picture.button.SizeToContent();
    }
}

void CQuizDlg::StopInitialisation(std::string_view message) {
    MessageBox(message);
    tk::AfxThrowResourceException();
}

void CQuizDlg::HideAllArrows() {
    for (int language = 0; language < kLanguageCount; ++language) {
        if (tk::CWnd* arrow = GetDlgItem(ArrowOf(language))) {
            arrow->ShowWindow(tk::SW_HIDE);
        }
    }
}

bool CQuizDlg::OnCommand(int id, int notification) {
    for (const CommandEntry& entry : kCommandMap) {
        if (entry.notification == notification && id >= entry.firstId && id <= entry.lastId) {
            (this->*entry.handler)();
            return true;
        }
    }
    return tk::CDialog::OnCommand(id, notification);
}

// As if its button had been clicked: the first paint asks in it.
void CQuizDlg::StartWithLanguage(int language) {
    m_nLanguage = language;
    UpdateData(false);
    m_questionDue = true;
}

void CQuizDlg::OnLanguageChosen() {
    if (m_practice != nullptr && m_practice->Options().rememberLanguage) {
        UpdateData(true);
        m_practice->LanguageChosen(m_nLanguage, *this);
    }
    m_questionDue = true;
    GetDlgItem(IDC_ANSWER)->SetFocus();
    Invalidate(false);
}

void CQuizDlg::OnExit() {
    if (MessageBox(kQuitQuestion, "Numbers", tk::MB_YESNO) == tk::IDYES) {
        m_focusButton.ForgetAnswerFocus();
        m_readerTexts.QuizEnds();
        EndQuiz();
    }
}

// While any of the learner's choices is on, Help says where they are.
void CQuizDlg::OnGeneralHelp() {
    if (m_learner != nullptr && m_practice != nullptr &&
        learn::AnyLearnerStepChoice(m_learner->Options(), m_practice->Options())) {
        MessageBox(LearnerHelpText(), "General Help", tk::MB_OK);
        return;
    }
    BoundedText<2000> help;
    for (const std::string_view piece : kHelpPieces) {
        help.Append(piece);
    }
    MessageBox(help.View(), "General Help", tk::MB_OK);
}

void CQuizDlg::OnScore() {
    if (m_nLanguage < 0 || m_nLanguage >= kLanguageCount) {
        MessageBox(kNoLanguageWarning, "Instructions", tk::MB_ICONEXCLAMATION | tk::MB_OK);
    } else {
        UpdateData(true);
        // An answer that was not scored stays in the box, to be mended.
        if (ScoreAnswer()) {
            m_strAnswer.clear();
        }
    }
    Invalidate(false);
    // The focus comes back before the box is emptied: a screen reader then
    // hears the focus move, not a change in a box it is not in.
    GetDlgItem(IDC_ANSWER)->SetFocus();
    UpdateData(false);
}

// A line break at the end asks for the answer to be scored, as a pasted
// "4707" plus line break does; the break itself is no part of the answer.
void CQuizDlg::OnAnswerChanged() {
    UpdateData(true);
    if (EndsInLineBreak(m_strAnswer)) {
        DropTrailingLineBreaks(m_strAnswer);
        // The box takes the answer without its break (a change that scores
        // nothing), so that the Score command reads just the answer.
        UpdateData(false);
        OnScore();
    }
}

// Space on the focus button answers as Enter there does. Otherwise a click
// on it (it shows nothing) stays without effect, as it always was.
void CQuizDlg::OnFocusButtonClicked() {
    if (m_focusButton.SubmitsAnswer()) {
        OnOK();
    }
}

bool CQuizDlg::ScoreAnswer() {
    const std::optional<Question> question = m_drill.Current();
    const std::optional<CheckOutcome> outcome = m_practice != nullptr && m_practice->ForgivesSlips()
                                                    ? m_drill.ScoreForgiving(m_strAnswer)
                                                    : m_drill.Score(m_strAnswer);
    if (!outcome) {
        // The question stays; the repaint shows the line that asks for digits.
        m_keepQuestion = true;
        return false;
    }
    m_questionDue = true;
    if (m_practice != nullptr && question) {
        m_practice->Scored(question->number, m_strAnswer, *outcome, *this);
    }
    if (m_learner != nullptr && question) {
        m_learner->AnswerScored(*question);
    }
    return true;
}

void CQuizDlg::TakeLearnerStep() {
    if (m_practice != nullptr) {
        m_practice->TakeLearnerStep(*this);
    }
    if (m_learner != nullptr) {
        m_learner->TakeLearnerStep(*this);
    }
}

// While the question is kept, or a screen reader listens, Enter scores; the
// Exit button and Escape still end. A reader's user meets the answer box
// first, and Enter there would end the quiz unheard.
void CQuizDlg::OnOK() {
    if (m_focusButton.SubmitsAnswer() || (m_practice != nullptr && m_practice->KeepsQuestion()) ||
        tk::ScreenReaderRuns()) {
        OnScore();
        return;
    }
    EndQuiz();
}

void CQuizDlg::EndQuiz() {
    if (m_drill.Book().totalAttempts > 0) {
        MessageBox(m_drill.Summary().View(), "Score", tk::MB_OK, SpokenSummary(m_drill.Book()));
    }
    tk::CDialog::OnOK();
}

void CQuizDlg::OnPaint() {
    if (IsIconic()) {
        PaintIcon();
        return;
    }
    tk::CPaintDC dc(this);
    if (m_paintTools.LoadedFrom() != m_resourceModule) {
        m_paintTools.Load(m_resourceModule);
        m_paintTools.ShrinkFlags();
    }
    m_paintTools.PaintFlags(dc);
    UpdateData(true);
    // Qt repaints the dialog behind a control whenever the control's look
    // changes; such a paint must not replace the question being answered.
    if (AsksOnPaint(dc)) {
        AskNextQuestion();
    }
    m_keepQuestion = false;
    const std::optional<Question> question = m_drill.Current();
    if (!question) {
        return;
    }
    if (m_nLanguage >= 0) {
        const PaintedBlock block = DescribeShownQuestion(*question);
        m_paintTools.Paint(dc, block);
        m_readerTexts.QuestionPainted(block, m_paintTools, question->number.language,
                                      !Style().hideQuestion);
    }
    const PaintedBlock feedback = DescribeShownFeedback();
    m_paintTools.Paint(dc, feedback);
    const std::optional<AskedNumber> answered = m_drill.AnsweredWrongly();
    m_readerTexts.FeedbackPainted(feedback, m_paintTools, answered ? answered->language : -1);
}

// The original's numbers as they always were; a kind's words fitted into
// the question's box with the hint under them.
PaintedBlock CQuizDlg::DescribeShownQuestion(const Question& question) {
    if (question.number.inWords) {
        return DescribeKindQuestion(question.written, kInWordsHint, m_paintTools);
    }
    const std::string_view words = m_shownWords.OfQuestion(question, Style());
    if (question.number.kind == Kind::Numbers) {
        return DescribeQuestion(words);
    }
    return DescribeKindQuestion(words, m_shownWords.HintOf(question.number), m_paintTools);
}

// The block of the answer last scored wrongly is laid out for its kind.
PaintedBlock CQuizDlg::DescribeShownFeedback() {
    const FeedbackState& lastFeedback = m_drill.LastFeedback();
    const ExplainedAnswer* explaining = m_practice != nullptr ? m_practice->Explaining() : nullptr;
    if (!m_drill.Refusal().empty()) {
        return DescribeRefusal(lastFeedback, m_drill.Refusal(), PaintedKind(),
                               explaining != nullptr);
    }
    const std::string_view words = m_shownWords.OfWrongAnswer(m_drill, Style());
    const std::string_view correctLine = m_practice != nullptr
                                             ? m_practice->CorrectAnswerLine(lastFeedback)
                                             : lastFeedback.correctAnswerLine.View();
    const std::optional<AskedNumber> answered = m_drill.AnsweredWrongly();
    const bool fitted = PaintedInWords() || (answered && answered->kind != Kind::Numbers);
    if (!fitted) {
        return explaining != nullptr ? DescribeExplainedFeedback(lastFeedback, words, correctLine,
                                                                 *explaining, m_paintTools)
                                     : DescribeFeedback(lastFeedback, words, correctLine);
    }
    return DescribeKindFeedback(lastFeedback, words, correctLine, m_paintTools, explaining);
}

// The areas of the original's lines, or, where a kind is asked or still on
// the screen, those of a kind's, which hold them.
Kind CQuizDlg::PaintedKind() const {
    if (m_practice != nullptr && m_practice->AskedKind() != Kind::Numbers) {
        return m_practice->AskedKind();
    }
    const std::optional<Question> current = m_drill.Current();
    if (current && current->number.kind != Kind::Numbers) {
        return current->number.kind;
    }
    const std::optional<AskedNumber> answered = m_drill.AnsweredWrongly();
    return answered ? answered->kind : Kind::Numbers;
}

bool CQuizDlg::PaintedInWords() const {
    if (m_practice != nullptr && m_practice->AnswersInWords()) {
        return true;
    }
    const std::optional<Question> current = m_drill.Current();
    const std::optional<AskedNumber> answered = m_drill.AnsweredWrongly();
    return (current && current->number.inWords) || (answered && answered->inWords);
}

int CQuizDlg::AnswerLength() const {
    return m_practice != nullptr && m_practice->AnswersInWords() ? kMostTypedWords
                                                                 : kMaxAnswerLength;
}

WordsStyle CQuizDlg::Style() const {
    return m_learner != nullptr ? m_learner->Style() : WordsStyle{};
}

void CQuizDlg::PaintIcon() {
    tk::CPaintDC dc(this);
    const QRect client = GetClientRect();
    const int x = (client.width() - tk::GetSystemMetrics(tk::SM_CXICON) + 1) / 2;
    const int y = (client.height() - tk::GetSystemMetrics(tk::SM_CYICON) + 1) / 2;
    dc.DrawIcon(x, y, m_hDialogIcon);
}

bool CQuizDlg::AsksOnPaint(const tk::CPaintDC& dc) const {
    const Kind painted = PaintedKind();
    const bool explaining = m_practice != nullptr && m_practice->Explaining() != nullptr;
    const bool inWords = PaintedInWords();
    if (m_nLanguage < 0 || m_keepQuestion || !dc.Repaints(QuestionArea(painted, inWords)) ||
        !dc.Repaints(FeedbackArea(painted, inWords, explaining))) {
        return false;
    }
    if (m_practice == nullptr || !m_practice->KeepsQuestion()) {
        return true;
    }
    const std::optional<Question> current = m_drill.Current();
    return m_questionDue || !current || current->number.language != m_nLanguage ||
           current->number.kind != m_practice->AskedKind() ||
           current->number.inWords != m_practice->AnswersInWords();
}

void CQuizDlg::AskNextQuestion() {
    const auto language = static_cast<Language>(m_nLanguage);
    // Whether the question is only heard is the learner's session's to say,
    // asked afresh each time: the menu may have changed it.
    const Question question = m_practice != nullptr
                                  ? m_practice->Ask(m_drill, language, Style().hideQuestion)
                                  : m_drill.Ask(language);
    m_questionDue = false;
    if (m_nLanguage != m_shownLanguage) {
        ShowArrowOf(m_nLanguage);
    }
    m_readerTexts.QuestionAsked();
    if (m_learner != nullptr) {
        m_learner->QuestionAsked(question);
    }
}

void CQuizDlg::RedrawQuestion() {
    m_keepQuestion = true;
    Invalidate(false);
}

void CQuizDlg::OnLButtonDown(QPoint point) {
    if (m_learner != nullptr && m_drill.Current() &&
        QuestionArea(PaintedKind(), PaintedInWords()).contains(point)) {
        m_learner->QuestionClicked();
    }
}

void CQuizDlg::ShowArrowOf(int language) {
    HideAllArrows();
    GetDlgItem(ArrowOf(language))->ShowWindow(tk::SW_SHOW);
    m_shownLanguage = language;
}

void CQuizDlg::OnSysCommand(tk::UINT id, long param) {
    if ((id & 0xFFF0) == IDM_ABOUT) {
        CAboutDlg about;
        about.DoModal();
        return;
    }
    if ((id & 0xFFF0) == IDM_LEARNER_STEP) {
        TakeLearnerStep();
        return;
    }
    if (m_learner != nullptr && m_learner->OnMenuCommand(id & 0xFFF0, *this)) {
        return;
    }
    if (m_practice != nullptr) {
        const int length = AnswerLength();
        if (m_practice->OnMenuCommand(id & 0xFFF0, *this)) {
            if (AnswerLength() != length) {
                // The box takes the new limit, keeping what it holds.
                UpdateData(true);
                UpdateData(false);
            }
            return;
        }
    }
    tk::CDialog::OnSysCommand(id, param);
}

} // namespace tavro
