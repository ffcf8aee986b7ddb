// What the quiz dialog paints on itself: the flag strip, the question line
// and the feedback block under it. Each of the two text blocks is described
// once, line by line (text, font, place, colours); painting, the screen
// reader's texts and the tests all read that description.
#pragma once

#include "engine/answer_check.h"
#include "engine/kinds.h"
#include "speller/languages.h"
#include "toolkit/dc.h"
#include "ui/explained_answer.h"

#include <QPoint>
#include <QRect>

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace tavro {

// The flag pictures' resource numbers, by language, as the language table
// names them.
extern const std::array<int, kLanguageCount> FlagBitmapIds;
// The feedback block's background: red, green and blue, each a low byte.
extern const std::array<int, 3> FeedbackBkColor;

// The three fonts of the original's lines, then the smaller ones a kind's
// long words are fitted in (made only once a kind is painted).
enum class FontRole { Question, Headline, Detail, Fit20, Fit17, Fit11, Fit10 };
inline constexpr std::size_t kFontRoleCount = 7;

// One text as the paint draws it: the top-left corner of its cells, and
// the cell behind every character filled with the background colour.
struct PaintedLine {
    std::string_view text;
    FontRole font = FontRole::Detail;
    QPoint at;
    tk::COLORREF colour = 0;
    tk::COLORREF background = 0;
    // A run of blanks that wipes what the last paint left there; nothing
    // to read.
    bool wipes = false;
    // The words of a number, in the language it was asked in; the other
    // lines are the program's own English.
    bool spelled = false;
    // The score so far, which a screen reader is given in words.
    bool score = false;
    // What a screen reader is told instead of the signs; empty: the signs.
    std::string_view spoken = {};
    // A piece of a line whose first piece's `spoken` tells it: not read on
    // its own.
    bool silent = false;
};

// A block's lines in the order they are drawn: a later line paints over
// an earlier one where their cells overlap.
class PaintedBlock {
  public:
    static constexpr std::size_t kMaxLines = 40;

    void Add(const PaintedLine& line);
    [[nodiscard]] const PaintedLine* begin() const { return lines_.data(); }
    [[nodiscard]] const PaintedLine* end() const { return lines_.data() + count_; }
    // Everything the lines' cells can cover, from their left to the
    // window's right edge.
    [[nodiscard]] QRect Extent() const;

  private:
    std::array<PaintedLine, kMaxLines> lines_{};
    std::size_t count_ = 0;
};

// The question: the run of blanks that wipes the last question, then the
// words.
PaintedBlock DescribeQuestion(std::string_view words);
// The feedback: its blank runs, then "Sorry." or "Right!" and the lines of
// the last answer. `answeredWords` stands in the place of the feedback's
// own words, so that they can be shown in another spelling, and
// `correctAnswerLine`, where given, in the place of the feedback's own line.
PaintedBlock DescribeFeedback(const FeedbackState& feedback, std::string_view answeredWords,
                              std::optional<std::string_view> correctAnswerLine = std::nullopt);

// An answer that was not scored: the feedback block's lines wiped (a
// kind's too, where `kind` is not Numbers), the line that asks for digits
// in the headline's place, and the score so far; with the explanation's
// band wiped too where mistakes are explained.
PaintedBlock DescribeRefusal(const FeedbackState& feedback, std::string_view refusal,
                             Kind kind = Kind::Numbers, bool explaining = false);

class PaintTools;

// A kind's question (any kind but Numbers): the runs of blanks that wipe
// the question's box, the words fitted into the box above the hint (one
// line in the question's font where they fit, else in smaller fonts over
// up to three lines, broken at blanks, never cut), then the hint in the
// detail font. Measured in the fonts of `tools`.
PaintedBlock DescribeKindQuestion(std::string_view words, std::string_view hint,
                                  const PaintTools& tools);
// A kind's feedback: as DescribeFeedback, with the words of a wrong answer
// fitted into the band above the Exit button and the correct-answer line
// into the room left of it; a right answer's note (feedback.note) in the
// place of the words.
// `explaining`, while the learner has wrong answers explained: its runs, if
// any, are painted on a line of their own above the feedback's words, with
// the known mistake's line after them (and the words then on one line).
PaintedBlock DescribeKindFeedback(const FeedbackState& feedback, std::string_view answeredWords,
                                  std::string_view correctAnswerLine, const PaintTools& tools,
                                  const ExplainedAnswer* explaining = nullptr);
// The original's feedback with a wrong answer explained above it, as for a
// kind's.
PaintedBlock DescribeExplainedFeedback(const FeedbackState& feedback,
                                       std::string_view answeredWords,
                                       std::string_view correctAnswerLine,
                                       const ExplainedAnswer& explaining, const PaintTools& tools);

// The areas the two blocks can cover, for the original's numbers or a
// kind's (a number answered in words is laid out as a kind); a paint that
// takes a new question repaints all of both.
QRect QuestionArea(Kind kind = Kind::Numbers, bool inWords = false);
// While wrong answers are explained, the feedback reaches up to the
// explanation's line.
QRect FeedbackArea(Kind kind = Kind::Numbers, bool inWords = false, bool explaining = false);

// The pictures and fonts a paint draws with.
class PaintTools {
  public:
    // Loads the flags from the module and makes the three fonts.
    void Load(tk::HINSTANCE module);
    // Also keeps each flag shrunk to its size on the window, for tools that
    // are kept from paint to paint; the flags then look just the same.
    void ShrinkFlags();

    [[nodiscard]] tk::HINSTANCE LoadedFrom() const { return loadedFrom_; }
    // The fonts of the original's lines are made by Load, a kind's smaller
    // ones when first asked for.
    [[nodiscard]] tk::CFont& Font(FontRole role);
    [[nodiscard]] const tk::CFont& Font(FontRole role) const;
    // The width of `text` in the role's font.
    [[nodiscard]] int Width(FontRole role, std::string_view text) const;

    // The strip of flags along the top, each shrunk from 68 x 50 to 60 x 42.
    void PaintFlags(tk::CDC& dc) const;
    void Paint(tk::CDC& dc, const PaintedBlock& block);
    // The cells a line's text fills, measured in its font.
    [[nodiscard]] QRect TextArea(const PaintedLine& line) const;

  private:
    tk::HINSTANCE loadedFrom_ = nullptr;
    std::array<tk::CBitmap, kLanguageCount> flags_;
    std::array<tk::CBitmap, kLanguageCount> shrunkFlags_;
    bool flagsShrunk_ = false;
    // By FontRole; those past the third made on first use.
    mutable std::array<tk::CFont, kFontRoleCount> fonts_;
    mutable std::array<bool, kFontRoleCount> made_{};
};

} // namespace tavro
