// A wrong answer as the feedback explains it: what was typed, in runs, the
// wrong ones bracketed so that they are seen without their colour, the
// known mistake's line, and what a screen reader is told of the marks.
// Windows-1252, as the paint draws it.
#pragma once

#include "engine/mistakes.h"

#include <string>
#include <vector>

namespace tavro {

struct ExplainedAnswer {
    struct Run {
        std::string text; // a wrong run with its brackets: "[27]"; a missing one "[_]"
        bool wrong = false;
    };
    std::vector<Run> runs;
    std::string pattern;
    // The runs in words: "You typed 427: 27 wrong."
    std::string spoken;
};

ExplainedAnswer ExplainAnswer(const Diagnosis& diagnosis);

} // namespace tavro
