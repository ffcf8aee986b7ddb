// The screen reader's speech settings as the program's voice takes them:
// read from Orca's own settings file (tests/learn/data holds one that Orca
// 43's settings manager wrote, its default voice at rate 80, pitch 6, gain
// 8) and mapped as Orca maps them for speech-dispatcher
// (speechdispatcherfactory.py: rate 2r - 98, pitch 20p - 90, volume
// 15g - 35, each clamped first to Orca's 0-99 or 0-9).
#include "learn/reader_speech.h"

#include <QByteArray>
#include <QFile>

#include <gtest/gtest.h>

#include <string>

namespace tavro::learn {
namespace {

std::string OrcasOwnFile() {
    QFile file(QStringLiteral(TAVRO_ORCA_SETTINGS));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << TAVRO_ORCA_SETTINGS;
    return file.readAll().toStdString();
}

TEST(ReaderSpeech, IsReadFromAFileOrcaWrote) {
    EXPECT_EQ(OrcaSpeechFrom(OrcasOwnFile()),
              (ReaderSpeech{.rate = 62, .pitch = 30, .volume = 85}));
}

struct SettingsText {
    const char* name;
    const char* json;
    ReaderSpeech expected;
};

void PrintTo(const SettingsText& row, std::ostream* out) {
    *out << row.name;
}

class OrcaSettings : public testing::TestWithParam<SettingsText> {};

TEST_P(OrcaSettings, GiveTheDefaultVoicesSettings) {
    EXPECT_EQ(OrcaSpeechFrom(GetParam().json), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, OrcaSettings,
    testing::Values(
        // Orca's own default voice sets nothing: the service's defaults hold.
        SettingsText{"NothingSet",
                     R"({"general": {"voices": {"default": {"established": false}}},
                         "profiles": {"default": {}}})",
                     {}},
        SettingsText{"GeneralOnly",
                     R"({"general": {"voices": {"default": {"rate": 50}}}})",
                     {.rate = 2, .pitch = std::nullopt, .volume = std::nullopt}},
        // The starting profile's voice over the general one.
        SettingsText{"StartingProfile",
                     R"({"general": {"startingProfile": ["Fast", "fast"],
                                     "voices": {"default": {"rate": 50}}},
                         "profiles": {"default": {"voices": {"default": {"rate": 20}}},
                                      "fast": {"voices": {"default": {"rate": 99,
                                               "average-pitch": 0, "gain": 0}}}}})",
                     {.rate = 100, .pitch = -90, .volume = -35}},
        // Out of Orca's ranges: clamped as Orca clamps them.
        SettingsText{"Clamped",
                     R"({"general": {"voices": {"default": {"rate": 150, "average-pitch": 12,
                                                            "gain": -3}}}})",
                     {.rate = 100, .pitch = 90, .volume = -35}},
        SettingsText{"NotJson", "rate=80", {}},
        SettingsText{"NotNumbers",
                     R"({"general": {"voices": {"default": {"rate": "80", "gain": null}}}})",
                     {}}),
    [](const testing::TestParamInfo<SettingsText>& info) { return std::string(info.param.name); });

ReaderSpeech AtRate(std::optional<int> rate) {
    return {.rate = rate, .pitch = std::nullopt, .volume = std::nullopt};
}

struct SpeedRow {
    ReaderSpeech reader;
    int speed;
    std::optional<int> rate;
};

TEST(RateBesideReader, StepsFromTheReadersRate) {
    const SpeedRow rows[] = {
        {AtRate(62), 0, 62},   {AtRate(62), -1, 18},    {AtRate(62), 1, 84},
        {AtRate(90), 1, 100},  {AtRate(-80), -1, -100}, {AtRate({}), 0, std::nullopt},
        {AtRate({}), -1, -44}, {AtRate({}), 1, 22},
    };
    for (const SpeedRow& row : rows) {
        EXPECT_EQ(RateBesideReader(row.reader, row.speed), row.rate)
            << row.reader.rate.value_or(-999) << " at " << row.speed;
    }
}

} // namespace
} // namespace tavro::learn
