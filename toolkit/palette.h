// The fixed light look of every dialog, message box and menu of the program,
// whatever the desktop's theme.
#pragma once

#include "toolkit/types.h"

class QWidget;

namespace tavro::tk {

// Makes the light look the palette of the dialogs; the application keeps
// the desktop's.
void UseLightDialogPalette();

// Changes the window and window-text colours of the dialogs' palette.
void SetDialogColours(COLORREF background, COLORREF text);

// Gives the window and every widget in it the whole palette of the
// application's dialogs, every colour role of it. A desktop theme may give
// single kinds of widgets colours of their own (a dark edit box, black radio
// buttons); the dialogs then still look the same on every desktop.
void ApplyDialogPalette(QWidget* window);

} // namespace tavro::tk
