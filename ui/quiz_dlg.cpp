#include "quiz_dlg.h"

#include "about_dlg.h"
#include "app.h"
#include "button.h"
#include "menu.h"
#include "quiz_layout.h"
#include "resource.h"

#include <array>

namespace tavro {
namespace {

// The picture buttons live as long as the program and keep their pictures
// from the dialog's initialisation on.
std::array<tk::CBitmapButton, layout::kFlagCount> ArrowButtons;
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

// The same picture idle, pressed and focused; none for disabled.
bool LoadSamePicture(tk::CBitmapButton& button, std::string_view bitmap) {
    return button.LoadBitmaps(bitmap, bitmap, bitmap);
}

} // namespace

CQuizDlg::CQuizDlg(tk::CWnd* parent)
    : tk::CDialog(IDD_QUIZ_DIALOG, parent), m_hDialogIcon(tk::AfxGetApp()->LoadIcon(IDI_QUIZ)) {}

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
    // The focus goes to the first tab stop, the answer box.
    return true;
}

// The template's size comes from the dialog font's measures, the painting's
// positions are fixed pixels: where the font is small the client area grows
// so that the flags and the whole feedback block still show.
void CQuizDlg::HoldPaintedArea() {
    EnsureClientSize(layout::kPaintedRight, layout::kPaintedBottom);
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

// All eight pictures are loaded before any arrow is attached.
void CQuizDlg::AttachArrows() {
    for (tk::CBitmapButton& arrow : ArrowButtons) {
        if (!LoadSamePicture(arrow, "UP")) {
            StopInitialisation(kArrowFailure);
        }
    }
    for (int language = 0; language < layout::kFlagCount; ++language) {
        ArrowButtons[language].SubclassDlgItem(IDC_ARROW_ENGLISH + language, this);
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
    for (int id = IDC_ARROW_ENGLISH; id <= IDC_ARROW_PORTUGUESE; ++id) {
        if (tk::CWnd* arrow = GetDlgItem(id)) {
            arrow->ShowWindow(tk::SW_HIDE);
        }
    }
}

void CQuizDlg::OnSysCommand(tk::UINT id, long param) {
    if ((id & 0xFFF0) == IDM_ABOUT) {
        CAboutDlg about;
        about.DoModal();
        return;
    }
    tk::CDialog::OnSysCommand(id, param);
}

} // namespace tavro
