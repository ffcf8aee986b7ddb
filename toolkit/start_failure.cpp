#include "toolkit/start_failure.h"

#include <QRegularExpression>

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

QString MissingPlugin(const QString& plugin, const QString& fatal) {
    QString hint;
    if (plugin.startsWith(QStringLiteral("wayland"))) {
        hint = QStringLiteral("install qt6-wayland, or run with QT_QPA_PLATFORM=xcb");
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

QString Cause(const QStringList& earlier, const QString& fatal) {
    if (auto plugin =
            Find(earlier, QStringLiteral("Could not find the Qt platform plugin \"([^\"]*)\""))) {
        return MissingPlugin(*plugin, fatal);
    }
    if (auto display = Find(earlier, QStringLiteral("could not connect to display ?(.*)$"))) {
        const QString which =
            display->trimmed().isEmpty()
                ? QStringLiteral("DISPLAY is not set")
                : QStringLiteral("could not connect to display ") + display->trimmed();
        return QStringLiteral("no display could be opened (%1)").arg(which);
    }
    if (auto wayland = Find(earlier, QStringLiteral("(Failed to create wl_display.*)$"))) {
        return QStringLiteral("the Wayland display could not be reached (%1; run with "
                              "QT_QPA_PLATFORM=xcb)")
            .arg(*wayland);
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

std::string StartFailureLine(const QStringList& earlier, const QString& fatal) {
    QString cause = Cause(earlier, fatal);
    cause.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return CannotStartLine(cause.toStdString());
}

} // namespace tavro::tk
