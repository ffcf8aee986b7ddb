#include "learner.h"

#include "menu.h"
#include "wnd.h"

#include <string>
#include <utility>

namespace tavro {
namespace {

constexpr std::string_view kNoSound =
    "No sound output could be opened, so the numbers will not be spoken in this run.";

constexpr std::string_view kNotRemembered =
    "Your choice holds for this run, but it cannot be remembered: ";

tk::UINT CheckOf(bool on) {
    return on ? tk::MF_CHECKED : tk::MF_UNCHECKED;
}

} // namespace

LearnerSession::LearnerSession(learn::LearnerOptions stored, learn::LearnerOptions commandLine,
                               SpeakerFactory openSpeaker)
    : options_(learn::Combined(stored, commandLine)), openSpeaker_(std::move(openSpeaker)) {}

LearnerSession::~LearnerSession() = default;

void LearnerSession::Start(tk::CWnd& dialog, const Drill& drill) {
    drill_ = &drill;
    if (tk::CMenu* menu = dialog.GetSystemMenu(false)) {
        menu->AppendMenu(tk::MF_SEPARATOR);
        menu->AppendMenu(tk::MF_STRING, IDM_SPEAK, "&Speak each number");
        menu->AppendMenu(tk::MF_STRING, IDM_SAY_AGAIN, "Say it a&gain\tCtrl+R");
        menu->AppendMenu(tk::MF_STRING, IDM_STANDARD_SPELLING, "S&tandard spelling");
        menu->AppendMenu(tk::MF_STRING, IDM_LISTEN_ONLY, "&Listen only");
    }
    if (options_.Speaks()) {
        OpenSpeakerOnce(dialog);
    }
    ShowChecks(dialog);
}

bool LearnerSession::OnMenuCommand(tk::UINT id, tk::CWnd& dialog) {
    switch (id) {
    case IDM_SPEAK:
        Toggle(&learn::LearnerOptions::speak, dialog);
        return true;
    case IDM_SAY_AGAIN:
        SayAgain();
        return true;
    case IDM_STANDARD_SPELLING:
        Toggle(&learn::LearnerOptions::standardSpelling, dialog);
        return true;
    case IDM_LISTEN_ONLY:
        Toggle(&learn::LearnerOptions::listenOnly, dialog);
        return true;
    default:
        return false;
    }
}

// Listening only implies speaking: turning it on turns speaking on, turning
// speaking off turns it off. Only what the menu changes is stored, onto
// what is stored now: another window may have stored a choice since.
void LearnerSession::Toggle(bool learn::LearnerOptions::*option, tk::CWnd& dialog) {
    const bool speakingBefore = options_.Speaks();
    const bool on = option == &learn::LearnerOptions::speak ? !speakingBefore : !(options_.*option);
    learn::LearnerOptions stored = learn::StoredLearnerOptions();
    for (learn::LearnerOptions* options : {&options_, &stored}) {
        options->*option = on;
        if (option == &learn::LearnerOptions::listenOnly && on) {
            options->speak = true;
        }
        if (option == &learn::LearnerOptions::speak && !on) {
            options->listenOnly = false;
        }
    }
    const learn::StoreProblem problem = learn::StoreLearnerOptions(stored);
    if (options_.Speaks() && !speakingBefore && OpenSpeakerOnce(dialog)) {
        SayAgain();
    }
    if (!options_.Speaks() && speaker_ != nullptr) {
        speaker_->Stop();
    }
    ShowChecks(dialog);
    // The words change with these two: the next question shows them.
    if (option != &learn::LearnerOptions::speak) {
        dialog.Invalidate(false);
    }
    TellNotRememberedOnce(problem, dialog);
}

// The choice holds for the run all the same; the learner hears why it will
// be gone at the next start, once, not at every toggle.
void LearnerSession::TellNotRememberedOnce(const learn::StoreProblem& problem, tk::CWnd& dialog) {
    if (!problem || toldNotRemembered_) {
        return;
    }
    toldNotRemembered_ = true;
    const std::string text = std::string(kNotRemembered) + *problem + ".";
    dialog.MessageBox(text, "Tavro", tk::MB_OK | tk::MB_ICONEXCLAMATION);
}

void LearnerSession::SayAgain() {
    if (speaker_ == nullptr || !options_.Speaks() || drill_ == nullptr) {
        return;
    }
    if (const std::optional<Question> question = drill_->Current()) {
        speaker_->Speak(question->number.language, question->number.digits);
    }
}

// Where there is no sound output the dialog says so once, and speaking stays
// off for the rest of the run; what the menu stored is kept.
bool LearnerSession::OpenSpeakerOnce(tk::CWnd& dialog) {
    if (speaker_ != nullptr || triedSpeaker_) {
        return speaker_ != nullptr;
    }
    triedSpeaker_ = true;
    speaker_ = openSpeaker_ ? openSpeaker_() : nullptr;
    if (speaker_ == nullptr) {
        options_.speak = false;
        options_.listenOnly = false;
        ShowChecks(dialog);
        dialog.MessageBox(kNoSound, "Tavro", tk::MB_OK | tk::MB_ICONEXCLAMATION);
    }
    return speaker_ != nullptr;
}

void LearnerSession::ShowChecks(tk::CWnd& dialog) const {
    if (tk::CMenu* menu = dialog.GetSystemMenu(false)) {
        menu->CheckMenuItem(IDM_SPEAK, CheckOf(options_.Speaks()));
        menu->CheckMenuItem(IDM_STANDARD_SPELLING, CheckOf(options_.standardSpelling));
        menu->CheckMenuItem(IDM_LISTEN_ONLY, CheckOf(options_.listenOnly));
    }
}

void LearnerSession::QuestionAsked(const AskedNumber& number) {
    if (speaker_ != nullptr && options_.Speaks()) {
        speaker_->Speak(number.language, number.digits);
    }
}

// Without sound the question is not hidden: the learner would have nothing.
WordsStyle LearnerSession::Style() const {
    return {.standardSpelling = options_.standardSpelling,
            .hideQuestion = options_.listenOnly && speaker_ != nullptr};
}

} // namespace tavro
