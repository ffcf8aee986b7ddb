/*
 * Reads the session's variables into a plain struct and decides from that struct alone, so the
 * decision can be tried with made-up sessions. Qt picks its platform while the application object
 * is built, so the answer is useful only before then.
 */
#include "toolkit/platform_choice.h"

#include <QStringList>
#include <QtGlobal>

#include <algorithm>

namespace tavro::tk {
namespace {

bool IsGnome(const QString& currentDesktop) {
    // Compares whole entries: "ubuntu:GNOME" matches by its second one, while "GNOME-Classic"
    // alone does not.
    const QStringList desktops = currentDesktop.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    return std::any_of(desktops.begin(), desktops.end(), [](const QString& desktop) {
        return desktop.compare(QStringLiteral("GNOME"), Qt::CaseInsensitive) == 0;
    });
}

// Qt 6 opens Wayland where the session says Wayland or a Wayland display is named.
bool QtWouldOpenWayland(const SessionEnvironment& session) {
    return session.sessionType == QStringLiteral("wayland") || !session.waylandDisplay.isEmpty();
}

} // namespace

SessionEnvironment SessionEnvironmentNow() {
    // Filled by position, in the order of the struct's fields.
    return {qEnvironmentVariable("QT_QPA_PLATFORM"), qEnvironmentVariable("XDG_SESSION_TYPE"),
            qEnvironmentVariable("XDG_CURRENT_DESKTOP"), qEnvironmentVariable("WAYLAND_DISPLAY"),
            qEnvironmentVariable("DISPLAY")};
}

std::optional<QString> ChosenPlatform(const SessionEnvironment& session) {
    const bool xwaylandThere = !session.x11Display.isEmpty();
    if (!session.platform.isEmpty() || !xwaylandThere || !QtWouldOpenWayland(session) ||
        !IsGnome(session.currentDesktop)) {
        return std::nullopt;
    }
    // Qt tries the names from left to right.
    return QStringLiteral("xcb;wayland");
}

} // namespace tavro::tk
