// The practice options, all off unless chosen: numbers up to a limit, the
// question kept until it is scored, missed numbers asked again, and the
// progress kept. The window menu remembers them (group "practice" of the
// settings file); the command line sets them for one run.
#pragma once

#include "engine/kinds.h"
#include "engine/result.h"

namespace tavro::learn {

struct PracticeOptions {
    int upTo = 0;              // 0: all numbers, drawn as the program always did
    bool steady = false;       // the question stays until it is scored
    bool review = false;       // missed numbers come back
    int kind = 0;              // the Kind asked; 0, Numbers, is the original's numbers
    bool keepProgress = false; // every scored answer is stored
    bool explain = false;      // a wrong answer shows what was typed, marked, and the mistake named
    int answerIn = 0;          // 0: in digits, as the program always asked; 1: in words
    bool forgiving = false;    // blanks, digit groups and leading zeros are no mistakes
    bool rememberLanguage = false; // the run starts with the language chosen last
    bool adaptive = false;         // the patterns due drawn first ("Practise my weak spots")

    [[nodiscard]] Kind AskedKind() const {
        return kind > 0 && kind < kKindCount ? static_cast<Kind>(kind) : Kind::Numbers;
    }

    // The learner types the number's words for the number shown in digits.
    [[nodiscard]] bool AnswersInWords() const { return answerIn == 1; }
    bool operator==(const PracticeOptions&) const = default;
};

// What the menu stored; a value that is missing or not strictly one the
// menu writes (true, false, 1 or 0; a limit of the menu's) counts as off.
// The menu stores one option at a time (StoreChoice in learn/choices.h).
PracticeOptions StoredPracticeOptions();

// One run's options: those stored, with those of the command line over them.
PracticeOptions CombinedPractice(const PracticeOptions& stored, const PracticeOptions& commandLine);

} // namespace tavro::learn
