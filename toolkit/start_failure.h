// Why the program could not start, in one line for standard error: from Qt's
// messages while it opened the display, the cause they name, and what to do.
#pragma once

#include <QString>
#include <QStringList>

#include <string>

namespace tavro::tk {

// "Tavro cannot start: <cause>." and a line break. `earlier` holds Qt's
// messages before its fatal one, `fatal`; the line names the platform
// plugin or the display that failed, or else passes Qt's own words on.
std::string StartFailureLine(const QStringList& earlier, const QString& fatal);

// The line for a cause given in words: "Tavro cannot start: <cause>.\n".
std::string CannotStartLine(const std::string& cause);

} // namespace tavro::tk
