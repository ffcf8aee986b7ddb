// The learner's options: the command line for one run, and what the window
// menu stores with QSettings.
#include "learner_options.h"

#include <QCommandLineParser>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tavro::learn {
namespace {

struct CommandLineRow {
    QStringList arguments;
    LearnerOptions expected;
};

class CommandLine : public testing::TestWithParam<CommandLineRow> {};

TEST_P(CommandLine, TurnsOnExactlyTheOptionsGiven) {
    QCommandLineParser parser;
    AddLearnerOptions(parser);
    ASSERT_TRUE(parser.parse(QStringList{"tavro"} + GetParam().arguments));
    EXPECT_EQ(ReadLearnerOptions(parser), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Options, CommandLine,
    testing::Values(CommandLineRow{{}, {}}, CommandLineRow{{"--speak"}, {.speak = true}},
                    CommandLineRow{{"--standard-spelling"}, {.standardSpelling = true}},
                    CommandLineRow{{"--listen"}, {.listenOnly = true}},
                    CommandLineRow{{"--listen", "--standard-spelling", "--speak"},
                                   {.speak = true, .standardSpelling = true, .listenOnly = true}}));

TEST(LearnerOptions, ListeningOnlySpeaks) {
    EXPECT_FALSE(LearnerOptions{}.Speaks());
    EXPECT_TRUE(LearnerOptions{.listenOnly = true}.Speaks());
    EXPECT_FALSE(LearnerOptions{.standardSpelling = true}.Speaks());
}

TEST(LearnerOptions, TheCommandLineAddsToWhatIsStored) {
    EXPECT_EQ(Combined({.speak = true}, {.standardSpelling = true}),
              (LearnerOptions{.speak = true, .standardSpelling = true}));
    EXPECT_EQ(Combined({.listenOnly = true}, {}), (LearnerOptions{.listenOnly = true}));
}

class StoredOptions : public testing::Test {
  protected:
    StoredOptions() {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, directory.path());
    }
    [[nodiscard]] bool Empty() const {
        return QDir(directory.path())
            .isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }
    QTemporaryDir directory;
};

TEST_F(StoredOptions, ReadingAndStoringWhatIsAlreadyThereWritesNoFile) {
    EXPECT_EQ(StoredLearnerOptions(), LearnerOptions{});
    StoreLearnerOptions({});
    EXPECT_TRUE(Empty());
}

TEST_F(StoredOptions, AStoredOptionIsReadBack) {
    const LearnerOptions chosen{.standardSpelling = true, .listenOnly = true};
    StoreLearnerOptions(chosen);
    EXPECT_FALSE(Empty());
    EXPECT_EQ(StoredLearnerOptions(), chosen);
    StoreLearnerOptions({});
    EXPECT_EQ(StoredLearnerOptions(), LearnerOptions{});
}

} // namespace
} // namespace tavro::learn
