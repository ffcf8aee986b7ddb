// The program's built-in pictures, looked up by resource name or number as
// the dialog template and the painter name them. Nothing is read from files.
//
// Every picture is built in at scale 1 and at scale 2. A picture at scale 2
// has twice the pixels along each side, for screens with two device pixels
// to each pixel of the window.
#pragma once

#include <QImage>

#include <string_view>

namespace tavro::res {

// The scales at which the pictures are built in.
inline constexpr int kPictureScales[] = {1, 2};

// "UP", "SCORE2", "QUIT2", "ART", "DIREC", "LINE2": the bitmap-button pictures.
// Returns a null image for an unknown name or scale.
QImage BitmapByName(std::string_view name, int scale = 1);

// The flags, as the language table numbers them (129 to 136), in language
// order (68 x 50 at scale 1). Null for other numbers or scales.
QImage BitmapById(int id, int scale = 1);

// The program icon 128 at 32 x 32 (large) or 16 x 16 (small) at scale 1.
// Null for other scales.
QImage IconImage(bool large, int scale = 1);

} // namespace tavro::res
