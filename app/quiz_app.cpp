#include "app/quiz_app.h"

#include "app/progress_loader.h"
#include "learn/espeak_speaker.h"
#include "res/module.h"
#include "toolkit/wnd.h"
#include "ui/quiz_dlg.h"

#include <QFileInfo>
#include <QStandardPaths>

#include <random>

namespace tavro {

CQuizApp::CQuizApp() : CQuizApp(res::ProgramModule()) {}

CQuizApp::CQuizApp(const tk::ResourceModule& resources)
    : tk::CWinApp(resources), m_openSpeaker([] { return learn::OpenEspeakSpeaker(); }) {}

CQuizApp::~CQuizApp() = default;

namespace {

// ~/.local/share/tavro/progress.sqlite, or under $XDG_DATA_HOME.
QString ProgressPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/tavro/progress.sqlite");
}

} // namespace

// The progress module is loaded only when the progress is kept or shown.
PracticeParts CQuizApp::ProgressParts() const {
    const progress::ProgressModule* given = m_progressModule;
    const auto module = [given](std::string* problem) {
        return given != nullptr ? given : LoadProgressModule(problem);
    };
    return {
        .openStore =
            [module] {
                std::string problem;
                const progress::ProgressModule* loaded = module(&problem);
                return loaded != nullptr ? loaded->open(ProgressPath())
                                         : progress::OpenedStore{nullptr, problem};
            },
        .progressExists = [] { return QFileInfo(ProgressPath()).size() > 0; },
        .showProgress =
            [module](tk::CWnd& dialog) {
                std::string problem;
                if (const progress::ProgressModule* loaded = module(&problem)) {
                    loaded->showWindow(dialog.GetSafeHwnd(), ProgressPath());
                } else {
                    dialog.MessageBox(problem, "Tavro", tk::MB_OK | tk::MB_ICONEXCLAMATION);
                }
            },
    };
}

bool CQuizApp::InitInstance() {
    SetDialogBkColor(tk::RGB(220, 220, 220), tk::RGB(0, 0, 0));
    LearnerSession learner(learn::StoredLearnerOptions(), m_learnerOptions, m_openSpeaker);
    PracticeSession practice(learn::StoredPracticeOptions(), m_practiceOptions, ProgressParts(),
                             m_practiceSeed.value_or(std::random_device{}()));
    CQuizDlg dialog(m_hInstance, &learner, &practice, m_draws);
    m_pMainWnd = &dialog;
    dialog.DoModal();
    // The dialog is gone with this scope; the program ends.
    return false;
}

} // namespace tavro
