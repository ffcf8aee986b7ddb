// The drawing code behind the built-in pictures. It runs once, at build time,
// inside the picture generator; the program itself only carries the result.
#pragma once

#include <QColor>
#include <QImage>

#include <array>
#include <string_view>

namespace tavro::res::drawing {

// The dialog's own grey: pictures use it where they should blend into the window.
inline const QColor kDialogGrey(220, 220, 220);

struct NamedDrawing {
    std::string_view name;
    QImage (*draw)();
};

QImage DrawUpArrow();
QImage DrawScoreBar();
QImage DrawExitPlate();
QImage DrawHelpGlobe();
QImage DrawDirections();
QImage DrawSeparator();

// The bitmap-button pictures by the names the dialog loads them with.
inline constexpr std::array<NamedDrawing, 6> kButtonDrawings = {{
    {"UP", DrawUpArrow},
    {"SCORE2", DrawScoreBar},
    {"QUIT2", DrawExitPlate},
    {"ART", DrawHelpGlobe},
    {"DIREC", DrawDirections},
    {"LINE2", DrawSeparator},
}};

inline constexpr int kFlagCount = 8;

// The waving flag of language `language` (0 English ... 7 Portuguese), 68 x 50.
QImage DrawFlag(int language);

// The program icon: 32 x 32 when `large`, else 16 x 16.
QImage DrawIcon(bool large);

} // namespace tavro::res::drawing
