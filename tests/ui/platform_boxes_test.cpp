// The quiz's boxes as the desktop's own dialogs look: the text of a box
// without an icon as far from the left edge as from the right, and icons on
// the buttons only where the platform's dialogs carry them. Run under Qt's
// offscreen platform, and on a real X server under each platform theme, with
// TAVRO_EXPECT_BUTTON_ICONS saying whether that desktop's dialogs show them.
#include "app/quiz_app.h"
#include "progress/progress_module.h"
#include "res/resource.h"
#include "tests/progress/stored_days.h"
#include "tests/support/quiz_driver.h"
#include "tests/support/ui_script.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace tavro::test {
namespace {

struct Margins {
    int left = -1;
    int right = -1;
};

// Where the box's text starts and how far its longest line ends from the
// box's right edge.
Margins TextMargins(const QMessageBox& box) {
    const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (label == nullptr) {
        return {};
    }
    const QPoint start = label->mapTo(&box, label->contentsRect().topLeft());
    const int width =
        label->fontMetrics().boundingRect(QRect(), Qt::TextExpandTabs, label->text()).width();
    return {start.x(), box.width() - (start.x() + width)};
}

// Whether buttons are expected to carry icons here, if the run says.
std::optional<bool> ExpectedButtonIcons() {
    const char* expected = std::getenv("TAVRO_EXPECT_BUTTON_ICONS");
    if (expected == nullptr) {
        return std::nullopt;
    }
    return std::string(expected) == "1";
}

class PlatformBoxes : public testing::Test {
  protected:
    PlatformBoxes() {
        qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
        qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
        application.SetProgressModule(tavro_progress_module());
    }
    ~PlatformBoxes() override { qunsetenv("XDG_DATA_HOME"); }

    void Run() {
        ThenEndWithEscape(script);
        ASSERT_EQ(RunWithScript(script), 0);
    }

    // Clicks a control of the quiz, then, once its box is up and active (a
    // box is shown before its last layout on some themes), notes what `look`
    // reads of it and presses `press`.
    void ThenBoxOf(int control, QMessageBox::StandardButton press,
                   std::function<void(QMessageBox&)> look) {
        script.Then("the quiz", ActiveQuizWindow, [control] { ClickControl(control); });
        const auto boxActive = [] {
            return ActiveMessageBox() != nullptr && ActiveMessageBox()->isActiveWindow();
        };
        script.Then("the box, active", boxActive, [press, look] {
            QMessageBox& box = *ActiveMessageBox();
            look(box);
            QTest::mouseClick(box.button(press), Qt::LeftButton);
        });
    }

    QTemporaryDir settings;
    QTemporaryDir data;
    CQuizApp application;
    UiScript script;
};

TEST_F(PlatformBoxes, HelpsTextIsAsFarFromTheLeftEdgeAsFromTheRight) {
    Margins margins;
    ThenBoxOf(IDC_GENERAL_HELP, QMessageBox::Ok,
              [&margins](QMessageBox& box) { margins = TextMargins(box); });
    Run();
    ASSERT_GE(margins.left, 0);
    EXPECT_NEAR(margins.left, margins.right, 2)
        << "left " << margins.left << ", right " << margins.right;
    // The box's own margin, not an indent for a missing icon.
    EXPECT_LE(margins.left, 16);
}

TEST_F(PlatformBoxes, ButtonsCarryIconsOnlyWhereThePlatformsDialogsDo) {
    const std::optional<bool> icons = ExpectedButtonIcons();
    if (!icons.has_value()) {
        GTEST_SKIP() << "TAVRO_EXPECT_BUTTON_ICONS is not set for this desktop";
    }
    std::vector<std::pair<QString, bool>> seen;
    const auto note = [&seen](QMessageBox& box) {
        for (QAbstractButton* button : box.buttons()) {
            seen.emplace_back(button->text(), !button->icon().isNull());
        }
    };
    ThenBoxOf(IDC_GENERAL_HELP, QMessageBox::Ok, note);
    ThenBoxOf(IDC_QUIT, QMessageBox::No, note);
    // My progress, over a day of answers, and its Close button.
    ASSERT_EQ(progress::StoreDays(data.filePath(QStringLiteral("tavro/progress.sqlite")), kGerman,
                                  {{QDate::currentDate(), 2, 1}})
                  .toStdString(),
              "");
    ThenChooseMenuPath(script, {QStringLiteral("&Practice"), QStringLiteral("My p&rogress\u2026")});
    script.Then(
        "My progress", [] { return ActiveDialogTitled(QStringLiteral("My progress")); },
        [&seen] {
            QDialog* window = ActiveDialogTitled(QStringLiteral("My progress"));
            for (auto* buttons : window->findChildren<QDialogButtonBox*>()) {
                // Its own Export button has no standard icon anywhere.
                for (QAbstractButton* button : buttons->buttons()) {
                    if (buttons->standardButton(button) != QDialogButtonBox::NoButton) {
                        seen.emplace_back(button->text(), !button->icon().isNull());
                    }
                }
            }
            window->reject();
        });
    Run();
    ASSERT_EQ(seen.size(), 4U);
    for (const auto& [text, hasIcon] : seen) {
        EXPECT_EQ(hasIcon, *icons) << text.toStdString();
    }
}

} // namespace
} // namespace tavro::test
