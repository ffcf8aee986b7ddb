// How large the program draws its window where the desktop's scale does not
// reach it by itself.
#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace tavro::tk {

// What decides the scale of the program's window on GNOME's Wayland session,
// which the program reaches through Xwayland. There GNOME scales neither the
// window nor the title bar it draws for it: an X program draws itself at the
// scale mutter gives X programs, which GNOME's settings daemon passes on as
// Xft.dpi where it runs. The readers are called only when needed, in this
// order: each asks the X display or the session bus.
struct XwaylandScaleFacts {
    bool throughXwayland = false;               // the program goes through Xwayland on GNOME
    bool qtScaleNamed = false;                  // the user set one of Qt's own scale variables
    QString gdkScale;                           // GDK_SCALE, the session's scale for X programs
    std::function<std::optional<int>()> xftDpi; // Xft.dpi on the X display
    std::function<int()> gnomeScale;            // mutter's scale for X programs, 1 if unknown
};

// The QT_SCALE_FACTOR to set before the display opens, or nothing where Qt
// scales by itself (Xft.dpi set), the user chose, or the scale is 1.
std::optional<QString> ChosenScaleFactor(const XwaylandScaleFacts& facts);

// The facts of this session, read from its environment, its X display and
// GNOME's display configuration on the session bus.
XwaylandScaleFacts XwaylandScaleFactsNow();

// Xft.dpi in the text of the X resources (the root window's
// RESOURCE_MANAGER), as Qt reads it: nothing where it is absent or not a
// positive number.
std::optional<int> XftDpiIn(const QString& resources);

} // namespace tavro::tk
