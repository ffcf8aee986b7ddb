#include "ui/learner.h"

#include "toolkit/menu.h"
#include "toolkit/wnd.h"

#include <string>
#include <utility>

namespace tavro {
namespace {

constexpr std::string_view kNoSound =
    "No sound output could be opened, so the numbers will not be spoken in this run.";
constexpr std::string_view kSpeakItem = "&Speak each number";
constexpr std::string_view kListenItem = "&Listen only";
// After the items that cannot work without sound.
constexpr std::string_view kNoSoundReason = " (no sound output)";

constexpr std::string_view kNotRemembered =
    "Your choice holds for this run, but it cannot be remembered: ";

tk::UINT CheckOf(bool on) {
    return on ? tk::MF_CHECKED : tk::MF_UNCHECKED;
}

tk::UINT EnabledIf(bool enabled) {
    return enabled ? tk::MF_ENABLED : tk::MF_GRAYED;
}

// The item's text, with the reason where it cannot be chosen.
std::string ItemText(std::string_view text, bool noSound) {
    return std::string(text) + std::string(noSound ? kNoSoundReason : "");
}

} // namespace

LearnerSession::LearnerSession(learn::LearnerOptions stored, learn::LearnerOptions commandLine,
                               SpeakerFactory openSpeaker)
    : options_(learn::Combined(stored, commandLine)), openSpeaker_(std::move(openSpeaker)) {}

LearnerSession::~LearnerSession() = default;

void LearnerSession::Start(tk::CWnd& dialog, const Drill& drill,
                           std::function<void()> redrawQuestion) {
    drill_ = &drill;
    redrawQuestion_ = std::move(redrawQuestion);
    if (tk::CMenu* menu = dialog.GetSystemMenu(false)) {
        menu->AppendMenu(tk::MF_SEPARATOR);
        menu->AppendMenu(tk::MF_STRING, IDM_SPEAK, kSpeakItem);
        menu->AppendMenu(tk::MF_STRING, IDM_SAY_AGAIN, "Say it a&gain\tCtrl+R");
        menu->AppendMenu(tk::MF_STRING, IDM_STANDARD_SPELLING, "S&tandard spelling");
        menu->AppendMenu(tk::MF_STRING, IDM_LISTEN_ONLY, kListenItem);
    }
    // Opening the sound output takes a moment, and its notice belongs over
    // the window: both wait until the window is there.
    if (options_.Speaks()) {
        dialog.PostSysCommand(IDM_START_SPEECH);
    }
    ShowMenuState(dialog);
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
    case IDM_START_SPEECH:
        if (OpenSpeakerOnce(dialog)) {
            SayAgain();
        }
        return true;
    default:
        return false;
    }
}

// Listening only implies speaking: turning it on turns speaking on, turning
// speaking off turns it off. Only what the menu changes is stored, onto
// what is stored now: another window may have stored a choice since. The
// question is redrawn at once in the new style, never replaced.
void LearnerSession::Toggle(bool learn::LearnerOptions::*option, tk::CWnd& dialog) {
    const bool aboutSound = option != &learn::LearnerOptions::standardSpelling;
    if (aboutSound && noSound_) {
        return;
    }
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
    if (aboutSound) {
        // A new choice: a notice about it would be news again.
        learn::RememberNoSoundNotice(false);
    }
    const bool startsListening = option == &learn::LearnerOptions::listenOnly && on;
    if (options_.Speaks() && (!speakingBefore || startsListening) && OpenSpeakerOnce(dialog)) {
        SayAgain();
    }
    if (!options_.Speaks() && speaker_ != nullptr) {
        speaker_->Stop();
    }
    ShowMenuState(dialog);
    if (redrawQuestion_) {
        redrawQuestion_();
    }
    TellNotRememberedOnce(problem, dialog, toldNotRemembered_);
}

// The choice holds for the run all the same; the learner hears why it will
// be gone at the next start, once, not at every toggle.
void TellNotRememberedOnce(const learn::StoreProblem& problem, tk::CWnd& dialog, bool& told) {
    if (!problem || told) {
        return;
    }
    told = true;
    const std::string text = std::string(kNotRemembered) + *problem + ".";
    dialog.MessageBox(text, "Tavro", tk::MB_OK | tk::MB_ICONEXCLAMATION);
}

void LearnerSession::SayAgain() {
    if (speaker_ == nullptr || !Speaking() || drill_ == nullptr) {
        return;
    }
    if (const std::optional<Question> question = drill_->Current()) {
        speaker_->Speak(question->number.language, question->number.digits);
    }
}

// Where there is no sound output the run goes on silent, the question keeps
// its words and the menu says why speaking is off; what the menu stored is
// kept for a machine with sound.
bool LearnerSession::OpenSpeakerOnce(tk::CWnd& dialog) {
    if (speaker_ != nullptr || triedSpeaker_) {
        return speaker_ != nullptr;
    }
    triedSpeaker_ = true;
    speaker_ = openSpeaker_ ? openSpeaker_() : nullptr;
    if (speaker_ == nullptr) {
        noSound_ = true;
        ShowMenuState(dialog);
        if (redrawQuestion_) {
            redrawQuestion_();
        }
        ShowNoSoundNotice(dialog);
    }
    return speaker_ != nullptr;
}

// Once a run, and for a stored choice to speak only until it was shown once:
// after that the menu's disabled items say it.
void LearnerSession::ShowNoSoundNotice(tk::CWnd& dialog) {
    const bool storedChoice = learn::StoredLearnerOptions().Speaks();
    if (noticeShown_ || (storedChoice && learn::NoSoundNoticeRemembered())) {
        return;
    }
    noticeShown_ = true;
    dialog.MessageBox(kNoSound, "Tavro", tk::MB_OK | tk::MB_ICONEXCLAMATION);
    if (storedChoice) {
        learn::RememberNoSoundNotice(true);
    }
}

void LearnerSession::ShowMenuState(tk::CWnd& dialog) const {
    tk::CMenu* menu = dialog.GetSystemMenu(false);
    if (menu == nullptr) {
        return;
    }
    menu->SetMenuItemText(IDM_SPEAK, ItemText(kSpeakItem, noSound_));
    menu->SetMenuItemText(IDM_LISTEN_ONLY, ItemText(kListenItem, noSound_));
    menu->EnableMenuItem(IDM_SPEAK, EnabledIf(!noSound_));
    menu->EnableMenuItem(IDM_LISTEN_ONLY, EnabledIf(!noSound_));
    menu->EnableMenuItem(IDM_SAY_AGAIN, EnabledIf(Speaking()));
    menu->CheckMenuItem(IDM_SPEAK, CheckOf(Speaking()));
    menu->CheckMenuItem(IDM_STANDARD_SPELLING, CheckOf(options_.standardSpelling));
    menu->CheckMenuItem(IDM_LISTEN_ONLY, CheckOf(options_.listenOnly && !noSound_));
}

void LearnerSession::QuestionAsked(const AskedNumber& number) {
    if (speaker_ != nullptr && Speaking()) {
        speaker_->Speak(number.language, number.digits);
    }
}

void LearnerSession::QuestionClicked() {
    SayAgain();
}

// Without sound the question is not hidden: the learner would have nothing.
WordsStyle LearnerSession::Style() const {
    return {.standardSpelling = options_.standardSpelling,
            .hideQuestion = options_.listenOnly && speaker_ != nullptr};
}

} // namespace tavro
