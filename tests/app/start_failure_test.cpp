// A picture that cannot be loaded stops the quiz dialog's start-up: its
// message comes first, no later step runs, and the program ends with a
// failure status.
#include "app/quiz_app.h"
#include "res/module.h"
#include "res/pictures.h"
#include "res/resource.h"
#include "tests/support/program_resources.h"
#include "tests/support/quiz_driver.h"
#include "tests/support/ui_script.h"

#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

namespace tavro::test {
namespace {

// The program's resources, except that one named bitmap cannot be loaded.
// Every bitmap asked for is noted, in order.
class FailingBitmapModule final : public ProgramResources {
  public:
    explicit FailingBitmapModule(std::string failing) : failing_(std::move(failing)) {}

    using ProgramResources::LoadBitmap;
    [[nodiscard]] QImage LoadBitmap(std::string_view name) const override {
        requested.emplace_back(name);
        return name == failing_ ? QImage() : ProgramResources::LoadBitmap(name);
    }

    mutable std::vector<std::string> requested;

  private:
    std::string failing_;
};

struct FailureRow {
    const char* bitmap;
    const char* message;
};

void PrintTo(const FailureRow& row, std::ostream* out) {
    *out << row.bitmap;
}

// In the order the start-up loads them.
const FailureRow kFailures[] = {
    {"UP", "Failed to load an UP arrow bitmap on a button under the flags.\n"},
    {"SCORE2", "Failed to load SCORE bitmap for button.\n"},
    {"QUIT2", "Failed to load QUIT bitmap for button.\n"},
    {"ART", "Failed to load cup bitmap for ART button.\n"},
    {"LINE2", "Failed to load line bitmap for IDC_LINE2 separator.\n"},
    {"DIREC", "Failed to load bitmap for directions to user.\n"},
};

struct ButtonRow {
    int id;
    const char* bitmap;
};

const ButtonRow kButtonsInLoadOrder[] = {
    {IDC_ARROW_ENGLISH, "UP"}, {IDC_ARROW_PORTUGUESE, "UP"}, {IDC_SCORE, "SCORE2"},
    {IDC_QUIT, "QUIT2"},       {IDC_GENERAL_HELP, "ART"},    {IDC_LINE2, "LINE2"},
    {IDC_DIRECTIONS, "DIREC"},
};

class StartFailure : public testing::TestWithParam<FailureRow> {
  protected:
    FailingBitmapModule module{GetParam().bitmap};
    CQuizApp application{module};
    UiScript script;
};

TEST_P(StartFailure, ShowsTheStepsMessageFirstThenEndsWithAFailureStatus) {
    std::vector<ShownBox> boxes;
    bool dialogShownBeforeTheBox = true;
    std::vector<bool> sizedToPicture;
    script.Then("the failure message", ActiveMessageBox, [&] {
        boxes.push_back(Describe(*ActiveMessageBox()));
        dialogShownBeforeTheBox = QuizDialog()->GetSafeHwnd()->isVisible();
        for (const ButtonRow& button : kButtonsInLoadOrder) {
            const QSize picture = res::BitmapByName(button.bitmap).size();
            sizedToPicture.push_back(Control(button.id)->size() == picture);
        }
        QTest::keyClick(ActiveMessageBox(), Qt::Key_Return);
    });
    script.Start();

    EXPECT_EQ(tk::AfxRunApplication(), EXIT_FAILURE);

    EXPECT_TRUE(script.Finished());
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].text, QString::fromLatin1(GetParam().message));
    EXPECT_EQ(boxes[0].icon, QMessageBox::NoIcon);
    EXPECT_EQ(boxes[0].buttons, std::vector<QString>{QStringLiteral("OK")});
    EXPECT_EQ(boxes[0].background, QColor(220, 220, 220));
    EXPECT_FALSE(dialogShownBeforeTheBox);
    EXPECT_EQ(tk::AfxGetApp()->m_pMainWnd, nullptr);
    // The buttons loaded before the failing one are attached and sized; the
    // failing one and every later one are not.
    const std::string failing = GetParam().bitmap;
    const auto failingButton =
        std::find_if(std::begin(kButtonsInLoadOrder), std::end(kButtonsInLoadOrder),
                     [&](const ButtonRow& row) { return row.bitmap == failing; });
    const auto failingIndex =
        static_cast<std::size_t>(failingButton - std::begin(kButtonsInLoadOrder));
    for (std::size_t index = 0; index < sizedToPicture.size(); ++index) {
        EXPECT_EQ(sizedToPicture[index], index < failingIndex) << kButtonsInLoadOrder[index].bitmap;
    }
    // Nothing is loaded after the failing picture.
    ASSERT_FALSE(module.requested.empty());
    EXPECT_EQ(module.requested.back(), failing);
}

INSTANTIATE_TEST_SUITE_P(EachPicture, StartFailure, testing::ValuesIn(kFailures),
                         [](const testing::TestParamInfo<FailureRow>& info) {
                             return std::string(info.param.bitmap);
                         });

} // namespace
} // namespace tavro::test
