// The learner's options in the quiz dialog: the window-menu items that turn
// them on and off, what they store, and the spoken question. With every
// option off the dialog paints and does exactly what it did without them.
#pragma once

#include "drill.h"
#include "learner_options.h"
#include "shown_words.h"
#include "speaker.h"
#include "types.h"

#include <functional>
#include <memory>

namespace tavro {

namespace tk {
class CMenu;
class CWnd;
} // namespace tk

// Window-menu commands; system commands keep their low four bits clear.
inline constexpr tk::UINT IDM_SPEAK = 0x0020;
inline constexpr tk::UINT IDM_SAY_AGAIN = 0x0030;
inline constexpr tk::UINT IDM_STANDARD_SPELLING = 0x0040;
inline constexpr tk::UINT IDM_LISTEN_ONLY = 0x0050;

using SpeakerFactory = std::function<std::unique_ptr<learn::Speaker>()>;

class LearnerSession {
  public:
    // `stored`: what the menu stored at an earlier run; `commandLine`: what
    // holds for this run only. `openSpeaker` gives the speaker when speaking
    // is first turned on, or nullptr where there is no sound output.
    LearnerSession(learn::LearnerOptions stored, learn::LearnerOptions commandLine,
                   SpeakerFactory openSpeaker);
    ~LearnerSession();
    LearnerSession(const LearnerSession&) = delete;
    LearnerSession& operator=(const LearnerSession&) = delete;

    // After the About item: a separator and the options' items. Opens the
    // speaker if speaking is on; where that fails the dialog says so once.
    // Say it again repeats the drill's current question.
    void Start(tk::CWnd& dialog, const Drill& drill);
    // A window-menu command of the options; returns whether it was one.
    bool OnMenuCommand(tk::UINT id, tk::CWnd& dialog);

    // A new question is on the screen: say it if speaking is on.
    void QuestionAsked(const AskedNumber& number);

    // How the dialog shows the words now.
    [[nodiscard]] WordsStyle Style() const;

  private:
    void Toggle(bool learn::LearnerOptions::*option, tk::CWnd& dialog);
    void SayAgain();
    bool OpenSpeakerOnce(tk::CWnd& dialog);
    void ShowChecks(tk::CWnd& dialog) const;
    void TellNotRememberedOnce(const learn::StoreProblem& problem, tk::CWnd& dialog);

    learn::LearnerOptions options_;
    SpeakerFactory openSpeaker_;
    std::unique_ptr<learn::Speaker> speaker_;
    bool triedSpeaker_ = false;
    bool toldNotRemembered_ = false;
    const Drill* drill_ = nullptr;
};

} // namespace tavro
