#include "quiz_paint.h"

#include "cp1252.h"
#include "quiz_layout.h"
#include "resource.h"

namespace tavro {

int ShownLanguage = -1;
const std::array<int, 8> FlagBitmapIds = {129, 130, 131, 132, 133, 134, 135, 136};
const std::array<int, 3> FeedbackBkColor = {220, 220, 220};

namespace {

constexpr int kFlagSourceWidth = 68;
constexpr int kFlagSourceHeight = 50;

constexpr int kQuestionX = layout::kQuestionX;
constexpr int kQuestionY = 240;
constexpr int kQuestionFontHeight = 25;
constexpr int kQuestionBlanks = 85;

constexpr int kHeadlineX = 25;
constexpr int kDetailX = 125;
constexpr int kLine1Y = 380;
constexpr int kLine2Y = 400;
constexpr int kLine3Y = layout::kScoreLineY;
constexpr int kHeadlineFontHeight = 35;
constexpr int kLine1Blanks = 86;
constexpr int kLine2And3Blanks = 70;

constexpr std::string_view kWrongHeadline = "Sorry.     ";
constexpr std::string_view kRightHeadline = "Right!     ";

constexpr tk::COLORREF kQuestionColour = tk::RGB(0, 0, 150);
constexpr tk::COLORREF kWrongColour = tk::RGB(128, 0, 128);
constexpr tk::COLORREF kRightColour = tk::RGB(0, 90, 0);
constexpr tk::COLORREF kDetailColour = tk::RGB(0, 0, 0);
constexpr tk::COLORREF kTextBackground = tk::RGB(220, 220, 220);

// Wide enough for any line: what lies outside the window does not count.
constexpr int kToTheRightEdge = 10000;

void MakeArial(tk::CFont& font, int cellHeight) {
    font.CreateFont(cellHeight, 0, 0, 0, tk::FW_NORMAL, 0, 0, 0, tk::ANSI_CHARSET,
                    tk::OUT_DEFAULT_PRECIS, tk::CLIP_DEFAULT_PRECIS, tk::DEFAULT_QUALITY,
                    tk::DEFAULT_PITCH | tk::FF_SWISS, "Arial");
}

// The runs of blanks that wipe the last texts before the new ones are drawn.
std::string_view Blanks(int count) {
    static constexpr std::string_view kRun =
        "                                                                              "
        "          ";
    static_assert(kRun.size() >= kLine1Blanks && kRun.size() >= kQuestionBlanks);
    return kRun.substr(0, static_cast<std::size_t>(count));
}

tk::COLORREF FeedbackBackground() {
    return static_cast<tk::COLORREF>((FeedbackBkColor[0] & 0xFF) +
                                     256 * (FeedbackBkColor[1] & 0xFF) +
                                     65536 * (FeedbackBkColor[2] & 0xFF));
}

void PaintHeadline(tk::CDC& dc, FeedbackResult result) {
    if (result == FeedbackResult::Wrong) {
        dc.SetTextColor(kWrongColour);
        dc.TextOut(kHeadlineX, kLine1Y, kWrongHeadline);
    } else if (result == FeedbackResult::Right) {
        dc.SetTextColor(kRightColour);
        dc.TextOut(kHeadlineX, kLine1Y, kRightHeadline);
    }
}

} // namespace

void PaintTools::Load(tk::HINSTANCE module) {
    for (std::size_t language = 0; language < flags.size(); ++language) {
        flags[language].LoadBitmap(module, FlagBitmapIds[language]);
    }
    MakeArial(questionFont, kQuestionFontHeight);
    MakeArial(headlineFont, kHeadlineFontHeight);
    MakeArial(detailFont, layout::kDetailFontHeight);
    flagsShrunk = false;
    loadedFrom = module;
}

namespace {

// Copies the bitmap's rectangle of the given size onto the flag's place.
void DrawFlag(tk::CDC& dc, int x, int y, const tk::CBitmap& flag, int width, int height) {
    tk::CDC memory;
    memory.CreateCompatibleDC(&dc);
    memory.SelectObject(const_cast<tk::CBitmap*>(&flag));
    dc.StretchBlt(x, y, layout::kFlagWidth, layout::kFlagHeight, &memory, 0, 0, width, height,
                  tk::SRCCOPY);
    memory.DeleteDC();
}

} // namespace

void PaintTools::ShrinkFlags() {
    for (std::size_t language = 0; language < flags.size(); ++language) {
        tk::CDC dc;
        dc.CreateCompatibleDC(nullptr);
        shrunkFlags[language].CreateCompatibleBitmap(&dc, layout::kFlagWidth, layout::kFlagHeight);
        dc.SelectObject(&shrunkFlags[language]);
        DrawFlag(dc, 0, 0, flags[language], kFlagSourceWidth, kFlagSourceHeight);
        dc.DeleteDC();
    }
    flagsShrunk = true;
}

void PaintFlags(tk::CDC& dc, const PaintTools& tools) {
    int x = layout::kFlagLeft;
    for (std::size_t language = 0; language < tools.flags.size(); ++language) {
        if (tools.flagsShrunk) {
            DrawFlag(dc, x, 0, tools.shrunkFlags[language], layout::kFlagWidth,
                     layout::kFlagHeight);
        } else {
            DrawFlag(dc, x, 0, tools.flags[language], kFlagSourceWidth, kFlagSourceHeight);
        }
        x += layout::kFlagStep;
    }
}

void PaintQuestion(tk::CDC& dc, PaintTools& tools, std::string_view words) {
    dc.SelectObject(&tools.questionFont);
    dc.SetTextColor(kQuestionColour);
    dc.SetBkColor(kTextBackground);
    dc.SetTextAlign(tk::TA_LEFT | tk::TA_TOP);
    dc.TextOut(kQuestionX, kQuestionY, Blanks(kQuestionBlanks));
    dc.TextOut(kQuestionX, kQuestionY, words);
}

void PaintFeedback(tk::CDC& dc, PaintTools& tools, const FeedbackState& feedback) {
    dc.SelectObject(&tools.headlineFont);
    dc.SetBkColor(FeedbackBackground());
    dc.TextOut(kDetailX, kLine1Y, Blanks(kLine1Blanks));
    dc.TextOut(kDetailX, kLine2Y, Blanks(kLine2And3Blanks));
    dc.TextOut(kDetailX, kLine3Y, Blanks(kLine2And3Blanks));
    PaintHeadline(dc, feedback.result);
    dc.SelectObject(&tools.detailFont);
    dc.SetTextColor(kDetailColour);
    if (feedback.result == FeedbackResult::Wrong) {
        dc.TextOut(kDetailX, kLine1Y, feedback.answeredWords.View());
        dc.TextOut(kDetailX, kLine2Y, feedback.correctAnswerLine.View());
    }
    if (feedback.result != FeedbackResult::None) {
        dc.TextOut(kDetailX, kLine3Y, feedback.scoreLine.View());
    }
}

QRect PlacedText::Area() const {
    return {at, QSize(font->LayOut(text).advance, font->Metrics().height())};
}

namespace {

PlacedText Place(const tk::CFont& font, int x, int y, std::string_view text) {
    return {text, &font, QPoint(x, y)};
}

} // namespace

PlacedText QuestionPlace(const PaintTools& tools, std::string_view words) {
    return Place(tools.questionFont, kQuestionX, kQuestionY, words);
}

std::vector<PlacedText> FeedbackPlaces(const PaintTools& tools, const FeedbackState& feedback) {
    std::vector<PlacedText> places;
    if (feedback.result == FeedbackResult::Wrong) {
        places.push_back(Place(tools.headlineFont, kHeadlineX, kLine1Y, kWrongHeadline));
        places.push_back(Place(tools.detailFont, kDetailX, kLine1Y, feedback.answeredWords.View()));
        places.push_back(
            Place(tools.detailFont, kDetailX, kLine2Y, feedback.correctAnswerLine.View()));
    } else if (feedback.result == FeedbackResult::Right) {
        places.push_back(Place(tools.headlineFont, kHeadlineX, kLine1Y, kRightHeadline));
    }
    if (feedback.result != FeedbackResult::None) {
        places.push_back(Place(tools.detailFont, kDetailX, kLine3Y, feedback.scoreLine.View()));
    }
    return places;
}

QRect QuestionLineArea() {
    return {kQuestionX, kQuestionY, kToTheRightEdge, kQuestionFontHeight};
}

QRect FeedbackArea() {
    return {kHeadlineX, kLine1Y, kToTheRightEdge, kLine3Y + kHeadlineFontHeight - kLine1Y};
}

} // namespace tavro
