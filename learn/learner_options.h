// The learner's options, all off unless chosen: on the command line for one
// run, or in the window menu, which remembers them for the next start.
#pragma once

#include "engine/result.h"

namespace tavro::learn {

struct LearnerOptions {
    bool speak = false;            // every new question is said aloud
    bool standardSpelling = false; // words in today's spelling, not the tables'
    bool listenOnly = false;       // the question is only heard; implies speak
    int speechRate = 0;            // the program's voice: -1 slow, 0 normal, 1 fast
    // While a screen reader runs, the program says each question itself, in
    // its language's voice, through the desktop's speech service; with this
    // on the reader reads the painted words as it does without the program.
    bool readerOwnVoice = false;

    [[nodiscard]] bool Speaks() const { return speak || listenOnly; }
    bool operator==(const LearnerOptions&) const = default;
};

// The options the window menu stored, read afresh from the settings file;
// all off where nothing (or nothing valid) was stored. Reading writes
// nothing.
LearnerOptions StoredLearnerOptions();
// Stores the options onto a fresh read of the file; only a value that
// differs from what is stored is written, so storing what is already there
// writes no file. Says why where they cannot be stored.
Status StoreLearnerOptions(const LearnerOptions& options);

// Whether the notice that no sound output opened was shown at an earlier run
// for the stored choice to speak; the menu forgets it when that choice
// changes. Only a change is written.
bool NoSoundNoticeRemembered();
void RememberNoSoundNotice(bool shown);

// One run's options: those stored, with those of the command line turned on.
LearnerOptions Combined(const LearnerOptions& stored, const LearnerOptions& commandLine);

} // namespace tavro::learn
