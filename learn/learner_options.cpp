#include "learner_options.h"

#include <QSettings>

namespace tavro::learn {
namespace {

const QString kSpeakKey = QStringLiteral("learner/speak");
const QString kStandardSpellingKey = QStringLiteral("learner/standardSpelling");
const QString kListenOnlyKey = QStringLiteral("learner/listenOnly");
const QString kNoSoundNoticeKey = QStringLiteral("learner/noSoundNoticeShown");

// ~/.config/tavro/tavro.conf, or under $XDG_CONFIG_HOME.
QSettings Settings() {
    return {QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("tavro"),
            QStringLiteral("tavro")};
}

void StoreIfChanged(QSettings& settings, const QString& key, bool value) {
    if (settings.value(key, false).toBool() != value) {
        settings.setValue(key, value);
    }
}

} // namespace

LearnerOptions StoredLearnerOptions() {
    const QSettings settings = Settings();
    return {.speak = settings.value(kSpeakKey, false).toBool(),
            .standardSpelling = settings.value(kStandardSpellingKey, false).toBool(),
            .listenOnly = settings.value(kListenOnlyKey, false).toBool()};
}

void StoreLearnerOptions(const LearnerOptions& options) {
    QSettings settings = Settings();
    StoreIfChanged(settings, kSpeakKey, options.speak);
    StoreIfChanged(settings, kStandardSpellingKey, options.standardSpelling);
    StoreIfChanged(settings, kListenOnlyKey, options.listenOnly);
}

bool NoSoundNoticeRemembered() {
    return Settings().value(kNoSoundNoticeKey, false).toBool();
}

void RememberNoSoundNotice(bool shown) {
    QSettings settings = Settings();
    StoreIfChanged(settings, kNoSoundNoticeKey, shown);
}

LearnerOptions Combined(const LearnerOptions& stored, const LearnerOptions& commandLine) {
    return {.speak = stored.speak || commandLine.speak,
            .standardSpelling = stored.standardSpelling || commandLine.standardSpelling,
            .listenOnly = stored.listenOnly || commandLine.listenOnly};
}

} // namespace tavro::learn
