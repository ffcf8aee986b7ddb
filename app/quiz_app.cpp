#include "app/quiz_app.h"

#include "app/progress_loader.h"
#include "learn/desktop_voice.h"
#include "learn/espeak_speaker.h"
#include "learn/standard_speller.h"
#include "res/module.h"
#include "toolkit/box_window.h"
#include "toolkit/wnd.h"
#include "ui/quiz_dlg.h"

#include <QFileInfo>

#include <random>

namespace tavro {

namespace {

// The sound output's speaker, or none: the learner's session then says that
// there is no sound, and why went to the speech log.
std::unique_ptr<learn::Speaker> OpenSoundSpeaker() {
    Result<std::unique_ptr<learn::Speaker>> speaker = learn::OpenEspeakSpeaker();
    return speaker ? std::move(*speaker) : nullptr;
}

// The desktop's voice, or none: the reader then reads as it always did.
std::unique_ptr<learn::DesktopVoice> OpenDesktopSpeaker() {
    Result<std::unique_ptr<learn::DesktopVoice>> voice = learn::OpenDesktopVoice();
    return voice ? std::move(*voice) : nullptr;
}

// A number's words in today's standard spelling, for My progress.
std::string StandardWords(const void* speller, Language language, int number) {
    return static_cast<const learn::StandardSpeller*>(speller)->Spell(language,
                                                                      std::to_string(number));
}

} // namespace

CQuizApp::CQuizApp() : CQuizApp(res::ProgramModule()) {}

CQuizApp::CQuizApp(const tk::ResourceModule& resources)
    : tk::CWinApp(resources), m_openSpeaker(OpenSoundSpeaker),
      m_openDesktopVoice(OpenDesktopSpeaker) {}

CQuizApp::~CQuizApp() = default;

// The progress module is loaded only when the progress is kept or shown;
// without a home folder neither is, and the learner is told why.
PracticeParts CQuizApp::ProgressParts(const LearnerSession& learner) const {
    const progress::ProgressModule* given = m_progressModule;
    const auto module = [given]() -> Result<const progress::ProgressModule*> {
        return given != nullptr ? given : LoadProgressModule();
    };
    return {
        .openStore = [module]() -> Result<std::unique_ptr<progress::ProgressStore>> {
            const Result<QString> path = ProgressPath();
            if (!path) {
                return Failure{
                    .message = "Your progress cannot be kept in this run: " + path.Error().message +
                               ".\nThe quiz goes on without storing it.",
                    .detail = {}};
            }
            const Result<const progress::ProgressModule*> loaded = module();
            if (!loaded) {
                return loaded.Error();
            }
            return (*loaded)->open(*path, RebuildShownInABox());
        },
        .progressExists =
            [] {
                const Result<QString> path = ProgressPath();
                return path && QFileInfo(*path).size() > 0;
            },
        .showProgress =
            [module, &learner](tk::CWnd& dialog) {
                const Result<QString> path = ProgressPath();
                const Result<const progress::ProgressModule*> loaded =
                    path ? module()
                         : Failure{.message = "Your progress cannot be shown: " +
                                              path.Error().message + ".",
                                   .detail = {}};
                // The speller lives while the window shows, which it does modally.
                std::optional<learn::StandardSpeller> standard;
                progress::NumberWords words;
                if (learner.Style().standardSpelling) {
                    standard.emplace();
                    words = {.spell = &StandardWords, .speller = &*standard};
                }
                const Status shown = loaded ? (*loaded)->showWindow(dialog.GetSafeHwnd(), *path,
                                                                    NeverWrittenPlaces(), words,
                                                                    &tk::FollowDesktopAsBox)
                                            : Status(loaded.Error());
                if (!shown) {
                    dialog.MessageBox(shown.Error().message, "Tavro",
                                      tk::MB_OK | tk::MB_ICONEXCLAMATION);
                }
            },
    };
}

bool CQuizApp::InitInstance() {
    SetDialogBkColor(tk::RGB(220, 220, 220), tk::RGB(0, 0, 0));
    LearnerSession learner(learn::StoredLearnerOptions(), m_learnerOptions, m_openSpeaker,
                           m_openDesktopVoice);
    PracticeSession practice(learn::StoredPracticeOptions(), m_practiceOptions,
                             ProgressParts(learner),
                             m_practiceSeed.value_or(std::random_device{}()));
    CQuizDlg dialog(m_hInstance, &learner, &practice, m_draws);
    m_pMainWnd = &dialog;
    dialog.DoModal();
    // The dialog is gone with this scope; the program ends.
    return false;
}

} // namespace tavro
