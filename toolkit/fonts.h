// Fonts as the drawing code asks for them: a size given as the height of the
// character cell, and each distinct font made once and shared by everything
// that draws with it, so that Qt looks its face up once.
#pragma once

#include <QFont>

namespace tavro::tk {

// The pixel size at which the font's cell (ascent plus descent) is this
// high, or the largest size whose cell is not higher (at least 1). Worked
// out from the face's design metrics, measured once per face; a face whose
// sizes do not scale those metrics is measured size by size instead.
int PixelSizeForCellHeight(const QFont& font, int cellHeight);

// Whether the face's sizes are worked out by arithmetic, not measured.
bool SizesByArithmetic(const QFont& font);

// The same by measuring the font at one size after the other: the way for
// faces that do not scale, and the yardstick for the arithmetic.
int PixelSizeByMeasuring(const QFont& font, int cellHeight);

// The one copy of this font that every user shares; copies share Qt's
// resolved face, so it is looked up once however many draw with it.
// Kept until the application object goes.
QFont SharedFont(const QFont& font);

} // namespace tavro::tk
