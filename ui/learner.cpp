#include "ui/learner.h"

#include "learn/choices.h"
#include "learn/language_tags.h"
#include "learn/settings_file.h"
#include "res/resource.h"
#include "toolkit/accessible.h"
#include "toolkit/menu.h"
#include "toolkit/wnd.h"
#include "ui/choice_menu.h"
#include "ui/menu_items.h"
#include "ui/spoken_score.h"

#include <string>
#include <utility>

namespace tavro {
namespace {

constexpr std::string_view kNoSound =
    "No sound output could be opened, so the numbers will not be spoken in this run.";
// After the items that cannot work without sound.
constexpr std::string_view kNoSoundReason = " (no sound output)";

static_assert(!learn::IsChoiceCommand(IDM_SAY_AGAIN) && !learn::IsChoiceCommand(IDM_START_SPEECH) &&
              !learn::IsChoiceCommand(IDM_SETTINGS_UNUSED) && !learn::IsChoiceCommand(IDM_ABOUT));

// Speaking and listening only, which cannot work without sound.
constexpr bool NeedsSound(bool learn::LearnerOptions::*option) {
    return option == &learn::LearnerOptions::speak || option == &learn::LearnerOptions::listenOnly;
}

tk::UINT EnabledIf(bool enabled) {
    return enabled ? tk::MF_ENABLED : tk::MF_GRAYED;
}

// The item's text, with the reason where it cannot be chosen.
std::string ItemText(std::string_view text, bool noSound) {
    return std::string(text) + std::string(noSound ? kNoSoundReason : "");
}

// A verdict, which the learner's next key cuts short.
constexpr learn::Urgency kVerdict = learn::Urgency::Interruptible;

// The program's own words, in the voice it says them in.
std::string EnglishTag() {
    return learn::DesktopLanguageTag(kEnglish);
}

// The speed that stands for the voice's own: beside a reader, the reader's.
std::size_t OwnSpeedIndex() {
    std::size_t index = 0;
    while (index + 1 < learn::kSpeechRates.size() && learn::kSpeechRates[index].value != 0) {
        ++index;
    }
    return index;
}

} // namespace

LearnerSession::LearnerSession(learn::LearnerOptions stored, learn::LearnerOptions commandLine,
                               SpeakerFactory openSpeaker, DesktopVoiceFactory openDesktopVoice)
    : options_(learn::Combined(stored, commandLine)), openSpeaker_(std::move(openSpeaker)),
      openDesktopVoice_(std::move(openDesktopVoice)) {}

LearnerSession::~LearnerSession() = default;

void LearnerSession::Start(tk::CWnd& dialog, const Drill& drill,
                           std::function<void()> redrawQuestion) {
    drill_ = &drill;
    dialog_ = &dialog;
    redrawQuestion_ = std::move(redrawQuestion);
    // A reader that listens from the start finds the menu's speeds its own.
    if (tk::ScreenReaderRuns()) {
        static_cast<void>(SpeaksForReader());
    }
    if (tk::CMenu* menu = dialog.GetSystemMenu(false)) {
        menu->AppendMenu(tk::MF_SEPARATOR);
        for (const learn::LearnerChoice& choice : learn::kLearnerChoices) {
            AppendChoiceItem(*menu, choice.menu, choice.stored.type);
            if (choice.flag == &learn::LearnerOptions::speak) {
                menu->AppendMenu(tk::MF_STRING, IDM_SAY_AGAIN, kSayAgainItem);
            }
        }
    }
    // Opening the sound output takes a moment, and its notice belongs over
    // the window: both wait until the window is there.
    if (options_.Speaks()) {
        dialog.PostSysCommand(IDM_START_SPEECH);
    }
    if (!learn::SettingsFileUsable()) {
        dialog.PostSysCommand(IDM_SETTINGS_UNUSED);
    }
    ShowMenuState(dialog);
}

bool LearnerSession::OnMenuCommand(tk::UINT id, tk::CWnd& dialog) {
    if (const learn::LearnerChoice* choice = learn::ChoiceWithCommand(learn::kLearnerChoices, id)) {
        if (choice->flag != nullptr) {
            Toggle(choice->flag, dialog);
        } else if (const std::optional<int> rate =
                       LimitChosen(choice->menu, id, choice->stored.type)) {
            ChooseRate(*rate, dialog);
        }
        return true;
    }
    switch (id) {
    case IDM_SAY_AGAIN:
        SayAgain();
        return true;
    case IDM_START_SPEECH:
        if (OpenSpeakerOnce(dialog)) {
            SayAgain();
        }
        return true;
    case IDM_SETTINGS_UNUSED:
        notRemembered_.TellUnused(learn::SettingsFileUsable(), dialog);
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
    const bool aboutSound = NeedsSound(option);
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
    const Status remembered = learn::StoreLearnerOptions(stored);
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
    if (options_.readerOwnVoice && desktopVoice_ != nullptr) {
        desktopVoice_->Stop();
    }
    ShowMenuState(dialog);
    if (redrawQuestion_) {
        redrawQuestion_();
    }
    notRemembered_.Tell(remembered, dialog);
}

void LearnerSession::TakeLearnerStep(tk::CWnd& dialog) {
    options_ = learn::WithLearnerStep(options_);
    const Status remembered =
        learn::StoreLearnerOptions(learn::WithLearnerStep(learn::StoredLearnerOptions()));
    ShowMenuState(dialog);
    if (redrawQuestion_) {
        redrawQuestion_();
    }
    notRemembered_.Tell(remembered, dialog);
}

// The speed holds for both voices from the next number on; only the speed
// is stored, onto what is stored now.
void LearnerSession::ChooseRate(int rate, tk::CWnd& dialog) {
    options_.speechRate = rate;
    learn::LearnerOptions stored = learn::StoredLearnerOptions();
    stored.speechRate = rate;
    const Status remembered = learn::StoreLearnerOptions(stored);
    for (learn::Speaker* speaker : {static_cast<learn::Speaker*>(speaker_.get()),
                                    static_cast<learn::Speaker*>(desktopVoice_.get())}) {
        if (speaker != nullptr) {
            speaker->SetRate(rate);
        }
    }
    ShowMenuState(dialog);
    notRemembered_.Tell(remembered, dialog);
}

bool LearnerSession::SpeaksForReader() {
    return !options_.readerOwnVoice && tk::ScreenReaderRuns() && OpenDesktopVoiceOnce();
}

// Where the service does not answer the reader reads as it always did.
bool LearnerSession::OpenDesktopVoiceOnce() {
    if (!triedDesktopVoice_) {
        triedDesktopVoice_ = true;
        desktopVoice_ = openDesktopVoice_ ? openDesktopVoice_() : nullptr;
        if (desktopVoice_ != nullptr) {
            desktopVoice_->SetRate(options_.speechRate);
            if (dialog_ != nullptr) {
                ShowMenuState(*dialog_);
            }
        }
    }
    return desktopVoice_ != nullptr;
}

// Read afresh before each thing said: the learner may have changed the
// reader's settings meanwhile (a small file, read only while a reader runs).
void LearnerSession::FollowReader() {
    const learn::ReaderSpeech now = learn::ReaderSpeechNow();
    if (desktopVoice_ != nullptr && readerSpeech_ != now) {
        readerSpeech_ = now;
        desktopVoice_->FollowReader(now);
    }
}

void LearnerSession::SayVerdict(bool questionFollows) {
    if (desktopVoice_ == nullptr || drill_ == nullptr) {
        return;
    }
    FollowReader();
    const FeedbackResult result = drill_->LastFeedback().result;
    const std::string english = EnglishTag();
    if (result == FeedbackResult::Right) {
        desktopVoice_->SayText("Right.", english, kVerdict);
        return;
    }
    if (result != FeedbackResult::Wrong) {
        return;
    }
    desktopVoice_->SayText("Sorry.", english, kVerdict);
    // The right number as its language's voice says it today, from its
    // digits; a kind's words are today's spelling already.
    if (const std::optional<AskedNumber> answered = drill_->AnsweredWrongly()) {
        if (learn::SaidFromDigits(answered->kind)) {
            desktopVoice_->SayNumber(answered->language, answered->digits, kVerdict);
        } else {
            desktopVoice_->SayNumberWords(answered->language,
                                          drill_->LastFeedback().answeredWords.View(), kVerdict);
        }
        if (questionFollows) {
            desktopVoice_->SayText("Next.", english, kVerdict);
        }
    }
}

// The score follows the next question: typing its answer cuts it short.
void LearnerSession::SayVerdictEnd() {
    if (desktopVoice_ == nullptr || drill_ == nullptr) {
        return;
    }
    const FeedbackResult result = drill_->LastFeedback().result;
    if (result == FeedbackResult::Right || result == FeedbackResult::Wrong) {
        desktopVoice_->SayText(ShortScore(drill_->Book()).toStdString() + ".", EnglishTag(),
                               kVerdict);
    }
}

void LearnerSession::SayNote(const QString& words) {
    if (desktopVoice_ != nullptr) {
        FollowReader();
        desktopVoice_->SayText(words.toStdString(), EnglishTag(), learn::Urgency::Interruptible);
    }
}

void LearnerSession::CutShort() {
    if (desktopVoice_ != nullptr) {
        desktopVoice_->Interrupt();
    }
}

void LearnerSession::SayWords(const QString& words, const QString& languageTag, bool first) {
    if (desktopVoice_ != nullptr) {
        FollowReader();
        desktopVoice_->SayText(words.toStdString(), languageTag.toStdString(),
                               first ? learn::Urgency::First : learn::Urgency::Queued);
    }
}

void LearnerSession::SayQuestion(bool first) {
    if (desktopVoice_ == nullptr || drill_ == nullptr) {
        return;
    }
    FollowReader();
    if (const std::optional<Question> question = drill_->Current()) {
        learn::SayQuestion(*desktopVoice_, *question,
                           first ? learn::Urgency::First : learn::Urgency::Queued);
    }
}

void LearnerSession::SayAgain() {
    if (SpeaksForReader()) {
        SayQuestion(false);
        return;
    }
    if (speaker_ == nullptr || !Speaking() || drill_ == nullptr) {
        return;
    }
    if (const std::optional<Question> question = drill_->Current()) {
        learn::SpeakQuestion(*speaker_, *question);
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
    if (speaker_ != nullptr) {
        speaker_->SetRate(options_.speechRate);
    }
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
    // Beside a reader the voice's own speed is the reader's.
    const bool besideReader =
        desktopVoice_ != nullptr && !options_.readerOwnVoice && tk::ScreenReaderRuns();
    for (const learn::LearnerChoice& choice : learn::kLearnerChoices) {
        if (choice.flag == nullptr) {
            CheckChoiceItem(*menu, choice.menu, choice.stored.type,
                            learn::ValueIn(choice, options_));
            if (choice.stored.type == learn::ChoiceType::Rate) {
                const std::size_t own = OwnSpeedIndex();
                menu->SetMenuItemText(learn::LimitCommand(choice.menu, own),
                                      besideReader ? kSpeedAsReaderItem
                                                   : learn::kSpeechRates[own].menuText);
            }
            continue;
        }
        const bool needsSound = NeedsSound(choice.flag);
        if (needsSound) {
            menu->SetMenuItemText(choice.menu.command, ItemText(choice.menu.text, noSound_));
            menu->EnableMenuItem(choice.menu.command, EnabledIf(!noSound_));
        }
        // Listening only speaks too: speaking shows checked with it.
        const bool on = choice.flag == &learn::LearnerOptions::speak ? options_.Speaks()
                                                                     : options_.*choice.flag;
        CheckChoiceItem(*menu, choice.menu, choice.stored.type,
                        on && !(needsSound && noSound_) ? 1 : 0);
    }
    menu->EnableMenuItem(IDM_SAY_AGAIN, EnabledIf(Speaking()));
}

// For a reader the dialog's reader texts say the question, after the verdict.
void LearnerSession::QuestionAsked(const Question& question) {
    if (SpeaksForReader()) {
        return;
    }
    if (speaker_ != nullptr && Speaking()) {
        learn::SpeakQuestion(*speaker_, question);
    }
}

void LearnerSession::AnswerScored(const Question& question) {
    if (!SpeaksForReader() && speaker_ != nullptr && Speaking()) {
        learn::SpeakScoredWords(*speaker_, question);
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
