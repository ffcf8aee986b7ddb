// Why the program could not start, in one line for standard error: from Qt's
// messages while it opened the display, the cause they name, and what to do.
#pragma once

#include <QString>
#include <QStringList>

#include <string>

namespace tavro::tk {

// The displays the environment names; an unset one is empty.
struct DisplayNames {
    QString x11;     // DISPLAY
    QString wayland; // WAYLAND_DISPLAY
    // False only for a local X display (":N") whose socket is not there.
    bool x11SocketThere = true;
};

DisplayNames DisplayNamesNow();

// "Tavro cannot start: <cause>." and a line break. `earlier` holds Qt's
// messages before its fatal one, `fatal`; the line names the platform
// plugin or the displays that failed, or else passes Qt's own words on. It
// advises another platform only where `displays` names a display for it.
std::string StartFailureLine(const QStringList& earlier, const QString& fatal,
                             const DisplayNames& displays);

// The line for a cause given in words: "Tavro cannot start: <cause>.\n".
std::string CannotStartLine(const std::string& cause);

} // namespace tavro::tk
