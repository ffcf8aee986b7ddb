// The application: runs the quiz dialog once and ends when it closes.
#pragma once

#include "engine/number_source.h"
#include "learn/learner_options.h"
#include "learn/practice_options.h"
#include "progress/progress_module.h"
#include "toolkit/app.h"
#include "ui/learner.h"
#include "ui/practice.h"

#include <cstdint>
#include <optional>
#include <utility>

namespace tavro {

class CQuizApp : public tk::CWinApp {
  public:
    // The program's own built-in resources.
    CQuizApp();
    // Resources from elsewhere: tests use this to make a picture fail.
    explicit CQuizApp(const tk::ResourceModule& resources);
    ~CQuizApp() override;

    bool InitInstance() override;

    // The learner's options given for this run, beside those stored.
    void SetLearnerOptions(const learn::LearnerOptions& options) { m_learnerOptions = options; }
    // The practice options given for this run, beside those stored.
    void SetPracticeOptions(const learn::PracticeOptions& options) { m_practiceOptions = options; }
    // The progress store and window to use instead of loading the module.
    void SetProgressModule(const progress::ProgressModule* module) { m_progressModule = module; }
    // How the speaker is opened when speaking is turned on; eSpeak NG on
    // the sound output unless replaced.
    void SetSpeakerFactory(SpeakerFactory openSpeaker) { m_openSpeaker = std::move(openSpeaker); }
    // How the desktop's voice is opened when a screen reader is first found
    // running; speech-dispatcher's on the desktop, a test's fake in tests.
    void SetDesktopVoiceFactory(DesktopVoiceFactory openVoice) {
        m_openDesktopVoice = std::move(openVoice);
    }
    // Where the quiz's numbers come from: the clock-seeded draws and a seed
    // from the system unless replaced, as the screenshot tour does to show
    // the same questions at every run.
    void SetNumberSources(DrawSource draws, std::uint64_t practiceSeed) {
        m_draws = std::move(draws);
        m_practiceSeed = practiceSeed;
    }

  private:
    // What My progress is made of; it writes missed numbers in the spelling
    // that `learner` shows.
    [[nodiscard]] PracticeParts ProgressParts(const LearnerSession& learner) const;

    learn::LearnerOptions m_learnerOptions;
    const progress::ProgressModule* m_progressModule = nullptr;
    learn::PracticeOptions m_practiceOptions;
    SpeakerFactory m_openSpeaker;
    DesktopVoiceFactory m_openDesktopVoice;
    DrawSource m_draws = ClockSeededDrawSource();
    std::optional<std::uint64_t> m_practiceSeed;
};

} // namespace tavro
