#include "toolkit/start_failure.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QtGlobal>

#include <optional>

namespace tavro::tk {
namespace {

// The first capture of `pattern` in the first message that matches it.
std::optional<QString> Find(const QStringList& messages, const QString& pattern) {
    const QRegularExpression expression(pattern);
    for (const QString& message : messages) {
        const QRegularExpressionMatch match = expression.match(message);
        if (match.hasMatch()) {
            return match.captured(1);
        }
    }
    return std::nullopt;
}

// The X11 platform is worth advising only where a display is named for it
// and something listens there.
QString X11Advice(const DisplayNames& displays) {
    return displays.x11.isEmpty() || !displays.x11SocketThere
               ? QString()
               : QStringLiteral("run with QT_QPA_PLATFORM=xcb to use display ") + displays.x11;
}

// Why the X11 platform is not advised.
QString NoX11(const DisplayNames& displays) {
    return displays.x11.isEmpty() ? QStringLiteral("DISPLAY is not set")
                                  : QStringLiteral("nothing listens at display ") + displays.x11;
}

QString MissingPlugin(const QString& plugin, const QString& fatal, const DisplayNames& displays) {
    const QString x11 = X11Advice(displays);
    QString hint;
    if (plugin.startsWith(QStringLiteral("wayland"))) {
        hint = QStringLiteral("install qt6-wayland");
        if (!x11.isEmpty()) {
            hint += QStringLiteral(", or ") + x11;
        }
    } else {
        const std::optional<QString> available =
            Find({fatal}, QStringLiteral("Available platform plugins are: ([^.\\n]*)"));
        hint = QStringLiteral("run with QT_QPA_PLATFORM=xcb");
        if (available) {
            hint = QStringLiteral("there are: ") + *available + QStringLiteral("; ") + hint;
        }
    }
    return QStringLiteral("no Qt platform plugin \"%1\" could be loaded (%2)").arg(plugin, hint);
}

// Qt names no Wayland display when it fails: it is WAYLAND_DISPLAY, or
// wayland-0 where that is unset.
QString WaylandName(const DisplayNames& displays) {
    return displays.wayland.isEmpty() ? QStringLiteral("wayland-0") : displays.wayland;
}

QString X11Unreachable(const QString& display) {
    return display.isEmpty() ? QStringLiteral("DISPLAY is not set")
                             : QStringLiteral("could not connect to display ") + display;
}

QString Cause(const QStringList& earlier, const QString& fatal, const DisplayNames& displays) {
    if (auto plugin =
            Find(earlier, QStringLiteral("Could not find the Qt platform plugin \"([^\"]*)\""))) {
        return MissingPlugin(*plugin, fatal, displays);
    }
    // Where the session names a Wayland display Qt tries it first, then X11.
    const std::optional<QString> wayland =
        Find(earlier, QStringLiteral("Failed to create wl_display \\((.*)\\)$"));
    const std::optional<QString> x11 =
        Find(earlier, QStringLiteral("could not connect to display ?(.*)$"));
    if (wayland && x11) {
        return QStringLiteral("no display could be opened (the Wayland display \"%1\" could not "
                              "be reached: %2; %3)")
            .arg(WaylandName(displays), *wayland, X11Unreachable(x11->trimmed()));
    }
    if (x11) {
        return QStringLiteral("no display could be opened (%1)")
            .arg(X11Unreachable(x11->trimmed()));
    }
    if (wayland) {
        const QString x11Advice = X11Advice(displays);
        return QStringLiteral("the Wayland display \"%1\" could not be reached (%2; %3)")
            .arg(WaylandName(displays), *wayland,
                 x11Advice.isEmpty() ? NoX11(displays) : x11Advice);
    }
    if (auto plugin =
            Find(earlier, QStringLiteral("Could not load the Qt platform plugin \"([^\"]*)\""))) {
        return QStringLiteral("the Qt platform plugin \"%1\" could not be started").arg(*plugin);
    }
    // Qt's own words, on one line.
    QString words = fatal.trimmed().section(QLatin1Char('\n'), 0, 0).trimmed();
    while (words.endsWith(QLatin1Char('.')) || words.endsWith(QLatin1Char('!'))) {
        words.chop(1);
    }
    return words.isEmpty() ? QStringLiteral("Qt stopped without saying why") : words;
}

} // namespace

std::string CannotStartLine(const std::string& cause) {
    return "Tavro cannot start: " + cause + ".\n";
}

DisplayNames DisplayNamesNow() {
    DisplayNames displays{qEnvironmentVariable("DISPLAY"), qEnvironmentVariable("WAYLAND_DISPLAY")};
    // A local display ":N" (or ":N.S") listens at /tmp/.X11-unix/XN.
    static const QRegularExpression local(QStringLiteral("^(?:unix)?:(\\d+)(?:\\.\\d+)?$"));
    const QRegularExpressionMatch match = local.match(displays.x11);
    if (match.hasMatch()) {
        displays.x11SocketThere =
            QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X") + match.captured(1));
    }
    return displays;
}

std::string StartFailureLine(const QStringList& earlier, const QString& fatal,
                             const DisplayNames& displays) {
    QString cause = Cause(earlier, fatal, displays);
    cause.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return CannotStartLine(cause.toStdString());
}

} // namespace tavro::tk
