// Which Qt platform the program opens when the user has not named one.
#pragma once

#include <QString>

#include <optional>

namespace tavro::tk {

// What the session's environment says about the desktop and its displays;
// an unset variable is empty.
struct SessionEnvironment {
    QString platform;       // QT_QPA_PLATFORM, the user's own choice
    QString sessionType;    // XDG_SESSION_TYPE
    QString currentDesktop; // XDG_CURRENT_DESKTOP, a list split by ':'
    QString waylandDisplay; // WAYLAND_DISPLAY
    QString x11Display;     // DISPLAY
};

SessionEnvironment SessionEnvironmentNow();

// The platforms to hand Qt, in Qt's "first;fallback" form, where Qt's own
// choice does not fit the desktop; nothing where it does. On GNOME's Wayland
// session Qt 6 would open its Wayland backend, whose windows GNOME neither
// decorates nor attaches to their owners (GNOME leaves decorations to each
// program, and Qt draws a grey bar of its own with buttons the dialogs do
// not have): there the program goes through Xwayland, as Qt 5 did by
// default, when Xwayland is there, and back to Wayland if it does not
// answer. The user's QT_QPA_PLATFORM always wins.
std::optional<QString> ChosenPlatform(const SessionEnvironment& session);

} // namespace tavro::tk
