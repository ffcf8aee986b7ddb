// What the quiz dialog paints on itself: the flag strip, the question and
// the feedback block under it.
#pragma once

#include "answer_check.h"
#include "dc.h"

#include <QPoint>
#include <QRect>

#include <array>
#include <string_view>
#include <vector>

namespace tavro {

// The language whose arrow is showing; -1 at start.
extern int ShownLanguage;
// The flag pictures' resource numbers, by language.
extern const std::array<int, 8> FlagBitmapIds;
// The feedback block's background: red, green and blue, each a low byte.
extern const std::array<int, 3> FeedbackBkColor;

// The pictures and fonts a paint draws with.
struct PaintTools {
    // Loads the flags from the module and makes the three fonts.
    void Load(tk::HINSTANCE module);
    // Also keeps each flag shrunk to its size on the window, for tools that
    // are kept from paint to paint; the flags then look just the same.
    void ShrinkFlags();

    tk::HINSTANCE loadedFrom = nullptr;
    std::array<tk::CBitmap, 8> flags;
    std::array<tk::CBitmap, 8> shrunkFlags;
    bool flagsShrunk = false;
    tk::CFont questionFont;
    tk::CFont headlineFont;
    tk::CFont detailFont;
};

// The strip of flags along the top, each shrunk from 68 x 50 to 60 x 42.
void PaintFlags(tk::CDC& dc, const PaintTools& tools);
// The run of blanks that wipes the last question, then the words.
void PaintQuestion(tk::CDC& dc, PaintTools& tools, std::string_view words);
// The blank runs, then "Sorry." or "Right!" and the lines of the last answer.
void PaintFeedback(tk::CDC& dc, PaintTools& tools, const FeedbackState& feedback);

// A text as the paint places it: the words, their font and the top-left
// corner of their cells.
struct PlacedText {
    std::string_view text;
    const tk::CFont* font = nullptr;
    QPoint at;

    // The cells the text fills, measured when asked.
    [[nodiscard]] QRect Area() const;
};
// The texts that PaintQuestion and PaintFeedback draw over their blank runs,
// in reading order.
PlacedText QuestionPlace(const PaintTools& tools, std::string_view words);
std::vector<PlacedText> FeedbackPlaces(const PaintTools& tools, const FeedbackState& feedback);

// A paint that takes a new question repaints all of both areas.
QRect QuestionLineArea();
QRect FeedbackArea();

} // namespace tavro
