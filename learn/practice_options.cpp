#include "practice_options.h"

#include <QSettings>
#include <QString>

#include <algorithm>
#include <iterator>

namespace tavro::learn {
namespace {

const QString kUpToKey = QStringLiteral("practice/upTo");
const QString kSteadyKey = QStringLiteral("practice/steady");
const QString kReviewKey = QStringLiteral("practice/review");
const QString kKeepProgressKey = QStringLiteral("practice/keepProgress");

// The same file as the learner's options: ~/.config/tavro/tavro.conf.
QSettings Settings() {
    return {QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("tavro"),
            QStringLiteral("tavro")};
}

std::string TextOf(const QSettings& settings, const QString& key) {
    return settings.value(key).toString().toStdString();
}

bool FlagIn(const QSettings& settings, const QString& key) {
    return StrictFlag(TextOf(settings, key)).value_or(false);
}

QString UpToText(int upTo) {
    return upTo == 0 ? QStringLiteral("all") : QString::number(upTo);
}

struct KeyValue {
    QString key;
    QString value;
};

KeyValue ValueOf(PracticeKey key, const PracticeOptions& options) {
    const auto flag = [](bool on) { return on ? QStringLiteral("true") : QStringLiteral("false"); };
    switch (key) {
    case PracticeKey::UpTo:
        return {kUpToKey, UpToText(options.upTo)};
    case PracticeKey::Steady:
        return {kSteadyKey, flag(options.steady)};
    case PracticeKey::Review:
        return {kReviewKey, flag(options.review)};
    case PracticeKey::KeepProgress:
        return {kKeepProgressKey, flag(options.keepProgress)};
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
        if (text == UpToText(choice).toStdString()) {
            return choice;
        }
    }
    return std::nullopt;
}

PracticeOptions StoredPracticeOptions() {
    const QSettings settings = Settings();
    return {.upTo = StrictUpTo(TextOf(settings, kUpToKey)).value_or(0),
            .steady = FlagIn(settings, kSteadyKey),
            .review = FlagIn(settings, kReviewKey),
            .keepProgress = FlagIn(settings, kKeepProgressKey)};
}

void StorePracticeOption(PracticeKey key, const PracticeOptions& options) {
    QSettings settings = Settings();
    const KeyValue change = ValueOf(key, options);
    if (settings.value(change.key).toString() != change.value) {
        settings.setValue(change.key, change.value);
    }
}

PracticeOptions CombinedPractice(const PracticeOptions& stored,
                                 const PracticeOptions& commandLine) {
    return {.upTo = commandLine.upTo != 0 ? commandLine.upTo : stored.upTo,
            .steady = stored.steady || commandLine.steady,
            .review = stored.review || commandLine.review,
            .keepProgress = stored.keepProgress || commandLine.keepProgress};
}

} // namespace tavro::learn
