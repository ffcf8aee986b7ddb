#include "quiz_app.h"

#include "espeak_speaker.h"
#include "module.h"
#include "quiz_dlg.h"

namespace tavro {

CQuizApp::CQuizApp() : CQuizApp(res::ProgramModule()) {}

CQuizApp::CQuizApp(const tk::ResourceModule& resources)
    : tk::CWinApp(resources), openSpeaker_([] { return learn::OpenEspeakSpeaker(); }) {}

CQuizApp::~CQuizApp() = default;

bool CQuizApp::InitInstance() {
    SetDialogBkColor(tk::RGB(220, 220, 220), tk::RGB(0, 0, 0));
    LearnerSession learner(learn::StoredLearnerOptions(), learnerOptions_, openSpeaker_);
    CQuizDlg dialog(m_hInstance, &learner);
    m_pMainWnd = &dialog;
    dialog.DoModal();
    // The dialog is gone with this scope; the program ends.
    return false;
}

} // namespace tavro
