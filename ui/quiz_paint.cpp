#include "ui/quiz_paint.h"

#include "res/resource.h"
#include "ui/quiz_layout.h"

#include <algorithm>

namespace tavro {

const std::array<int, kLanguageCount> FlagBitmapIds = [] {
    std::array<int, kLanguageCount> ids{};
    for (std::size_t language = 0; language < ids.size(); ++language) {
        ids[language] = kLanguages[language].flagPicture;
    }
    return ids;
}();
const std::array<int, 3> FeedbackBkColor = {220, 220, 220};

namespace {

constexpr int kFlagSourceWidth = 68;
constexpr int kFlagSourceHeight = 50;

constexpr QPoint kQuestionAt{layout::kQuestionX, 240};
constexpr int kQuestionBlanks = 85;

constexpr int kHeadlineX = 25;
constexpr int kDetailX = 125;
constexpr int kLine1Y = 380;
constexpr int kLine2Y = 400;
constexpr int kLine3Y = layout::kScoreLineY;
constexpr int kLine1Blanks = 86;
constexpr int kLine2And3Blanks = 70;

constexpr std::string_view kWrongHeadline = "Sorry.     ";
constexpr std::string_view kRightHeadline = "Right!     ";

constexpr tk::COLORREF kQuestionColour = tk::RGB(0, 0, 150);
constexpr tk::COLORREF kWrongColour = tk::RGB(128, 0, 128);
constexpr tk::COLORREF kRightColour = tk::RGB(0, 90, 0);
constexpr tk::COLORREF kDetailColour = tk::RGB(0, 0, 0);
constexpr tk::COLORREF kTextBackground = tk::RGB(220, 220, 220);

// The cell height each font is made with, by FontRole.
constexpr std::array<int, 3> kCellHeights = {25, 35, layout::kDetailFontHeight};

// Wide enough for any line: what lies outside the window does not count.
constexpr int kToTheRightEdge = 10000;

int CellHeight(FontRole role) {
    return kCellHeights[static_cast<std::size_t>(role)];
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

// A blank run has no ink: only its background shows.
PaintedLine Wipe(FontRole font, QPoint at, int blanks, tk::COLORREF background) {
    return {Blanks(blanks), font, at, background, background, true};
}

void AddHeadline(PaintedBlock& block, FeedbackResult result) {
    const tk::COLORREF background = FeedbackBackground();
    if (result == FeedbackResult::Wrong) {
        block.Add(
            {kWrongHeadline, FontRole::Headline, {kHeadlineX, kLine1Y}, kWrongColour, background});
    } else if (result == FeedbackResult::Right) {
        block.Add(
            {kRightHeadline, FontRole::Headline, {kHeadlineX, kLine1Y}, kRightColour, background});
    }
}

void AddDetail(PaintedBlock& block, int y, std::string_view text, bool spelled = false,
               bool score = false) {
    block.Add({text,
               FontRole::Detail,
               {kDetailX, y},
               kDetailColour,
               FeedbackBackground(),
               false,
               spelled,
               score});
}

void MakeArial(tk::CFont& font, int cellHeight) {
    font.CreateFont(cellHeight, 0, 0, 0, tk::FW_NORMAL, 0, 0, 0, tk::ANSI_CHARSET,
                    tk::OUT_DEFAULT_PRECIS, tk::CLIP_DEFAULT_PRECIS, tk::DEFAULT_QUALITY,
                    tk::DEFAULT_PITCH | tk::FF_SWISS, "Arial");
}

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

void PaintedBlock::Add(const PaintedLine& line) {
    if (count_ < lines_.size()) {
        lines_[count_++] = line;
    }
}

QRect PaintedBlock::Extent() const {
    QRect extent;
    for (const PaintedLine& line : *this) {
        extent |= QRect(line.at, QSize(kToTheRightEdge, CellHeight(line.font)));
    }
    return extent;
}

PaintedBlock DescribeQuestion(std::string_view words) {
    PaintedBlock block;
    block.Add(Wipe(FontRole::Question, kQuestionAt, kQuestionBlanks, kTextBackground));
    block.Add(
        {words, FontRole::Question, kQuestionAt, kQuestionColour, kTextBackground, false, true});
    return block;
}

PaintedBlock DescribeFeedback(const FeedbackState& feedback, std::string_view answeredWords,
                              std::optional<std::string_view> correctAnswerLine) {
    PaintedBlock block;
    const tk::COLORREF background = FeedbackBackground();
    block.Add(Wipe(FontRole::Headline, {kDetailX, kLine1Y}, kLine1Blanks, background));
    block.Add(Wipe(FontRole::Headline, {kDetailX, kLine2Y}, kLine2And3Blanks, background));
    block.Add(Wipe(FontRole::Headline, {kDetailX, kLine3Y}, kLine2And3Blanks, background));
    AddHeadline(block, feedback.result);
    if (feedback.result == FeedbackResult::Wrong) {
        AddDetail(block, kLine1Y, answeredWords, true);
        AddDetail(block, kLine2Y, correctAnswerLine.value_or(feedback.correctAnswerLine.View()));
    }
    if (feedback.result != FeedbackResult::None) {
        AddDetail(block, kLine3Y, feedback.scoreLine.View(), false, true);
    }
    return block;
}

// Worked out once: every paint asks for both.
QRect QuestionArea() {
    static const QRect area = DescribeQuestion({}).Extent();
    return area;
}

// The block at its fullest, a wrong answer's, reaches from the headline on.
QRect FeedbackArea() {
    static const QRect area = [] {
        FeedbackState wrong;
        wrong.result = FeedbackResult::Wrong;
        return DescribeFeedback(wrong, {}).Extent();
    }();
    return area;
}

void PaintTools::Load(tk::HINSTANCE module) {
    for (std::size_t language = 0; language < flags_.size(); ++language) {
        flags_[language].LoadBitmap(module, FlagBitmapIds[language]);
    }
    for (FontRole role : {FontRole::Question, FontRole::Headline, FontRole::Detail}) {
        MakeArial(Font(role), CellHeight(role));
    }
    flagsShrunk_ = false;
    loadedFrom_ = module;
}

tk::CFont& PaintTools::Font(FontRole role) {
    return fonts_[static_cast<std::size_t>(role)];
}

const tk::CFont& PaintTools::Font(FontRole role) const {
    return fonts_[static_cast<std::size_t>(role)];
}

void PaintTools::ShrinkFlags() {
    for (std::size_t language = 0; language < flags_.size(); ++language) {
        tk::CDC dc;
        dc.CreateCompatibleDC(nullptr);
        shrunkFlags_[language].CreateCompatibleBitmap(&dc, layout::kFlagWidth, layout::kFlagHeight);
        dc.SelectObject(&shrunkFlags_[language]);
        DrawFlag(dc, 0, 0, flags_[language], kFlagSourceWidth, kFlagSourceHeight);
        dc.DeleteDC();
    }
    flagsShrunk_ = true;
}

void PaintTools::PaintFlags(tk::CDC& dc) const {
    for (std::size_t language = 0; language < flags_.size(); ++language) {
        const int x = layout::FlagLeftOf(static_cast<int>(language));
        if (flagsShrunk_) {
            DrawFlag(dc, x, 0, shrunkFlags_[language], layout::kFlagWidth, layout::kFlagHeight);
        } else {
            DrawFlag(dc, x, 0, flags_[language], kFlagSourceWidth, kFlagSourceHeight);
        }
    }
}

void PaintTools::Paint(tk::CDC& dc, const PaintedBlock& block) {
    dc.SetTextAlign(tk::TA_LEFT | tk::TA_TOP);
    for (const PaintedLine& line : block) {
        dc.SelectObject(&Font(line.font));
        dc.SetTextColor(line.colour);
        dc.SetBkColor(line.background);
        dc.TextOut(line.at.x(), line.at.y(), line.text);
    }
}

QRect PaintTools::TextArea(const PaintedLine& line) const {
    const tk::CFont& font = Font(line.font);
    return {line.at, QSize(font.LayOut(line.text).advance, font.Metrics().height())};
}

} // namespace tavro
