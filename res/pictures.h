// The program's built-in pictures, looked up by resource name or number as
// the dialog template and the painter name them. Nothing is read from files.
#pragma once

#include <QImage>

#include <string_view>

namespace tavro::res {

// "UP", "SCORE2", "QUIT2", "ART", "DIREC", "LINE2": the bitmap-button pictures.
// Returns a null image for an unknown name.
QImage BitmapByName(std::string_view name);

// 129 to 136: the flags in language order (68 x 50). Null for other numbers.
QImage BitmapById(int id);

// The program icon 128 at 32 x 32 (large) or 16 x 16 (small).
QImage IconImage(bool large);

} // namespace tavro::res
