// The drawing code behind the built-in pictures. It runs once, at build time,
// inside the picture generator; the program itself only carries the result.
#pragma once

#include "speller/languages.h"

#include <QColor>
#include <QImage>

#include <array>
#include <string>
#include <string_view>

namespace tavro::res::drawing {

// The dialog's own grey: pictures use it where they should blend into the window.
inline const QColor kDialogGrey(220, 220, 220);

// Every picture is drawn at its own size (scale 1) and at twice that size
// (scale 2), for screens with two device pixels to each pixel of the window.
inline constexpr std::array<int, 2> kScales = {1, 2};

struct NamedDrawing {
    std::string_view name;
    QImage (*draw)(int scale);
};

QImage DrawUpArrow(int scale);
QImage DrawScoreBar(int scale);
QImage DrawExitPlate(int scale);
QImage DrawHelpGlobe(int scale);
QImage DrawDirections(int scale);
QImage DrawSeparator(int scale);

// The bitmap-button pictures by the names the dialog loads them with.
inline constexpr std::array<NamedDrawing, 6> kButtonDrawings = {{
    {"UP", DrawUpArrow},
    {"SCORE2", DrawScoreBar},
    {"QUIT2", DrawExitPlate},
    {"ART", DrawHelpGlobe},
    {"DIREC", DrawDirections},
    {"LINE2", DrawSeparator},
}};

// One flag for each row of the language table.
inline constexpr int kFlagCount = kLanguageCount;

// The waving flag of language `language` (0 English ... 7 Portuguese), 68 x 50
// times `scale`.
QImage DrawFlag(int language, int scale);

// The program icon: 32 x 32 when `large`, else 16 x 16, times `scale`.
QImage DrawIcon(bool large, int scale);

// The program icon for desktop themes, `size` pixels square, drawn for that
// size: at 16 and 32 the window's own small and large icons, up to 48 in
// whole pixels, above that smooth from the same shapes as the scalable icon.
QImage DrawThemeIcon(int size);
// The scalable icon as an SVG document, from the same shapes.
std::string ThemeIconSvg();

} // namespace tavro::res::drawing
