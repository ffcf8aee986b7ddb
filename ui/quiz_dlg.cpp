#include "ui/quiz_dlg.h"

#include "res/resource.h"
#include "toolkit/app.h"
#include "toolkit/button.h"
#include "toolkit/dc.h"
#include "toolkit/menu.h"
#include "ui/about_dlg.h"
#include "ui/quiz_layout.h"

#include <array>

namespace tavro {
namespace {

// The picture buttons live as long as the program and keep their pictures
// from the dialog's initialisation on.
std::array<tk::CBitmapButton, kLanguageCount> ArrowButtons;
tk::CBitmapButton ScoreButton;
tk::CBitmapButton QuitButton;
tk::CBitmapButton HelpButton;
tk::CBitmapButton LineButton;
tk::CBitmapButton DirectionsButton;

struct PictureButton {
    tk::CBitmapButton& button;
    int controlId;
    std::string_view bitmap;
    std::string_view failure;
};

// Loaded, attached and sized one after the other, in this order.
const std::array<PictureButton, 5> kPictureButtons = {{
    {ScoreButton, IDC_SCORE, "SCORE2", "Failed to load SCORE bitmap for button.\n"},
    {QuitButton, IDC_QUIT, "QUIT2", "Failed to load QUIT bitmap for button.\n"},
    {HelpButton, IDC_GENERAL_HELP, "ART", "Failed to load cup bitmap for ART button.\n"},
    {LineButton, IDC_LINE2, "LINE2", "Failed to load line bitmap for IDC_LINE2 separator.\n"},
    {DirectionsButton, IDC_DIRECTIONS, "DIREC", "Failed to load bitmap for directions to user.\n"},
}};

constexpr std::string_view kArrowFailure =
    "Failed to load an UP arrow bitmap on a button under the flags.\n";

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

CQuizDlg::CQuizDlg(tk::HINSTANCE resourceModule, LearnerSession* learner, PracticeSession* practice)
    : tk::CDialog(IDD_QUIZ_DIALOG), m_hDialogIcon(tk::AfxGetApp()->LoadIcon(IDI_QUIZ)),
      resourceModule_(resourceModule), learner_(learner), practice_(practice) {}

CQuizDlg::~CQuizDlg() = default;

void CQuizDlg::DoDataExchange(tk::CDataExchange* exchange) {
    tk::CDialog::DoDataExchange(exchange);
    tk::DDX_Radio(exchange, IDC_LANG_ENGLISH, m_nLanguage);
    tk::DDX_Text(exchange, IDC_ANSWER, m_strAnswer);
    tk::DDV_MaxChars(exchange, m_strAnswer, kMaxAnswerLength);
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
    if (learner_ != nullptr) {
        learner_->Start(*this, drill_, [this] { RedrawQuestion(); });
    }
    if (practice_ != nullptr) {
        practice_->Start(*this);
    }
    readerTexts_.Expose(*this);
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
    for (tk::CBitmapButton& arrow : ArrowButtons) {
        if (!LoadSamePicture(arrow, "UP")) {
            StopInitialisation(kArrowFailure);
        }
    }
    for (int language = 0; language < kLanguageCount; ++language) {
        ArrowButtons[language].SubclassDlgItem(ArrowOf(language), this);
        ArrowButtons[language].SizeToContent();
    }
    HideAllArrows();
}

void CQuizDlg::AttachPictureButtons() {
    for (const PictureButton& picture : kPictureButtons) {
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

void CQuizDlg::OnLanguageChosen() {
    questionDue_ = true;
    GetDlgItem(IDC_ANSWER)->SetFocus();
    Invalidate(false);
}

void CQuizDlg::OnExit() {
    if (MessageBox(kQuitQuestion, "Numbers", tk::MB_YESNO) == tk::IDYES) {
        m_focusButton.ForgetAnswerFocus();
        EndQuiz();
    }
}

void CQuizDlg::OnGeneralHelp() {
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
        ScoreAnswer();
        m_strAnswer.clear();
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

void CQuizDlg::ScoreAnswer() {
    const std::optional<Question> question = drill_.Current();
    const CheckOutcome outcome = drill_.Score(m_strAnswer);
    questionDue_ = true;
    if (practice_ != nullptr && question) {
        practice_->Scored(question->number, m_strAnswer, outcome, *this);
    }
}

// While the question is kept, Enter scores; the Exit button still ends.
void CQuizDlg::OnOK() {
    if (m_focusButton.SubmitsAnswer() || (practice_ != nullptr && practice_->KeepsQuestion())) {
        OnScore();
        return;
    }
    EndQuiz();
}

void CQuizDlg::EndQuiz() {
    if (drill_.Book().totalAttempts > 0) {
        MessageBox(drill_.Summary().View(), "Score", tk::MB_OK);
    }
    tk::CDialog::OnOK();
}

void CQuizDlg::OnPaint() {
    if (IsIconic()) {
        PaintIcon();
        return;
    }
    tk::CPaintDC dc(this);
    if (paintTools_.LoadedFrom() != resourceModule_) {
        paintTools_.Load(resourceModule_);
        paintTools_.ShrinkFlags();
    }
    paintTools_.PaintFlags(dc);
    UpdateData(true);
    // Qt repaints the dialog behind a control whenever the control's look
    // changes; such a paint must not replace the question being answered.
    if (AsksOnPaint(dc)) {
        AskNextQuestion();
    }
    keepQuestion_ = false;
    const std::optional<Question> question = drill_.Current();
    if (!question) {
        return;
    }
    if (m_nLanguage >= 0) {
        const PaintedBlock block = DescribeQuestion(shownWords_.OfQuestion(*question, Style()));
        paintTools_.Paint(dc, block);
        readerTexts_.QuestionPainted(block, paintTools_, question->number.language);
    }
    const FeedbackState& lastFeedback = drill_.LastFeedback();
    const PaintedBlock feedback =
        DescribeFeedback(lastFeedback, shownWords_.OfWrongAnswer(drill_, Style()),
                         practice_ != nullptr ? practice_->CorrectAnswerLine(lastFeedback)
                                              : lastFeedback.correctAnswerLine.View());
    paintTools_.Paint(dc, feedback);
    const std::optional<AskedNumber> answered = drill_.AnsweredWrongly();
    readerTexts_.FeedbackPainted(feedback, paintTools_, answered ? answered->language : -1);
}

WordsStyle CQuizDlg::Style() const {
    return learner_ != nullptr ? learner_->Style() : WordsStyle{};
}

void CQuizDlg::PaintIcon() {
    tk::CPaintDC dc(this);
    const QRect client = GetClientRect();
    const int x = (client.width() - tk::GetSystemMetrics(tk::SM_CXICON) + 1) / 2;
    const int y = (client.height() - tk::GetSystemMetrics(tk::SM_CYICON) + 1) / 2;
    dc.DrawIcon(x, y, m_hDialogIcon);
}

bool CQuizDlg::AsksOnPaint(const tk::CPaintDC& dc) const {
    if (m_nLanguage < 0 || keepQuestion_ || !dc.Repaints(QuestionArea()) ||
        !dc.Repaints(FeedbackArea())) {
        return false;
    }
    if (practice_ == nullptr || !practice_->KeepsQuestion()) {
        return true;
    }
    const std::optional<Question> current = drill_.Current();
    return questionDue_ || !current || current->number.language != m_nLanguage;
}

void CQuizDlg::AskNextQuestion() {
    const auto language = static_cast<Language>(m_nLanguage);
    const Question question =
        practice_ != nullptr ? practice_->Ask(drill_, language) : drill_.Ask(language);
    questionDue_ = false;
    if (m_nLanguage != shownLanguage_) {
        ShowArrowOf(m_nLanguage);
    }
    readerTexts_.QuestionAsked();
    if (learner_ != nullptr) {
        learner_->QuestionAsked(question.number);
    }
}

void CQuizDlg::RedrawQuestion() {
    keepQuestion_ = true;
    Invalidate(false);
}

void CQuizDlg::OnLButtonDown(QPoint point) {
    if (learner_ != nullptr && drill_.Current() && QuestionArea().contains(point)) {
        learner_->QuestionClicked();
    }
}

void CQuizDlg::ShowArrowOf(int language) {
    HideAllArrows();
    GetDlgItem(ArrowOf(language))->ShowWindow(tk::SW_SHOW);
    shownLanguage_ = language;
}

void CQuizDlg::OnSysCommand(tk::UINT id, long param) {
    if ((id & 0xFFF0) == IDM_ABOUT) {
        CAboutDlg about;
        about.DoModal();
        return;
    }
    if (learner_ != nullptr && learner_->OnMenuCommand(id & 0xFFF0, *this)) {
        return;
    }
    if (practice_ != nullptr && practice_->OnMenuCommand(id & 0xFFF0, *this)) {
        return;
    }
    tk::CDialog::OnSysCommand(id, param);
}

} // namespace tavro
