// The learner's options in the quiz dialog: the window-menu items that turn
// them on and off, what they store, and the spoken question. With every
// option off the dialog paints and does exactly what it did without them.
#pragma once

#include "engine/drill.h"
#include "learn/desktop_voice.h"
#include "learn/learner_options.h"
#include "learn/speaker.h"
#include "toolkit/types.h"
#include "ui/not_remembered.h"
#include "ui/reader_voice.h"
#include "ui/shown_words.h"

#include <functional>
#include <memory>
#include <optional>

namespace tavro {

namespace tk {
class CMenu;
class CWnd;
} // namespace tk

// Window-menu commands beside the options' own (learn/choices.h); system
// commands keep their low four bits clear.
inline constexpr tk::UINT IDM_SAY_AGAIN = 0x0030;
// Posted at start-up, not in the menu: opens the sound output once the
// window has appeared.
inline constexpr tk::UINT IDM_START_SPEECH = 0x0060;
// Posted at start-up where the settings file cannot be used: says why once
// the window has appeared.
inline constexpr tk::UINT IDM_SETTINGS_UNUSED = 0x0070;

using SpeakerFactory = std::function<std::unique_ptr<learn::Speaker>()>;
using DesktopVoiceFactory = std::function<std::unique_ptr<learn::DesktopVoice>()>;

class LearnerSession final : public ReaderVoice {
  public:
    // `stored`: what the menu stored at an earlier run; `commandLine`: what
    // holds for this run only. `openSpeaker` gives the speaker when speaking
    // is first turned on, or nullptr where there is no sound output;
    // `openDesktopVoice` the desktop's voice the first time a screen reader
    // is found running, or nullptr where the speech service does not answer.
    LearnerSession(learn::LearnerOptions stored, learn::LearnerOptions commandLine,
                   SpeakerFactory openSpeaker, DesktopVoiceFactory openDesktopVoice = nullptr);
    ~LearnerSession() override;
    LearnerSession(const LearnerSession&) = delete;
    LearnerSession& operator=(const LearnerSession&) = delete;

    // After the About item: a separator and the options' items. If speaking
    // is on, the speaker is opened once the window has appeared; where that
    // fails the dialog says so. Say it again repeats the drill's current
    // question; `redrawQuestion` repaints the question and the feedback in
    // the options' new style without asking a new question.
    void Start(tk::CWnd& dialog, const Drill& drill, std::function<void()> redrawQuestion);
    // A window-menu command of the options; returns whether it was one.
    bool OnMenuCommand(tk::UINT id, tk::CWnd& dialog);
    // Turns on the learner choices of the learner's step and stores them;
    // the question is redrawn in the new style.
    void TakeLearnerStep(tk::CWnd& dialog);
    [[nodiscard]] const learn::LearnerOptions& Options() const { return options_; }

    // A new question is on the screen: say it if speaking is on, from its
    // digits or its kind's words (learn::SaidFromDigits).
    void QuestionAsked(const Question& question);
    // An answer to `question` was scored: a number answered in words is
    // said now, in its words, if speaking is on.
    void AnswerScored(const Question& question);
    // The learner clicked the question: say it again if speaking is on.
    void QuestionClicked();

    // How the dialog shows the words now.
    [[nodiscard]] WordsStyle Style() const;

    // While a screen reader runs, the desktop's voice says the questions and
    // verdicts (unless the learner leaves them to the reader), and Speak each
    // number speaks through it too: nothing sounds over the reader.
    [[nodiscard]] bool SpeaksForReader() override;
    void SayWords(const QString& words, const QString& languageTag, bool first) override;
    void SayQuestion(bool first) override;
    void SayVerdict(bool questionFollows) override;
    void SayVerdictEnd() override;
    void SayNote(const QString& words) override;
    void CutShort() override;

  private:
    // The reader's speech settings, handed to the voice when they change.
    void FollowReader();
    void Toggle(bool learn::LearnerOptions::*option, tk::CWnd& dialog);
    void ChooseRate(int rate, tk::CWnd& dialog);
    bool OpenDesktopVoiceOnce();
    void SayAgain();
    bool OpenSpeakerOnce(tk::CWnd& dialog);
    void ShowNoSoundNotice(tk::CWnd& dialog);
    void ShowMenuState(tk::CWnd& dialog) const;
    // Speaking is on and not known to be impossible in this run.
    [[nodiscard]] bool Speaking() const { return options_.Speaks() && !noSound_; }

    learn::LearnerOptions options_;
    SpeakerFactory openSpeaker_;
    std::unique_ptr<learn::Speaker> speaker_;
    bool triedSpeaker_ = false;
    DesktopVoiceFactory openDesktopVoice_;
    std::unique_ptr<learn::DesktopVoice> desktopVoice_;
    bool triedDesktopVoice_ = false;
    // No sound output opened in this run: speaking cannot be turned on.
    bool noSound_ = false;
    bool noticeShown_ = false;
    NotRememberedNotice notRemembered_;
    const Drill* drill_ = nullptr;
    std::function<void()> redrawQuestion_;
    tk::CWnd* dialog_ = nullptr;
    std::optional<learn::ReaderSpeech> readerSpeech_;
};

} // namespace tavro
