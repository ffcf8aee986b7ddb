// The learner's options as the window menu stores them with QSettings.
#include "learn/learner_options.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tavro::learn {
namespace {

class StoredOptions : public testing::Test {
  protected:
    // The folder member exists before this body runs, so the settings path points into it before a
    // test reads or stores anything.
    StoredOptions() { qputenv("XDG_CONFIG_HOME", directory.path().toLocal8Bit()); }
    [[nodiscard]] bool Empty() const {
        // Hidden entries count too, so even a dot file left behind would show.
        return QDir(directory.path())
            .isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }
    QTemporaryDir directory;
};

TEST_F(StoredOptions, ReadingAndStoringWhatIsAlreadyThereWritesNoFile) {
    EXPECT_EQ(StoredLearnerOptions(), LearnerOptions{});
    EXPECT_TRUE(StoreLearnerOptions({}).Ok());
    EXPECT_TRUE(Empty());
}

TEST_F(StoredOptions, AStoredOptionIsReadBack) {
    const LearnerOptions chosen{.standardSpelling = true, .listenOnly = true};
    EXPECT_TRUE(StoreLearnerOptions(chosen).Ok());
    EXPECT_FALSE(Empty());
    EXPECT_EQ(StoredLearnerOptions(), chosen);
    // Storing the defaults over set options must turn both off again, although the same call on an
    // empty folder writes nothing.
    EXPECT_TRUE(StoreLearnerOptions({}).Ok());
    EXPECT_EQ(StoredLearnerOptions(), LearnerOptions{});
}

} // namespace
} // namespace tavro::learn
