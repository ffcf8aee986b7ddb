// Dialog units to pixels. A dialog's layout is given in units of its font: a
// horizontal unit is a quarter of the font's average character width and a
// vertical unit an eighth of its height, so a layout grows with its font.
#pragma once

#include "toolkit/dialog_template.h"

#include <QFont>
#include <QRect>
#include <QSize>

#include <string_view>

namespace tavro::tk {

// The logical resolution the layouts are made for: a point is 96/72 pixels.
inline constexpr int kLogicalDpi = 96;

// a * b / c, rounded to the nearest integer, halves away from zero.
int MulDiv(int a, int b, int c);

struct BaseUnits {
    int x = 0; // average character width in pixels
    int y = 0; // character cell height in pixels
};

// The font of a template: the face at the pixel height of its point size.
QFont DialogFont(std::string_view face, int points);

// The average width of the 52 letters A-Z a-z, rounded as the dialog
// manager rounds it, and the height (ascent + descent) of the font.
BaseUnits BaseUnitsOf(const QFont& font);

// The template's own base units where it gives them, else its font's.
BaseUnits BaseUnitsOf(const DialogTemplate& dialogTemplate, const QFont& font);

// Each edge is mapped on its own, so adjacent rectangles stay adjacent.
QRect MapDialogRect(const DialogRect& rect, BaseUnits units);
QSize MapDialogSize(int width, int height, BaseUnits units);

} // namespace tavro::tk
