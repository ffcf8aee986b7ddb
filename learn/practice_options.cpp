/*
 * Both functions pass the same kPracticeChoices rows to the shared choice helpers, so that reading
 * and combining cover the same options.
 */
#include "learn/practice_options.h"

#include "learn/choices.h"

namespace tavro::learn {

PracticeOptions StoredPracticeOptions() {
    return ReadChoices(kPracticeChoices);
}

PracticeOptions CombinedPractice(const PracticeOptions& stored,
                                 const PracticeOptions& commandLine) {
    return CombinedChoices(kPracticeChoices, stored, commandLine);
}

} // namespace tavro::learn
