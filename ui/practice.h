// The practice options in the quiz dialog: numbers up to a limit, the
// question kept until it is scored, missed numbers asked again, and the
// progress kept. Their items sit in a "Practice" submenu of the window menu.
// With every option off the dialog asks, paints and stores exactly what it
// did without them: the program's own number source, and no file.
#pragma once

#include "engine/adaptive_draw.h"
#include "engine/drill.h"
#include "engine/pattern_memory.h"
#include "engine/result.h"
#include "engine/review_queue.h"
#include "engine/up_to_draw.h"
#include "learn/choices.h"
#include "learn/kind_speller.h"
#include "learn/practice_options.h"
#include "learn/standard_speller.h"
#include "progress/progress_store.h"
#include "toolkit/types.h"
#include "ui/explained_answer.h"
#include "ui/not_remembered.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace tavro {

namespace tk {
class CMenu;
class CWnd;
} // namespace tk

// The longest answer the answer box takes while the learner answers in
// words: room for the longest words of any kind.
inline constexpr int kMostTypedWords = 250;

// The Practice submenu's command beside the options' own (learn/choices.h);
// system commands keep their low four bits clear.
inline constexpr tk::UINT IDM_MY_PROGRESS = 0x0180;
// The learner's step: the dialog hands it to both sessions.
inline constexpr tk::UINT IDM_LEARNER_STEP = 0x0190;

// What the practice needs from outside the dialog: the progress file, and
// the window that shows it. The application gives the real ones.
struct PracticeParts {
    std::function<Result<std::unique_ptr<progress::ProgressStore>>()> openStore;
    // Whether progress was kept, without opening anything.
    std::function<bool()> progressExists;
    std::function<void(tk::CWnd& dialog)> showProgress;
};

class PracticeSession {
  public:
    // `stored`: what the menu stored at an earlier run; `commandLine`: what
    // holds for this run only. `seed` seeds the draw of numbers up to a limit.
    PracticeSession(learn::PracticeOptions stored, learn::PracticeOptions commandLine,
                    PracticeParts parts, std::uint64_t seed);
    ~PracticeSession();
    PracticeSession(const PracticeSession&) = delete;
    PracticeSession& operator=(const PracticeSession&) = delete;

    // Appends the "Practice" submenu; opens the progress file where it is
    // to be kept (a file that cannot be used is reported once).
    void Start(tk::CWnd& dialog);
    // A window-menu command of the practice; returns whether it was one.
    bool OnMenuCommand(tk::UINT id, tk::CWnd& dialog);

    // Asks the next question in `language`: a missed number that is due,
    // else one up to the limit, else the program's own draw. With a kind
    // other than Numbers chosen: a missed value of that kind that is due,
    // else one drawn from the kind's range, in the kind's words. Answered
    // in words, the question shows the value's written form and the answer
    // is scored against its words (standard spelling for the original's
    // numbers). While the question is only heard (`heardOnly`), weak spots
    // bring a sound-alike pair, one number right after the other.
    Question Ask(Drill& drill, Language language, bool heardOnly);
    // Whether the learner types words, and so the answer box takes them.
    [[nodiscard]] bool AnswersInWords() const { return options_.AnswersInWords(); }
    // The answer `typed` (Windows-1252) to `number` was scored.
    void Scored(const AskedNumber& number, std::string_view typed, CheckOutcome outcome,
                tk::CWnd& dialog);

    // Turns on the practice choices of the learner's step and stores them.
    void TakeLearnerStep(tk::CWnd& dialog);
    // The language to start with: the one chosen last, where that choice is
    // on and one was stored.
    [[nodiscard]] std::optional<Language> StartingLanguage() const;
    // The learner chose `language`; kept for the next start where that
    // choice is on.
    void LanguageChosen(int language, tk::CWnd& dialog);
    // Whether slips are forgiven (engine/kind_answer.h, ForgivenAnswer).
    [[nodiscard]] bool ForgivesSlips() const { return options_.forgiving; }

    // Whether repaints keep the question and Enter scores.
    [[nodiscard]] bool KeepsQuestion() const { return options_.steady; }
    // The feedback's correct-answer line; while the question is kept, with
    // what the learner typed after it.
    [[nodiscard]] std::string_view CorrectAnswerLine(const FeedbackState& feedback) const;
    [[nodiscard]] const learn::PracticeOptions& Options() const { return options_; }
    // While wrong answers are explained, the last one's explanation (no runs
    // after a right answer); nothing while they are not.
    [[nodiscard]] const ExplainedAnswer* Explaining() const;
    // The kind of number the next question is asked as.
    [[nodiscard]] Kind AskedKind() const { return options_.AskedKind(); }
    [[nodiscard]] const ReviewQueue& Queue() const { return queue_; }
    // The patterns' memory the weak spots are drawn from: the kept progress's,
    // or without it this run's own.
    [[nodiscard]] const PatternMemory& Patterns() const;

  private:
    // The progress store opened, with the queue it holds, or why not.
    struct Opening {
        std::unique_ptr<progress::ProgressStore> store;
        std::vector<ReviewItem> queue;
        std::optional<Failure> refused;
    };

    void Choose(const learn::PracticeChoice& choice, int value, tk::CWnd& dialog);
    Question AskNumber(Drill& drill, Language language, std::optional<int> due);
    Question AskKind(Drill& drill, Language language, Kind kind, std::optional<int> due);
    const learn::KindSpeller& Speller();
    void Explain(const AskedNumber& number, std::string_view typed, CheckOutcome outcome);
    Question InWords(Drill& drill, const Question& question);
    // A value drawn to exercise a weak spot, unless a missed one is due.
    std::optional<int> WeakSpot(Language language, Kind kind, std::optional<int> due,
                                bool heardOnly);
    Opening TryOpenStore();
    void OpenStore(tk::CWnd& dialog);
    void UseStore(Opening opening, tk::CWnd& dialog);
    void SayNotice(tk::CWnd& dialog);
    // One scored answer, as stored and as the patterns' memory takes it.
    struct Answered {
        double seconds = 0;
        std::int64_t atMs = 0;
        std::string localDay;
    };
    static Answered AnsweredNow(std::chrono::steady_clock::time_point askedAt);
    void StoreAnswer(const AskedNumber& number, std::string_view typed, CheckOutcome outcome,
                     const Answered& answered, tk::CWnd& dialog);
    void ShowChecks(tk::CWnd& dialog) const;

    learn::PracticeOptions stored_;
    learn::PracticeOptions options_;
    PracticeParts parts_;
    UpToDraw draw_;
    AdaptiveDraw weakSpots_;
    // Without kept progress, the memory of this run's answers.
    PatternMemory runPatterns_;
    // Made when a kind's words are first needed: a run that asks only the
    // original's numbers loads no spell-out rules.
    std::unique_ptr<learn::KindSpeller> kindSpeller_;
    // Made when the first number is answered in words: its words in
    // today's standard spelling.
    std::unique_ptr<learn::StandardSpeller> standardSpeller_;
    ReviewQueue queue_;
    std::unique_ptr<progress::ProgressStore> store_;
    // An answer was not stored: the learner was told, and is told again
    // only once one is.
    bool storingFailed_ = false;
    std::chrono::steady_clock::time_point askedAt_;
    BoundedText<kMostTypedWords + 4> typed_;
    ExplainedAnswer explained_;
    // The words the last number asked in words is to be answered with.
    std::string askedWords_;
    // The feedback's line (up to 64) and "   You typed " with what the
    // answer box takes.
    mutable BoundedText<80 + kMostTypedWords> correctAnswerLine_;
    NotRememberedNotice notRemembered_;
};

} // namespace tavro
