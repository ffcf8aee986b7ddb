#include "learn/learner_options.h"

#include "learn/choices.h"

namespace tavro::learn {

LearnerOptions StoredLearnerOptions() {
    return ReadChoices(kLearnerChoices);
}

Status StoreLearnerOptions(const LearnerOptions& options) {
    for (const LearnerChoice& choice : kLearnerChoices) {
        if (Status stored = StoreChoice(choice, options); !stored) {
            return stored;
        }
    }
    return {};
}

bool NoSoundNoticeRemembered() {
    return ReadStored(kNoSoundNoticeShown) != 0;
}

// Where it cannot be stored the notice simply comes again at the next start.
void RememberNoSoundNotice(bool shown) {
    static_cast<void>(StoreValue(kNoSoundNoticeShown, shown ? 1 : 0));
}

LearnerOptions Combined(const LearnerOptions& stored, const LearnerOptions& commandLine) {
    return CombinedChoices(kLearnerChoices, stored, commandLine);
}

} // namespace tavro::learn
