// What the window menu stores when other windows store too, and when the
// settings file cannot be written: the learner's choices, with real events.
#include "app/quiz_app.h"
#include "learn/choices.h"
#include "learn/learner_options.h"
#include "learn/settings_file.h"
#include "res/resource.h"
#include "tests/support/quiz_driver.h"
#include "tests/support/ui_script.h"
#include "ui/learner.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tavro::test {
namespace {

const QString kStandardItem = QStringLiteral("S&tandard spelling");
const QString kListenItem = QStringLiteral("&Listen only");

// Says nothing, so that turning speech on brings no "no sound" box.
class SilentSpeaker : public learn::Speaker {
  public:
    void Speak(int, std::string_view) override {}
    void SpeakWords(int, std::string_view) override {}
    void Stop() override {}
    void SetRate(int /*rate*/) override {}
};

class LearnerStore : public testing::Test {
  protected:
    LearnerStore() {
        qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
        application.SetSpeakerFactory(
            []() -> std::unique_ptr<learn::Speaker> { return std::make_unique<SilentSpeaker>(); });
    }

    void ThenChooseItem(const QString& item) {
        script.Then("the quiz", ActiveQuizWindow,
                    [] { PressKey(Control(IDC_ANSWER), Qt::Key_F10, Qt::ShiftModifier); });
        script.Then("the window menu", MenuOpen, [item] { ClickMenuItem(item); });
    }

    // The last items chosen hold for the run, whatever the file made of
    // them; then the quiz ends.
    void ThenSeeBothCheckedAndEnd() {
        script.Then("the quiz", ActiveQuizWindow,
                    [] { PressKey(Control(IDC_ANSWER), Qt::Key_F10, Qt::ShiftModifier); });
        script.Then("the window menu", MenuOpen, [] {
            EXPECT_EQ(CheckedItems(), (std::vector<QString>{QStringLiteral("&Speak each number"),
                                                            kStandardItem, kListenItem}));
            QApplication::activePopupWidget()->close();
        });
        ThenEndWithEscape(script);
        RunWithScript(script);
        EXPECT_TRUE(script.Finished());
    }

    QTemporaryDir settings;
    CQuizApp application;
    UiScript script;
};

// Another window stores its choice while this one runs: this window's next
// choice keeps it, where a copy read at start would have written it back.
TEST_F(LearnerStore, AChoiceStoredByAnotherWindowMeanwhileIsKept) {
    ThenChooseItem(kStandardItem);
    script.Then("the quiz", ActiveQuizWindow, [] {
        // The other window turns speaking on.
        EXPECT_TRUE(learn::StoreSetting("learner/speak", true).Ok());
    });
    ThenChooseItem(kStandardItem);
    ThenChooseItem(kStandardItem);
    ThenEndWithEscape(script);
    RunWithScript(script);
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(learn::StoredLearnerOptions(),
              (learn::LearnerOptions{.speak = true, .standardSpelling = true}));
}

// The settings file is a link to someone's file: the choice holds for the
// run, the learner is told once why it cannot be remembered, and the file
// linked to is untouched.
TEST_F(LearnerStore, AChoiceThatCannotBeStoredHoldsForTheRunAndIsExplainedOnce) {
    const QString target = settings.path() + QStringLiteral("/someone-elses");
    {
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("user:x:1000:1000::/home/user:/bin/sh\n");
    }
    const QString path = settings.path() + QStringLiteral("/tavro/tavro.conf");
    QDir().mkpath(settings.path() + QStringLiteral("/tavro"));
    ASSERT_TRUE(QFile::link(target, path));

    std::vector<ShownBox> boxes;
    const auto noteBox = [&boxes] {
        boxes.push_back(Describe(*ActiveMessageBox()));
        QTest::mouseClick(ActiveMessageBox()->button(QMessageBox::Ok), Qt::LeftButton);
    };
    ThenChooseItem(kStandardItem);
    script.Then("the message", ActiveMessageBox, noteBox);
    ThenChooseItem(kListenItem);
    ThenSeeBothCheckedAndEnd();

    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].text,
              QStringLiteral("Your choice holds for this run, but it cannot be remembered: ") +
                  path + QStringLiteral(" is a symbolic link."));
    EXPECT_EQ(boxes[0].buttons, std::vector<QString>{QStringLiteral("OK")});
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("user:x:1000:1000::/home/user:/bin/sh\n"));
}

// A settings file too large to read: what it holds (here Keep my progress)
// is not used, the learner is told once over the window why, and not again
// when a choice made then cannot be remembered; the file is left as it was.
TEST_F(LearnerStore, ASettingsFileTooLargeToReadIsSaidOnceOverTheWindow) {
    const QString path = settings.path() + QStringLiteral("/tavro/tavro.conf");
    QDir().mkpath(settings.path() + QStringLiteral("/tavro"));
    const QByteArray bytes = "[practice]\nkeepProgress=true\n" + QByteArray(70 * 1024, '\n');
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    std::vector<ShownBox> boxes;
    const auto noteBox = [&boxes] {
        boxes.push_back(Describe(*ActiveMessageBox()));
        QTest::mouseClick(ActiveMessageBox()->button(QMessageBox::Ok), Qt::LeftButton);
    };
    script.Then("the message", ActiveMessageBox, noteBox);
    ThenChooseItem(kStandardItem);
    ThenChooseItem(kListenItem);
    ThenSeeBothCheckedAndEnd();

    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].text, QStringLiteral("Your stored choices are not used, and choices made "
                                            "now cannot be remembered: ") +
                                 path + QStringLiteral(" is larger than 64 KiB."));
    EXPECT_EQ(boxes[0].buttons, std::vector<QString>{QStringLiteral("OK")});
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), bytes);
}

} // namespace
} // namespace tavro::test
