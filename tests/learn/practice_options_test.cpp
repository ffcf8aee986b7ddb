// The practice options as the window menu stores them: read strictly, and
// only the key the menu changed written, after a fresh read of the file.
#include "learn/choices.h"
#include "learn/practice_options.h"
#include "learn/settings_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tavro::learn {
namespace {

class StoredPractice : public testing::Test {
  protected:
    StoredPractice() { qputenv("XDG_CONFIG_HOME", directory.path().toLocal8Bit()); }
    static QSettings File() {
        return {QString::fromStdString(SettingsPath()), QSettings::IniFormat};
    }
    QTemporaryDir directory;
};

struct StoredText {
    const char* text;
    std::optional<bool> flag;
    std::optional<int> upTo;
};

class StrictValues : public testing::TestWithParam<StoredText> {};

TEST_P(StrictValues, OnlyTheMenusOwnValuesCount) {
    const std::optional<int> flag = StrictValue(ChoiceType::Flag, GetParam().text);
    EXPECT_EQ(flag.has_value(), GetParam().flag.has_value()) << GetParam().text;
    if (flag && GetParam().flag) {
        EXPECT_EQ(*flag != 0, *GetParam().flag) << GetParam().text;
    }
    EXPECT_EQ(StrictValue(ChoiceType::Limit, GetParam().text), GetParam().upTo) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Texts, StrictValues,
                         testing::Values(StoredText{"true", true, {}}, StoredText{"1", true, {}},
                                         StoredText{"false", false, {}}, StoredText{"0", false, {}},
                                         StoredText{"TRUE", {}, {}}, StoredText{"yes", {}, {}},
                                         StoredText{" 1", {}, {}}, StoredText{"", {}, {}},
                                         StoredText{"10", {}, 10}, StoredText{"10000", {}, 10000},
                                         StoredText{"all", {}, 0}, StoredText{"50", {}, {}},
                                         StoredText{"010", {}, {}}, StoredText{"-10", {}, {}}));

TEST_F(StoredPractice, ValuesTheMenuNeverWritesCountAsOff) {
    {
        QSettings file = File();
        file.setValue(QStringLiteral("practice/steady"), QStringLiteral("yes"));
        file.setValue(QStringLiteral("practice/review"), QStringLiteral("1"));
        file.setValue(QStringLiteral("practice/upTo"), QStringLiteral("12"));
        file.setValue(QStringLiteral("practice/keepProgress"), QStringLiteral("2"));
    }
    EXPECT_EQ(StoredPracticeOptions(), (PracticeOptions{.review = true}));
}

// Another run changed another key after this one read the file: storing
// this run's change keeps it.
TEST_F(StoredPractice, StoringOneOptionWritesOnlyThatKey) {
    PracticeOptions mine = StoredPracticeOptions();
    File().setValue(QStringLiteral("practice/review"), QStringLiteral("true"));
    mine.upTo = 100;
    EXPECT_TRUE(StoreChoice(ChoiceOf(kPracticeChoices, &PracticeOptions::upTo), mine).Ok());
    const QSettings file = File();
    EXPECT_EQ(file.allKeys(),
              (QStringList{QStringLiteral("practice/review"), QStringLiteral("practice/upTo")}));
    EXPECT_EQ(StoredPracticeOptions(), (PracticeOptions{.upTo = 100, .review = true}));
}

// The practice keys go through the same checks as the learner's: a link in
// place of the settings file is never written through, and the learner is
// given the reason.
TEST_F(StoredPractice, NeverWritesThroughALink) {
    QFile target(directory.filePath(QStringLiteral("elsewhere.conf")));
    ASSERT_TRUE(target.open(QIODevice::WriteOnly));
    target.write("someone else's\nlines\n");
    target.close();
    ASSERT_TRUE(QDir().mkpath(directory.filePath(QStringLiteral("tavro"))));
    ASSERT_TRUE(QFile::link(target.fileName(), QString::fromStdString(SettingsPath())));

    const Status stored =
        StoreChoice(ChoiceOf(kPracticeChoices, &PracticeOptions::review), {.review = true});

    ASSERT_FALSE(stored.Ok());
    EXPECT_NE(stored.Error().message.find(SettingsPath()), std::string::npos)
        << stored.Error().message;
    ASSERT_TRUE(target.open(QIODevice::ReadOnly));
    EXPECT_EQ(target.readAll(), QByteArray("someone else's\nlines\n"));
}

// Storing what a missing key already stands for makes no file.
TEST_F(StoredPractice, StoringTheDefaultsWritesNoFile) {
    for (const PracticeChoice& choice : kPracticeChoices) {
        EXPECT_TRUE(StoreChoice(choice, {}).Ok()) << choice.stored.key;
    }
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(SettingsPath())));
}

TEST(PracticeOptions, TheCommandLineHoldsOverWhatIsStored) {
    const PracticeOptions stored{.upTo = 10, .steady = true};
    EXPECT_EQ(CombinedPractice(stored, {}), stored);
    EXPECT_EQ(CombinedPractice(stored, {.upTo = 500, .review = true}),
              (PracticeOptions{.upTo = 500, .steady = true, .review = true}));
}

} // namespace
} // namespace tavro::learn
