#include "learn/practice_options.h"

#include "learn/settings_file.h"

#include <string>

#include <algorithm>
#include <iterator>

namespace tavro::learn {
namespace {

constexpr std::string_view kUpToKey = "practice/upTo";
constexpr std::string_view kSteadyKey = "practice/steady";
constexpr std::string_view kReviewKey = "practice/review";
constexpr std::string_view kKeepProgressKey = "practice/keepProgress";

bool StoredFlag(std::string_view key) {
    const std::optional<std::string> text = ReadSettingText(key);
    return text && StrictFlag(*text).value_or(false);
}

std::string UpToText(int upTo) {
    return upTo == 0 ? std::string("all") : std::to_string(upTo);
}

struct KeyValue {
    std::string_view key;
    std::string value;
    std::string_view absent; // what a missing key stands for
};

KeyValue ValueOf(PracticeKey key, const PracticeOptions& options) {
    const auto flag = [](bool on) { return std::string(on ? "true" : "false"); };
    switch (key) {
    case PracticeKey::UpTo:
        return {kUpToKey, UpToText(options.upTo), "all"};
    case PracticeKey::Steady:
        return {kSteadyKey, flag(options.steady), "false"};
    case PracticeKey::Review:
        return {kReviewKey, flag(options.review), "false"};
    case PracticeKey::KeepProgress:
        return {kKeepProgressKey, flag(options.keepProgress), "false"};
    }
    return {};
}

} // namespace

std::optional<bool> StrictFlag(std::string_view text) {
    if (text == "true" || text == "1") {
        return true;
    }
    if (text == "false" || text == "0") {
        return false;
    }
    return std::nullopt;
}

std::optional<int> StrictUpTo(std::string_view text) {
    for (const int choice : kMenuUpToChoices) {
        if (text == UpToText(choice)) {
            return choice;
        }
    }
    return std::nullopt;
}

PracticeOptions StoredPracticeOptions() {
    const std::optional<std::string> upTo = ReadSettingText(kUpToKey);
    return {.upTo = upTo ? StrictUpTo(*upTo).value_or(0) : 0,
            .steady = StoredFlag(kSteadyKey),
            .review = StoredFlag(kReviewKey),
            .keepProgress = StoredFlag(kKeepProgressKey)};
}

StoreProblem StorePracticeOption(PracticeKey key, const PracticeOptions& options) {
    const KeyValue change = ValueOf(key, options);
    return StoreSettingText(change.key, change.value, change.absent);
}

PracticeOptions CombinedPractice(const PracticeOptions& stored,
                                 const PracticeOptions& commandLine) {
    return {.upTo = commandLine.upTo != 0 ? commandLine.upTo : stored.upTo,
            .steady = stored.steady || commandLine.steady,
            .review = stored.review || commandLine.review,
            .keepProgress = stored.keepProgress || commandLine.keepProgress};
}

} // namespace tavro::learn
