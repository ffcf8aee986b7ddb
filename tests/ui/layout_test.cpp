// Where the dialogs' controls stand, in pixels, and what the quiz dialog's
// client area holds.
#include "app/quiz_app.h"
#include "engine/drill.h"
#include "res/module.h"
#include "res/resource.h"
#include "speller/speller.h"
#include "tests/support/per_language.h"
#include "tests/support/quiz_driver.h"
#include "tests/support/quiz_screen.h"
#include "tests/support/ui_script.h"
#include "toolkit/cp1252.h"
#include "ui/quiz_layout.h"
#include "ui/quiz_paint.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

namespace tavro::test {
namespace {

class Layout : public testing::Test {
  protected:
    void Run() {
        ThenEndWithEscape(script);
        RunWithScript(script);
        EXPECT_TRUE(script.Finished());
    }

    CQuizApp application;
    UiScript script;
};

QWidget* StaticText(const QString& text) {
    for (QLabel* label : QuizDialog()->GetSafeHwnd()->findChildren<QLabel*>()) {
        if (label->text() == text) {
            return label;
        }
    }
    return nullptr;
}

// Room left on the right of the longest question.
constexpr int kMargin = 8;

struct PlacedControl {
    const char* name;
    int id; // 0: the static text, -1: the group box
    QRect rect;
};

// The template mapped with base units of 7 x 16 pixels; the picture buttons
// then take their pictures' sizes.
const PlacedControl kPlacedControls[] = {
    {"English", IDC_LANG_ENGLISH, {75, 172, 69, 20}},
    {"Portugues", IDC_LANG_PORTUGUESE, {347, 198, 78, 20}},
    {"static text", 0, {11, 288, 126, 22}},
    {"answer box", IDC_ANSWER, {142, 288, 177, 24}},
    {"focus button", IDC_FOCUS, {341, 290, 55, 30}},
    {"group box", -1, {5, 148, 504, 78}},
    {"Help", IDC_GENERAL_HELP, {427, 286, 73, 72}},
    {"Score", IDC_SCORE, {142, 320, 168, 32}},
    {"Exit", IDC_QUIT, {417, 396, 71, 31}},
    {"directions", IDC_DIRECTIONS, {4, 60, 505, 84}},
    {"separator", IDC_LINE2, {0, 360, 720, 6}},
};

TEST_F(Layout, ControlsStandWhereTheTemplatePutsThem) {
    script.Then("the quiz dialog", ActiveQuizWindow, [] {
        for (const PlacedControl& placed : kPlacedControls) {
            const QWidget* control = placed.id > 0 ? Control(placed.id)
                                     : placed.id == 0
                                         ? StaticText(QStringLiteral("What is the number?"))
                                         : QuizDialog()->GetSafeHwnd()->findChild<QGroupBox*>();
            ASSERT_NE(control, nullptr) << placed.name;
            EXPECT_EQ(control->geometry(), placed.rect) << placed.name;
        }
    });
    Run();
}

// Each arrow stands at its template place, under its own flag.
TEST_F(Layout, EachArrowStandsUnderItsOwnFlag) {
    script.Then("the quiz dialog", ActiveQuizWindow, [] {
        constexpr auto kArrowX = OnePerLanguage({25, 88, 156, 221, 285, 352, 417, 480});
        for (int language = 0; language < kLanguageCount; ++language) {
            const QRect arrow = Control(ArrowOf(language))->geometry();
            EXPECT_EQ(arrow, QRect(kArrowX[static_cast<std::size_t>(language)], 38, 20, 20))
                << language;
            const int flagLeft = layout::FlagLeftOf(language);
            EXPECT_GE(arrow.left(), flagLeft) << language;
            EXPECT_LE(arrow.right(), flagLeft + layout::kFlagWidth - 1) << language;
        }
    });
    Run();
}

TEST_F(Layout, TheAboutBoxHasItsTemplateSize) {
    const QString title = QStringLiteral("About Tavro");
    script.Then("the quiz dialog", ActiveQuizWindow,
                [] { ClickRight(QuizDialog()->GetSafeHwnd(), QPoint(540, 20)); });
    script.Then(
        "the window menu", [] { return !ShownMenu().empty(); },
        [] { ClickMenuItem(QStringLiteral("&About Tavro")); });
    script.Then(
        "the About box", [title] { return ActiveDialogTitled(title); },
        [title] {
            QDialog* about = ActiveDialogTitled(title);
            EXPECT_EQ(about->size(), QSize(329, 122));
            // Each line of text fits its control on one line.
            for (const QLabel* label : about->findChildren<QLabel*>()) {
                const int width = label->fontMetrics().horizontalAdvance(label->text());
                EXPECT_LE(width, label->width()) << label->text().toStdString();
            }
            PressKey(QApplication::focusWidget(), Qt::Key_Escape);
        });
    script.Then("back in the quiz", ActiveQuizWindow, [] {});
    Run();
}

// The client area is the template's 516 x 444 pixels, widened so that the
// longest question of every language, in the question's own font, ends
// inside it with a margin.
TEST_F(Layout, TheLongestQuestionOfEveryLanguageShowsWhole) {
    script.Then("the quiz dialog", ActiveQuizWindow, [] {
        const QRect client = QuizDialog()->GetClientRect();
        EXPECT_EQ(client.size(), QSize(layout::kClientWidth, 444));
        EXPECT_TRUE(client.contains(QRect(0, 0, layout::kPaintedRight, layout::kPaintedBottom)));
        PaintTools tools;
        tools.Load(&res::ProgramModule());
        const QFontMetrics metrics(tools.Font(FontRole::Question).Font());
        for (int language = 0; language < kLanguageCount; ++language) {
            const int largest = LargestNumberIn(static_cast<Language>(language));
            int widest = 0;
            int widestNumber = 0;
            for (int number = 0; number <= largest; ++number) {
                const std::string words = Spelled(language, std::to_string(number));
                const int width = metrics.horizontalAdvance(tk::DecodeCp1252(words).trimmed());
                if (width > widest) {
                    widest = width;
                    widestNumber = number;
                }
            }
            EXPECT_LE(layout::kQuestionX + widest + kMargin, client.width())
                << LanguageName(language) << " " << widestNumber << ": " << widest << " px";
        }
    });
    Run();
}

// Every line of the painted blocks, as the paint draws it and screen readers
// are told: text, font, top-left corner and colours, in drawing order.
struct DescribedLine {
    std::string text; // "" for a run of blanks
    FontRole font;
    QPoint at;
    tk::COLORREF colour; // ink; none for a run of blanks
};

std::vector<DescribedLine> Lines(const PaintedBlock& block) {
    std::vector<DescribedLine> lines;
    for (const PaintedLine& line : block) {
        EXPECT_EQ(line.background, tk::RGB(220, 220, 220)) << line.text;
        EXPECT_EQ(line.wipes, line.text.find_first_not_of(' ') == std::string_view::npos);
        lines.push_back({line.wipes ? std::string() : std::string(line.text), line.font, line.at,
                         line.wipes ? 0 : line.colour});
    }
    return lines;
}

bool operator==(const DescribedLine& a, const DescribedLine& b) {
    return a.text == b.text && a.font == b.font && a.at == b.at && a.colour == b.colour;
}

void PrintTo(const DescribedLine& line, std::ostream* out) {
    *out << "'" << line.text << "' at " << line.at.x() << "," << line.at.y();
}

TEST(PaintedBlocks, StandWhereTheQuizHasAlwaysPaintedThem) {
    using enum FontRole;
    constexpr tk::COLORREF kBlue = tk::RGB(0, 0, 150);
    EXPECT_EQ(Lines(DescribeQuestion("Zwei")), (std::vector<DescribedLine>{
                                                   {"", Question, {25, 240}, 0},
                                                   {"Zwei", Question, {25, 240}, kBlue},
                                               }));
    const std::vector<DescribedLine> wipes = {{"", Headline, {125, 380}, 0},
                                              {"", Headline, {125, 400}, 0},
                                              {"", Headline, {125, 420}, 0}};
    FeedbackState feedback;
    feedback.scoreLine.Assign("[0 : 1]  (Overall: 0.00%)");
    feedback.correctAnswerLine.Assign("The correct answer was 2");
    EXPECT_EQ(Lines(DescribeFeedback(feedback, "Zwei")), wipes);

    feedback.result = FeedbackResult::Wrong;
    std::vector<DescribedLine> wrong = wipes;
    wrong.insert(wrong.end(), {{"Sorry.     ", Headline, {25, 380}, tk::RGB(128, 0, 128)},
                               {"Zwei", Detail, {125, 380}, 0},
                               {"The correct answer was 2", Detail, {125, 400}, 0},
                               {"[0 : 1]  (Overall: 0.00%)", Detail, {125, 420}, 0}});
    EXPECT_EQ(Lines(DescribeFeedback(feedback, "Zwei")), wrong);

    feedback.result = FeedbackResult::Right;
    std::vector<DescribedLine> right = wipes;
    right.insert(right.end(), {{"Right!     ", Headline, {25, 380}, tk::RGB(0, 90, 0)},
                               {"[0 : 1]  (Overall: 0.00%)", Detail, {125, 420}, 0}});
    EXPECT_EQ(Lines(DescribeFeedback(feedback, "Zwei")), right);

    // A paint that covers these asks a new question.
    EXPECT_EQ(QuestionArea().topLeft(), QPoint(25, 240));
    EXPECT_EQ(QuestionArea().height(), 25);
    EXPECT_EQ(FeedbackArea().topLeft(), QPoint(25, 380));
    EXPECT_EQ(FeedbackArea().height(), 75);
}

} // namespace
} // namespace tavro::test
