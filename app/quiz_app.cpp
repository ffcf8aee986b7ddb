#include "quiz_app.h"

#include "espeak_speaker.h"
#include "module.h"
#include "quiz_dlg.h"
#include "sqlite_progress.h"

#include <QFileInfo>

#include <random>

namespace tavro {

CQuizApp::CQuizApp() : CQuizApp(res::ProgramModule()) {}

CQuizApp::CQuizApp(const tk::ResourceModule& resources)
    : tk::CWinApp(resources), openSpeaker_([] { return learn::EspeakSpeaker::Open(); }) {}

CQuizApp::~CQuizApp() = default;

namespace {

// The progress file, opened only when the learner asks for it.
PracticeParts ProgressParts() {
    return {
        .openStore = [] { return progress::OpenProgressStore(progress::DefaultProgressPath()); },
        .progressExists = [] { return QFileInfo(progress::DefaultProgressPath()).size() > 0; },
        .showProgress = {},
    };
}

} // namespace

bool CQuizApp::InitInstance() {
    SetDialogBkColor(tk::RGB(220, 220, 220), tk::RGB(0, 0, 0));
    LearnerSession learner(learn::StoredLearnerOptions(), learnerOptions_, openSpeaker_);
    PracticeSession practice(learn::StoredPracticeOptions(), practiceOptions_, ProgressParts(),
                             std::random_device{}());
    CQuizDlg dialog(m_hInstance, &learner, &practice);
    m_pMainWnd = &dialog;
    dialog.DoModal();
    // The dialog is gone with this scope; the program ends.
    return false;
}

} // namespace tavro
