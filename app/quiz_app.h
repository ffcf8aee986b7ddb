// The application: runs the quiz dialog once and ends when it closes.
#pragma once

#include "app.h"
#include "learner.h"
#include "learner_options.h"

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
    learn::LearnerOptions m_learnerOptions;
    // Opens the speaker when speaking is turned on: eSpeak NG on the sound output.
    SpeakerFactory m_openSpeaker;
};

} // namespace tavro
