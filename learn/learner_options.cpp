#include "learn/learner_options.h"

namespace tavro::learn {
namespace {

constexpr std::string_view kSpeakKey = "learner/speak";
constexpr std::string_view kStandardSpellingKey = "learner/standardSpelling";
constexpr std::string_view kListenOnlyKey = "learner/listenOnly";
constexpr std::string_view kNoSoundNoticeKey = "learner/noSoundNoticeShown";

} // namespace

LearnerOptions StoredLearnerOptions() {
    return {.speak = ReadSetting(kSpeakKey, false),
            .standardSpelling = ReadSetting(kStandardSpellingKey, false),
            .listenOnly = ReadSetting(kListenOnlyKey, false)};
}

StoreProblem StoreLearnerOptions(const LearnerOptions& options) {
    const std::pair<std::string_view, bool> values[] = {
        {kSpeakKey, options.speak},
        {kStandardSpellingKey, options.standardSpelling},
        {kListenOnlyKey, options.listenOnly},
    };
    for (const auto& [key, value] : values) {
        if (StoreProblem problem = StoreSetting(key, value)) {
            return problem;
        }
    }
    return std::nullopt;
}

bool NoSoundNoticeRemembered() {
    return ReadSetting(kNoSoundNoticeKey, false);
}

// Where it cannot be stored the notice simply comes again at the next start.
void RememberNoSoundNotice(bool shown) {
    static_cast<void>(StoreSetting(kNoSoundNoticeKey, shown));
}

LearnerOptions Combined(const LearnerOptions& stored, const LearnerOptions& commandLine) {
    return {.speak = stored.speak || commandLine.speak,
            .standardSpelling = stored.standardSpelling || commandLine.standardSpelling,
            .listenOnly = stored.listenOnly || commandLine.listenOnly};
}

} // namespace tavro::learn
