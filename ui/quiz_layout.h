// Where the paint handler draws, in pixels of the quiz dialog's client area.
#pragma once

#include "speller/languages.h"

namespace tavro::layout {

// The flag strip along the top: each flag kFlagWidth x kFlagHeight at y = 0,
// a language's at FlagLeftOf(language).
static_assert(kLanguageCount == 8, "the window is laid out for a strip of eight flags");
inline constexpr int kFlagLeft = 3;
inline constexpr int kFlagStep = 65;
inline constexpr int kFlagWidth = 60;
inline constexpr int kFlagHeight = 42;

constexpr int FlagLeftOf(int language) {
    return kFlagLeft + kFlagStep * language;
}

// The feedback block's last line and the cell height of its font.
inline constexpr int kScoreLineY = 420;
inline constexpr int kDetailFontHeight = 15;

// The client area must reach at least this far for everything painted to show.
inline constexpr int kPaintedRight = FlagLeftOf(kLanguageCount - 1) + kFlagWidth;
inline constexpr int kPaintedBottom = kScoreLineY + kDetailFontHeight;

// The question starts here; the client area is this wide, so that the longest
// question of every language ends inside it with a margin to spare.
inline constexpr int kQuestionX = 25;
inline constexpr int kClientWidth = 570;

} // namespace tavro::layout
