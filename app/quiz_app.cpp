#include "quiz_app.h"

#include "espeak_speaker.h"
#include "module.h"
#include "quiz_dlg.h"

namespace tavro {

CQuizApp::CQuizApp() : CQuizApp(res::ProgramModule()) {}

CQuizApp::CQuizApp(const tk::ResourceModule& resources)
    : tk::CWinApp(resources), m_openSpeaker([] { return learn::EspeakSpeaker::Open(); }) {}

CQuizApp::~CQuizApp() = default;

bool CQuizApp::InitInstance() {
    SetDialogBkColor(tk::RGB(220, 220, 220), tk::RGB(0, 0, 0));
    LearnerSession learner(learn::StoredLearnerOptions(), m_learnerOptions, m_openSpeaker);
    CQuizDlg dialog;
    dialog.m_hResourceModule = m_hInstance;
    dialog.m_pLearner = &learner;
    m_pMainWnd = &dialog;
    dialog.DoModal();
    // The dialog is gone with this scope; the program ends.
    return false;
}

} // namespace tavro
