// The stored choices through their rows: each under the group and key that
// learners' files already hold, in the same words, and read back strictly.
#include "learn/choices.h"
#include "learn/settings_file.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace tavro::learn {
namespace {

class StoredChoices : public testing::Test {
  protected:
    StoredChoices() { qputenv("XDG_CONFIG_HOME", directory.path().toLocal8Bit()); }
    static QByteArray FileBytes() {
        QFile file(QString::fromStdString(SettingsPath()));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QTemporaryDir directory;
};

// A choice made, and the line the file must then hold.
struct KeyRow {
    const char* name;
    std::function<Status()> store;
    std::function<bool()> readsBack;
    const char* key;
    const char* text;
};

void PrintTo(const KeyRow& row, std::ostream* out) {
    *out << row.name;
}

const KeyRow kKeys[] = {
    {"Speak", [] { return StoreLearnerOptions({.speak = true}); },
     [] { return StoredLearnerOptions() == LearnerOptions{.speak = true}; }, "learner/speak",
     "true"},
    {"StandardSpelling", [] { return StoreLearnerOptions({.standardSpelling = true}); },
     [] { return StoredLearnerOptions() == LearnerOptions{.standardSpelling = true}; },
     "learner/standardSpelling", "true"},
    {"ListenOnly", [] { return StoreLearnerOptions({.listenOnly = true}); },
     [] { return StoredLearnerOptions() == LearnerOptions{.listenOnly = true}; },
     "learner/listenOnly", "true"},
    {"SpeechRate", [] { return StoreLearnerOptions({.speechRate = -1}); },
     [] { return StoredLearnerOptions() == LearnerOptions{.speechRate = -1}; },
     "learner/speechRate", "slow"},
    {"ReaderOwnVoice", [] { return StoreLearnerOptions({.readerOwnVoice = true}); },
     [] { return StoredLearnerOptions() == LearnerOptions{.readerOwnVoice = true}; },
     "learner/readerOwnVoice", "true"},
    {"NoSoundNotice",
     [] {
         RememberNoSoundNotice(true);
         return Status();
     },
     [] { return NoSoundNoticeRemembered(); }, "learner/noSoundNoticeShown", "true"},
    {"UpTo",
     [] { return StoreChoice(ChoiceOf(kPracticeChoices, &PracticeOptions::upTo), {.upTo = 1000}); },
     [] { return StoredPracticeOptions() == PracticeOptions{.upTo = 1000}; }, "practice/upTo",
     "1000"},
    {"Steady",
     [] {
         return StoreChoice(ChoiceOf(kPracticeChoices, &PracticeOptions::steady), {.steady = true});
     },
     [] { return StoredPracticeOptions() == PracticeOptions{.steady = true}; }, "practice/steady",
     "true"},
    {"Review",
     [] {
         return StoreChoice(ChoiceOf(kPracticeChoices, &PracticeOptions::review), {.review = true});
     },
     [] { return StoredPracticeOptions() == PracticeOptions{.review = true}; }, "practice/review",
     "true"},
    {"KeepProgress",
     [] {
         return StoreChoice(ChoiceOf(kPracticeChoices, &PracticeOptions::keepProgress),
                            {.keepProgress = true});
     },
     [] { return StoredPracticeOptions() == PracticeOptions{.keepProgress = true}; },
     "practice/keepProgress", "true"},
};

class ChoiceKeys : public StoredChoices, public testing::WithParamInterface<KeyRow> {};

// Files on learners' machines hold these keys: a choice renamed or stored in
// other words would be forgotten at the next start.
TEST_P(ChoiceKeys, AreStoredUnderTheKeysAndWordsFilesHold) {
    ASSERT_TRUE(GetParam().store().Ok());
    const QSettings file(QString::fromStdString(SettingsPath()), QSettings::IniFormat);
    EXPECT_EQ(file.allKeys(), QStringList{QString::fromLatin1(GetParam().key)});
    EXPECT_EQ(file.value(QString::fromLatin1(GetParam().key)).toString(),
              QString::fromLatin1(GetParam().text));
    EXPECT_TRUE(GetParam().readsBack());
}

INSTANTIATE_TEST_SUITE_P(Choices, ChoiceKeys, testing::ValuesIn(kKeys),
                         [](const testing::TestParamInfo<KeyRow>& info) {
                             return std::string(info.param.name);
                         });

// A speed is one of three words, as written; anything else is no speed and
// reads as the normal one.
TEST(SpeechRates, AreReadStrictly) {
    const struct {
        const char* text;
        std::optional<int> rate;
    } rows[] = {{"slow", -1},           {"normal", 0},          {"fast", 1},
                {"Fast", std::nullopt}, {"-1", std::nullopt},   {"1", std::nullopt},
                {"", std::nullopt},     {"fast ", std::nullopt}};
    for (const auto& row : rows) {
        EXPECT_EQ(StrictValue(ChoiceType::Rate, row.text), row.rate) << row.text;
    }
}

// What a person wrote in another spelling of the same value is left as it
// is; what is not a value at all is repaired by the next store.
TEST_F(StoredChoices, AnotherSpellingOfTheValueIsKeptAndANonValueRepaired) {
    const PracticeChoice& steady = ChoiceOf(kPracticeChoices, &PracticeOptions::steady);
    const PracticeChoice& upTo = ChoiceOf(kPracticeChoices, &PracticeOptions::upTo);
    {
        QSettings file(QString::fromStdString(SettingsPath()), QSettings::IniFormat);
        file.setValue(QStringLiteral("practice/steady"), QStringLiteral("1"));
        file.setValue(QStringLiteral("practice/upTo"), QStringLiteral("010"));
    }
    const QByteArray before = FileBytes();
    ASSERT_TRUE(StoreChoice(steady, {.steady = true}).Ok());
    EXPECT_EQ(FileBytes(), before);
    ASSERT_TRUE(StoreChoice(upTo, {.upTo = 10}).Ok());
    EXPECT_TRUE(FileBytes().contains("upTo=10\n")) << FileBytes().constData();
    EXPECT_TRUE(FileBytes().contains("steady=1\n")) << FileBytes().constData();
    EXPECT_EQ(StoredPracticeOptions(), (PracticeOptions{.upTo = 10, .steady = true}));
}

} // namespace
} // namespace tavro::learn
