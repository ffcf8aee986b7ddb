// The learner's options: how one run's options combine with what the window
// menu stores with QSettings.
#include "learner_options.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tavro::learn {
namespace {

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
