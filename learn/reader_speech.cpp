#include "learn/reader_speech.h"

#include "engine/xdg_home.h"
#include "learn/desktop_voice.h"

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace tavro::learn {
namespace {

// Orca's own mapping of its voice settings to speech-dispatcher's
// (speechdispatcherfactory.py: _set_rate, _set_pitch, _set_volume).
int OrcaRate(double rate) {
    return static_cast<int>(2 * std::clamp(rate, 0.0, 99.0) - 98);
}
int OrcaPitch(double pitch) {
    return static_cast<int>(20 * std::clamp(pitch, 0.0, 9.0) - 90);
}
int OrcaVolume(double gain) {
    return static_cast<int>(15 * std::clamp(gain, 0.0, 9.0) - 35);
}

std::optional<int> Mapped(const QJsonObject& voice, const char* key, int (*map)(double)) {
    const QJsonValue value = voice.value(QLatin1String(key));
    return value.isDouble() ? std::optional(map(value.toDouble())) : std::nullopt;
}

// A profile's default voice where the profile sets one, else the general one.
QJsonObject DefaultVoice(const QJsonObject& settings) {
    const QJsonObject general = settings.value(QLatin1String("general")).toObject();
    const QJsonArray starting = general.value(QLatin1String("startingProfile")).toArray();
    const QString profileName =
        starting.size() >= 2 ? starting.at(1).toString() : QStringLiteral("default");
    const QJsonObject profile =
        settings.value(QLatin1String("profiles")).toObject().value(profileName).toObject();
    const QJsonObject& source = profile.contains(QLatin1String("voices")) ? profile : general;
    return source.value(QLatin1String("voices"))
        .toObject()
        .value(QLatin1String("default"))
        .toObject();
}

} // namespace

ReaderSpeech OrcaSpeechFrom(std::string_view settingsText) {
    const QJsonDocument document = QJsonDocument::fromJson(
        QByteArray(settingsText.data(), static_cast<qsizetype>(settingsText.size())));
    if (!document.isObject()) {
        return {};
    }
    const QJsonObject voice = DefaultVoice(document.object());
    return {.rate = Mapped(voice, "rate", OrcaRate),
            .pitch = Mapped(voice, "average-pitch", OrcaPitch),
            .volume = Mapped(voice, "gain", OrcaVolume)};
}

std::string OrcaSettingsPath() {
    const Result<std::string> data = XdgHomeFolder(XdgHome::kData);
    return data ? *data + "/orca/user-settings.conf" : std::string();
}

ReaderSpeech ReaderSpeechNow() {
    const std::string path = OrcaSettingsPath();
    if (path.empty()) {
        return {};
    }
    QFile file(QString::fromStdString(path));
    // A settings file of Orca's is a few kilobytes; a larger one is not its.
    constexpr qint64 kMostRead = 1 << 20;
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMostRead) {
        return {};
    }
    const QByteArray text = file.read(kMostRead);
    return OrcaSpeechFrom(
        std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
}

std::optional<int> RateBesideReader(const ReaderSpeech& reader, int speed) {
    if (speed == 0) {
        return reader.rate;
    }
    return std::clamp(reader.rate.value_or(0) + DesktopRate(speed), -100, 100);
}

} // namespace tavro::learn
