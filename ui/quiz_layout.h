// Where the paint handler draws, in pixels of the quiz dialog's client area.
#pragma once

#include "speller/languages.h"

namespace tavro::layout {

// The flag strip along the top: flag i at x = kFlagLeft + kFlagStep * i.
static_assert(kLanguageCount == 8, "the window is laid out for a strip of eight flags");
inline constexpr int kFlagLeft = 3;
inline constexpr int kFlagStep = 65;
inline constexpr int kFlagWidth = 60;
inline constexpr int kFlagHeight = 42;

// The feedback block's last line and the cell height of its font.
inline constexpr int kScoreLineY = 420;
inline constexpr int kDetailFontHeight = 15;

// The client area must reach at least this far for everything painted to show.
inline constexpr int kPaintedRight = kFlagLeft + kFlagStep * (kLanguageCount - 1) + kFlagWidth;
inline constexpr int kPaintedBottom = kScoreLineY + kDetailFontHeight;

// The question starts here; the client area is this wide, so that the longest
// question of every language ends inside it with a margin to spare.
inline constexpr int kQuestionX = 25;
inline constexpr int kClientWidth = 570;

} // namespace tavro::layout
