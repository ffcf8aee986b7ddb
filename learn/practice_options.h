// The practice options, all off unless chosen: numbers up to a limit, the
// question kept until it is scored, missed numbers asked again, and the
// progress kept. The window menu remembers them (group "practice" of the
// settings file); the command line sets them for one run.
#pragma once

#include "learn/settings_file.h"

#include <optional>
#include <string_view>

namespace tavro::learn {

struct PracticeOptions {
    int upTo = 0;              // 0: all numbers, drawn as the program always did
    bool steady = false;       // the question stays until it is scored
    bool review = false;       // missed numbers come back
    bool keepProgress = false; // every scored answer is stored

    bool operator==(const PracticeOptions&) const = default;
};

// The limits the menu offers; 0 is All.
inline constexpr int kMenuUpToChoices[] = {10, 100, 1000, 10000, 0};

enum class PracticeKey { UpTo, Steady, Review, KeepProgress };

// What the menu stored; a value that is missing or not strictly one the
// menu writes (true, false, 1 or 0; a limit of the menu's) counts as off.
PracticeOptions StoredPracticeOptions();
// Stores the one option the menu changed, read afresh from the file first:
// nothing is written where the file already holds that value, and the
// other keys are left as they are. Says why where it could not be stored
// (the same checks as the learner's options).
StoreProblem StorePracticeOption(PracticeKey key, const PracticeOptions& options);

// One run's options: those stored, with those of the command line over them.
PracticeOptions CombinedPractice(const PracticeOptions& stored, const PracticeOptions& commandLine);

// A stored flag's text read strictly: "true", "false", "1" or "0".
std::optional<bool> StrictFlag(std::string_view text);
// A stored limit read strictly: "all" or one of the menu's numbers.
std::optional<int> StrictUpTo(std::string_view text);

} // namespace tavro::learn
