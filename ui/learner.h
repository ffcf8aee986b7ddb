// The learner's options in the quiz dialog: the window-menu items that turn
// them on and off, the spoken question, and the words the dialog paints.
// With every option off the dialog paints and does exactly what it did
// without them.
#pragma once

#include "answer_check.h"
#include "learner_options.h"
#include "speaker.h"
#include "standard_speller.h"
#include "types.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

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
    void Start(tk::CWnd& dialog);
    // A window-menu command of the options; returns whether it was one.
    bool OnMenuCommand(tk::UINT id, tk::CWnd& dialog);

    // A new question is on the screen: say it if speaking is on.
    void QuestionAsked(int language, std::string_view digits);
    // An answer was scored wrong: the feedback shows this number's words.
    void WrongAnswerScored(int language, std::string_view digits);

    // The words to paint for the current question: the speller's own
    // (`tableWords`), today's spelling of them, or none while listening only.
    [[nodiscard]] std::string_view QuestionWords(int language, std::string_view digits,
                                                 std::string_view tableWords);
    // The feedback to paint: `feedback` itself, or with the answered words in
    // today's spelling.
    [[nodiscard]] const FeedbackState& ShownFeedback(const FeedbackState& feedback);

    [[nodiscard]] const learn::LearnerOptions& Options() const { return options_; }

  private:
    void Toggle(bool learn::LearnerOptions::*option, tk::CWnd& dialog);
    void SayAgain();
    bool OpenSpeakerOnce(tk::CWnd& dialog);
    void ShowChecks(tk::CWnd& dialog) const;
    [[nodiscard]] bool HidesQuestion() const;

    learn::LearnerOptions stored_;
    learn::LearnerOptions options_;
    SpeakerFactory openSpeaker_;
    std::unique_ptr<learn::Speaker> speaker_;
    bool triedSpeaker_ = false;
    learn::StandardSpeller speller_;

    // Today's spelling of the last words asked for, kept between paints.
    struct Spelled {
        int language = -1;
        std::string digits;
        std::string words;
    };
    std::string_view StandardWords(Spelled& cache, int language, std::string_view digits);
    Spelled question_;
    Spelled answered_;
    int answeredLanguage_ = -1;
    std::string answeredDigits_;
    FeedbackState shownFeedback_;
};

} // namespace tavro
