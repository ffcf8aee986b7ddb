#include "ui/quiz_paint.h"

#include "res/resource.h"
#include "toolkit/cp1252.h"
#include "ui/quiz_layout.h"

#include <algorithm>
#include <span>
#include <utility>

namespace tavro {

// Filled by position from the language table, so the flag at index i is the one for language i,
// and reordering that table reorders the strip.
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

// The trailing blanks paint background beyond the word, covering what a wider headline may have
// left there; the blank runs begin only at kDetailX.
constexpr std::string_view kWrongHeadline = "Sorry.     ";
constexpr std::string_view kRightHeadline = "Right!     ";

constexpr tk::COLORREF kQuestionColour = tk::RGB(0, 0, 150);
constexpr tk::COLORREF kWrongColour = tk::RGB(128, 0, 128);
constexpr tk::COLORREF kRightColour = tk::RGB(0, 90, 0);
constexpr tk::COLORREF kDetailColour = tk::RGB(0, 0, 0);
constexpr tk::COLORREF kTextBackground = tk::RGB(220, 220, 220);

// The cell height each font is made with, by FontRole.
constexpr std::array<int, kFontRoleCount> kCellHeights = {25, 35, layout::kDetailFontHeight, 20, 17,
                                                          11, 10};
// The original's three fonts, which every paint uses.
constexpr std::size_t kOriginalFonts = 3;

// A kind's question box: between the language group's frame (to y 226) and
// the answer box (from y 288), from the question's left edge to the client
// area's right with a margin. The words end where the original's question
// ends, so that one line stands where it stands; the hint is under them.
constexpr int kKindRight = layout::kClientWidth - 8;
constexpr int kKindWordsBottom = 265;
constexpr QPoint kHintAt{layout::kQuestionX, 268};
constexpr std::array<int, 3> kKindWipeYs = {228, 253, 261};
constexpr int kKindWipeBlanks = 95;

// A kind's wrong answer: its words in the band between the separator line
// (to y 366) and the Exit button's top (y 396), as wide as the question; the
// correct-answer line in the room left of the Exit button (from x 416).
constexpr int kKindFeedbackWipeY = 366;
constexpr int kKindWordsFeedbackBottom = 395;
constexpr int kKindCorrectBottom = 415;
constexpr int kExitLeft = 410;

// A wrong answer explained: its line between the separator line and the
// feedback's words, from the headline's left; the marks in red.
constexpr int kExplainedY = 365;
constexpr tk::COLORREF kMarkColour = tk::RGB(200, 0, 0);
constexpr std::string_view kYouTyped = "You typed ";
constexpr std::string_view kBeforePattern = "   ";

// Wide enough for any line: what lies outside the window does not count.
constexpr int kToTheRightEdge = 10000;

// The role's value is the index here and in the font array, so kCellHeights must keep the order of
// FontRole: 25 for the question, 35 for the headline, 15 for the details.
int CellHeight(FontRole role) {
    return kCellHeights[static_cast<std::size_t>(role)];
}

// The runs of blanks that wipe the last texts before the new ones are drawn.
std::string_view Blanks(int count) {
    static constexpr std::string_view kRun =
        "                                                                              "
        "                      ";
    static_assert(kRun.size() >= kLine1Blanks && kRun.size() >= kQuestionBlanks &&
                  kRun.size() >= kKindWipeBlanks);
    return kRun.substr(0, static_cast<std::size_t>(count));
}

tk::COLORREF FeedbackBackground() {
    // Red goes in the low byte, then green, then blue: 220 + 256 * 220 + 65536 * 220 = 14474460,
    // or 0xDCDCDC. The masks keep one component from spilling into the next.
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
    // A positive height asks for the height of the whole cell, which is what Extent takes as the
    // height of a line.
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

// A font to try and the most lines the text may take in it, largest first.
struct FitChoice {
    FontRole font;
    int maxLines;
};

// Where fitted lines go: their left edge, the right edge they must stay
// inside, and the bottom the last line ends on.
struct Band {
    int left;
    int right;
    int bottom;
};

constexpr std::array kQuestionFits = {
    FitChoice{FontRole::Question, 1}, FitChoice{FontRole::Fit20, 1}, FitChoice{FontRole::Fit17, 2},
    FitChoice{FontRole::Detail, 2}, FitChoice{FontRole::Fit11, 3}};
constexpr std::array kWordsFeedbackFits = {
    FitChoice{FontRole::Detail, 1}, FitChoice{FontRole::Fit11, 2}, FitChoice{FontRole::Fit10, 2}};
constexpr std::array kCorrectLineFits = {
    FitChoice{FontRole::Detail, 1}, FitChoice{FontRole::Fit11, 1}, FitChoice{FontRole::Fit10, 2}};

// Under an explanation's line a wrong answer's words keep to one line.
constexpr std::array kWordsUnderExplanationFits = {
    FitChoice{FontRole::Detail, 1}, FitChoice{FontRole::Fit11, 1}, FitChoice{FontRole::Fit10, 1}};

constexpr std::size_t kMostFittedLines = 3;

struct FittedLines {
    FontRole font = FontRole::Detail;
    std::array<std::string_view, kMostFittedLines> lines{};
    std::size_t count = 0;
};

// `text` broken at blanks into lines no wider than `width`, each as long as
// it can be; nothing where a word alone is wider or more lines are needed.
std::optional<FittedLines> Wrap(std::string_view text, const PaintTools& tools, FitChoice choice,
                                int width) {
    FittedLines fitted{.font = choice.font};
    std::size_t start = 0;
    while (start < text.size()) {
        if (fitted.count == static_cast<std::size_t>(choice.maxLines)) {
            return std::nullopt;
        }
        std::size_t end = start;
        // The line grows a word at a time while it fits.
        while (end < text.size()) {
            const std::size_t next = std::min(text.find(' ', end + 1), text.size());
            if (tools.Width(choice.font, text.substr(start, next - start)) > width) {
                break;
            }
            end = next;
        }
        if (end == start) {
            return std::nullopt;
        }
        fitted.lines[fitted.count++] = text.substr(start, end - start);
        start = text.find_first_not_of(' ', end);
        if (start == std::string_view::npos) {
            break;
        }
    }
    return fitted;
}

// The first choice in which the text fits; where none does, the whole text
// on one line in the last choice's font (no text of the program's comes to
// that: a test spells the longest values of every kind in every language).
FittedLines Fit(std::string_view text, const PaintTools& tools, std::span<const FitChoice> choices,
                int width) {
    for (const FitChoice& choice : choices) {
        if (std::optional<FittedLines> fitted = Wrap(text, tools, choice, width)) {
            return *fitted;
        }
    }
    FittedLines last{.font = choices.back().font};
    last.lines[last.count++] = text;
    return last;
}

void AddFitted(PaintedBlock& block, const FittedLines& fitted, Band band, tk::COLORREF colour,
               tk::COLORREF background, bool spelled) {
    const int cell = CellHeight(fitted.font);
    int y = band.bottom - cell * static_cast<int>(fitted.count);
    for (std::size_t line = 0; line < fitted.count; ++line, y += cell) {
        block.Add(
            {fitted.lines[line], fitted.font, {band.left, y}, colour, background, false, spelled});
    }
}

void FitInto(PaintedBlock& block, std::string_view text, const PaintTools& tools,
             std::span<const FitChoice> choices, Band band, tk::COLORREF colour,
             tk::COLORREF background, bool spelled) {
    if (!text.empty()) {
        AddFitted(block, Fit(text, tools, choices, band.right - band.left), band, colour,
                  background, spelled);
    }
}

PaintedBlock KindQuestionWipes() {
    PaintedBlock block;
    for (const int y : kKindWipeYs) {
        block.Add(
            Wipe(FontRole::Question, {layout::kQuestionX, y}, kKindWipeBlanks, kTextBackground));
    }
    return block;
}

// The original's feedback wipes, and one more over the band a kind's words
// may reach up to.
PaintedBlock KindFeedbackWipes(FeedbackResult result) {
    PaintedBlock block = DescribeFeedback(FeedbackState{}, {});
    block.Add(Wipe(FontRole::Headline, {kDetailX, kKindFeedbackWipeY}, kLine1Blanks,
                   FeedbackBackground()));
    AddHeadline(block, result);
    return block;
}

// The blank run that wipes the explanation's line, drawn before the rest.
PaintedBlock ExplanationWipe() {
    PaintedBlock block;
    block.Add(
        Wipe(FontRole::Headline, {kHeadlineX, kExplainedY}, kLine1Blanks, FeedbackBackground()));
    return block;
}

PaintedBlock Joined(PaintedBlock first, const PaintedBlock& then) {
    for (const PaintedLine& line : then) {
        first.Add(line);
    }
    return first;
}

int ExplanationWidth(const ExplainedAnswer& explained, const PaintTools& tools, FontRole font) {
    int width = tools.Width(font, kYouTyped);
    for (const ExplainedAnswer::Run& run : explained.runs) {
        width += tools.Width(font, run.text);
    }
    if (!explained.pattern.empty()) {
        width += tools.Width(font, kBeforePattern) + tools.Width(font, explained.pattern);
    }
    return width;
}

// "You typed 4[27]   tens and units swapped: ...", in the detail font where
// it fits, else in a smaller one; the reader is told the marks in words.
void AddExplanation(PaintedBlock& block, const ExplainedAnswer& explained,
                    const PaintTools& tools) {
    FontRole font = FontRole::Fit10;
    for (const FontRole choice : {FontRole::Detail, FontRole::Fit11}) {
        if (kHeadlineX + ExplanationWidth(explained, tools, choice) <= kKindRight) {
            font = choice;
            break;
        }
    }
    const tk::COLORREF background = FeedbackBackground();
    int x = kHeadlineX;
    PaintedLine lead{kYouTyped, font, {x, kExplainedY}, kDetailColour, background};
    lead.spoken = explained.spoken;
    block.Add(lead);
    x += tools.Width(font, kYouTyped);
    for (const ExplainedAnswer::Run& run : explained.runs) {
        PaintedLine piece{
            run.text, font, {x, kExplainedY}, run.wrong ? kMarkColour : kDetailColour, background};
        piece.silent = true;
        block.Add(piece);
        x += tools.Width(font, run.text);
    }
    if (!explained.pattern.empty()) {
        x += tools.Width(font, kBeforePattern);
        block.Add({explained.pattern, font, {x, kExplainedY}, kWrongColour, background});
    }
}

} // namespace

// A line beyond kMaxLines is dropped silently. The fullest block, a wrong answer's, uses seven of
// the eight: three blank runs, the headline and three details.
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
    // The runs use the 35 pixel headline font although the rows are only 20 apart, so the first
    // covers y 380 to 415 and reaches into the row at 400. All three must therefore come before
    // any text, or they would erase it.
    block.Add(Wipe(FontRole::Headline, {kDetailX, kLine1Y}, kLine1Blanks, background));
    block.Add(Wipe(FontRole::Headline, {kDetailX, kLine2Y}, kLine2And3Blanks, background));
    block.Add(Wipe(FontRole::Headline, {kDetailX, kLine3Y}, kLine2And3Blanks, background));
    AddHeadline(block, feedback.result);
    if (feedback.result == FeedbackResult::Wrong) {
        AddDetail(block, kLine1Y, answeredWords, true);
        // Only an absent line falls back to the feedback's own; one that is given but empty is
        // still used.
        AddDetail(block, kLine2Y, correctAnswerLine.value_or(feedback.correctAnswerLine.View()));
    }
    if (feedback.result != FeedbackResult::None) {
        AddDetail(block, kLine3Y, feedback.scoreLine.View(), false, true);
    }
    return block;
}

PaintedBlock DescribeRefusal(const FeedbackState& feedback, std::string_view refusal, Kind kind,
                             bool explaining) {
    PaintedBlock block = kind == Kind::Numbers ? DescribeFeedback(FeedbackState{}, {})
                                               : KindFeedbackWipes(FeedbackResult::None);
    if (explaining) {
        block = Joined(ExplanationWipe(), block);
    }
    block.Add(
        {refusal, FontRole::Detail, {kHeadlineX, kLine1Y}, kWrongColour, FeedbackBackground()});
    if (feedback.result != FeedbackResult::None) {
        AddDetail(block, kLine3Y, feedback.scoreLine.View(), false, true);
    }
    return block;
}

PaintedBlock DescribeKindQuestion(std::string_view words, std::string_view hint,
                                  const PaintTools& tools) {
    PaintedBlock block = KindQuestionWipes();
    FitInto(block, words, tools, kQuestionFits, {layout::kQuestionX, kKindRight, kKindWordsBottom},
            kQuestionColour, kTextBackground, true);
    if (!hint.empty()) {
        block.Add({hint, FontRole::Detail, kHintAt, kDetailColour, kTextBackground});
    }
    return block;
}

PaintedBlock DescribeKindFeedback(const FeedbackState& feedback, std::string_view answeredWords,
                                  std::string_view correctAnswerLine, const PaintTools& tools,
                                  const ExplainedAnswer* explaining) {
    PaintedBlock block = explaining != nullptr
                             ? Joined(ExplanationWipe(), KindFeedbackWipes(feedback.result))
                             : KindFeedbackWipes(feedback.result);
    const tk::COLORREF background = FeedbackBackground();
    const bool explained = explaining != nullptr && !explaining->runs.empty() &&
                           feedback.result == FeedbackResult::Wrong;
    if (explained) {
        AddExplanation(block, *explaining, tools);
    }
    if (feedback.result == FeedbackResult::Wrong) {
        FitInto(block, answeredWords, tools,
                explained ? std::span<const FitChoice>(kWordsUnderExplanationFits)
                          : std::span<const FitChoice>(kWordsFeedbackFits),
                {kDetailX, kKindRight, kKindWordsFeedbackBottom}, kDetailColour, background, true);
        FitInto(block, correctAnswerLine, tools, kCorrectLineFits,
                {kDetailX, kExitLeft, kKindCorrectBottom}, kDetailColour, background, false);
    }
    if (feedback.result == FeedbackResult::Right) {
        FitInto(block, feedback.note.View(), tools, kWordsFeedbackFits,
                {kDetailX, kKindRight, kKindWordsFeedbackBottom}, kDetailColour, background, false);
    }
    if (feedback.result != FeedbackResult::None) {
        AddDetail(block, kLine3Y, feedback.scoreLine.View(), false, true);
    }
    return block;
}

PaintedBlock DescribeExplainedFeedback(const FeedbackState& feedback,
                                       std::string_view answeredWords,
                                       std::string_view correctAnswerLine,
                                       const ExplainedAnswer& explaining, const PaintTools& tools) {
    PaintedBlock block =
        Joined(ExplanationWipe(), DescribeFeedback(feedback, answeredWords, correctAnswerLine));
    if (!explaining.runs.empty() && feedback.result == FeedbackResult::Wrong) {
        AddExplanation(block, explaining, tools);
    }
    return block;
}

// Worked out once: every paint asks for both. A kind's blocks lie wholly
// inside their wipes, whatever their words.
QRect QuestionArea(Kind kind, bool inWords) {
    static const QRect area = DescribeQuestion({}).Extent();
    static const QRect kindArea = KindQuestionWipes().Extent();
    return kind == Kind::Numbers && !inWords ? area : kindArea;
}

// The block at its fullest, a wrong answer's, reaches from the headline on.
QRect FeedbackArea(Kind kind, bool inWords, bool explaining) {
    static const QRect area = [] {
        FeedbackState wrong;
        wrong.result = FeedbackResult::Wrong;
        return DescribeFeedback(wrong, {}).Extent();
    }();
    static const QRect kindArea = KindFeedbackWipes(FeedbackResult::Wrong).Extent() | area;
    static const QRect explanationArea = ExplanationWipe().Extent();
    const QRect shown = kind == Kind::Numbers && !inWords ? area : kindArea;
    return explaining ? shown | explanationArea : shown;
}

void PaintTools::Load(tk::HINSTANCE module) {
    for (std::size_t language = 0; language < flags_.size(); ++language) {
        flags_[language].LoadBitmap(module, FlagBitmapIds[language]);
    }
    for (std::size_t role = 0; role < fonts_.size(); ++role) {
        made_[role] = role < kOriginalFonts;
        if (made_[role]) {
            MakeArial(fonts_[role], kCellHeights[role]);
        }
    }
    flagsShrunk_ = false;
    loadedFrom_ = module;
}

tk::CFont& PaintTools::Font(FontRole role) {
    return const_cast<tk::CFont&>(std::as_const(*this).Font(role));
}

const tk::CFont& PaintTools::Font(FontRole role) const {
    const auto index = static_cast<std::size_t>(role);
    if (!made_[index]) {
        MakeArial(fonts_[index], kCellHeights[index]);
        made_[index] = true;
    }
    return fonts_[index];
}

int PaintTools::Width(FontRole role, std::string_view text) const {
    return Font(role).Metrics().horizontalAdvance(tk::DecodeCp1252(text));
}

void PaintTools::ShrinkFlags() {
    for (std::size_t language = 0; language < flags_.size(); ++language) {
        tk::CDC dc;
        dc.CreateCompatibleDC(nullptr);
        shrunkFlags_[language].CreateCompatibleBitmap(&dc, layout::kFlagWidth, layout::kFlagHeight);
        dc.SelectObject(&shrunkFlags_[language]);
        // The same stretch as a direct paint, done once in advance; PaintFlags then copies 60 x 42
        // to 60 x 42 without scaling.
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
    // Makes each line's point the top-left corner of its cells, as Extent and TextArea assume.
    dc.SetTextAlign(tk::TA_LEFT | tk::TA_TOP);
    for (const PaintedLine& line : block) {
        dc.SelectObject(&Font(line.font));
        dc.SetTextColor(line.colour);
        dc.SetBkColor(line.background);
        dc.TextOut(line.at.x(), line.at.y(), line.text);
    }
}

QRect PaintTools::TextArea(const PaintedLine& line) const {
    // Unlike Extent, this measures the text itself, trailing blanks included, so the font must
    // already be loaded.
    const tk::CFont& font = Font(line.font);
    return {line.at, QSize(font.LayOut(line.text).advance, font.Metrics().height())};
}

} // namespace tavro
